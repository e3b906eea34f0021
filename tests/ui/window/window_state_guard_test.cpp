// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed-size window and a request to maximize it or make it full screen,
// as a title bar's button makes it: the window takes the larger size the
// platform gives, asks back for its normal state, and ends at its fixed size
// with its size limits in place again.
#include "ui/window/window_state_guard.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

// The widest size the watched widget had.
class WidestSize final : public QObject {
 public:
  int width = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      width = std::max(width, static_cast<QResizeEvent*>(event)->size().width());
    }
    return false;
  }
};

TEST(WindowStateGuardTest, ALargerStateEndsBackAtTheFixedSize) {
  for (const Qt::WindowState larger : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    SCOPED_TRACE(larger == Qt::WindowMaximized ? "maximized" : "full screen");
    MainWindow window;
    window.ShowAndStartDelivery();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The size fitted to the platform's frame (the offscreen platform draws
    // 2 pixels on every side).
    const QSize fixed = window.size();
    ASSERT_EQ(fixed, QSize(240, 274));
    WidestSize widest;
    window.installEventFilter(&widest);

    window.windowHandle()->setWindowStates(larger);
    EXPECT_TRUE(testing::ProcessEventsUntil([&] {
      return widest.width > fixed.width() &&
             window.windowHandle()->windowStates() == Qt::WindowNoState && window.size() == fixed &&
             window.maximumSize() == fixed;
    })) << "widest "
        << widest.width << ", states " << window.windowHandle()->windowStates() << ", size "
        << window.width() << " x " << window.height() << ", maximum " << window.maximumWidth()
        << " x " << window.maximumHeight();
    EXPECT_EQ(window.minimumSize(), fixed);
    window.removeEventFilter(&widest);
  }
}

}  // namespace
}  // namespace quorvix::ui
