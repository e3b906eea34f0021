// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The QApplication of a widget test binary. It is made when the tests start,
// not when they are listed, so that listing needs no display; every test of
// the binary shares it. Death tests re-run the binary, so a child has its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/window/main_window.h"

namespace {

class QtApplicationEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<QApplication>(argc_, argv_);
    quorvix::ui::MainWindow::PrepareApplication();
  }
  void TearDown() override { application_.reset(); }

 private:
  static inline char name_[] = "quorvix_qt_tests";
  static inline char* argv_[] = {name_, nullptr};
  static inline int argc_ = 1;
  std::unique_ptr<QApplication> application_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A death test re-runs the binary rather than forking a process that shares
  // the Qt objects of its parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
  return RUN_ALL_TESTS();
}
