// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_up.h"

#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "app/checks/screen_scale.h"
#include "app/checks/start_up_checks.h"
#include "app/closing/outside_close.h"
#include "app/out_of_memory/fatal_report.h"
#include "app/process/process_setup.h"
#include "app/qt/window_system.h"
#include "text/fatal.h"
#include "ui/widgets/translation.h"
#include "ui/window/main_window.h"
#include "ui/window/qt_keyboard.h"

namespace quorvix::app {
namespace {

// Hands the heap pages that start-up used and freed (font configuration
// parsing, text layout, painting) back to the system, from the event loop
// once the window's first paint has been done; then goes.
class TrimHeapAfterFirstPaint final : public QObject {
 public:
  explicit TrimHeapAfterFirstPaint(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !trim_due_) {
      trim_due_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        malloc_trim(0);
        deleteLater();
      });
    }
    return false;
  }

 private:
  bool trim_due_ = false;
};

}  // namespace

std::unique_ptr<ui::MainWindow> BuildMainWindow() {
  try {
    return std::make_unique<ui::MainWindow>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int RunApplication(int argc, char** argv, WindowBuilder build) {
  OpenClosedStandardDescriptors();
  SetFloatingPointEnvironment();
  UseOneHeap();
  BoundThreadStacks();
  ReportUncaughtAllocationFailures();
  // A limit or a display that will not do is named before Qt runs into it.
  if (const std::optional<std::string> failure = StartUpFailureLine()) {
    std::fprintf(stderr, "quorvix: %s\n", failure->c_str());
    return -1;
  }

  // Qt sees the program name only: its own options (-style, -platform, ...)
  // on our command line have no effect.
  static char fallback_name[] = "quorvix";
  static char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
  static int qt_argc = 1;
  KeepSessionBusFromAutolaunching();
  // Disarmed once the application object, and Qt with it, has gone.
  WayOutDeadline way_out;
  auto failure_report = std::make_optional<WindowSystemFailureReport>();
  FontConfigurationReader font_configuration;  // meanwhile the display is opened
  Application application(qt_argc, qt_argv);
  failure_report->RequireScreen();
  // The scale is Qt's once it is up, and the window is drawn at it.
  if (const std::optional<QString> line = WindowScaleFailureLine()) failure_report->End(*line);
  font_configuration.Wait();
  failure_report.reset();
  const ThreadFailureReport thread_failure_report;
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvix.Quorvix"));
  FatalReport fatal_report;
  text::InstallReporter(&fatal_report);
  ui::InstallTranslation();
  // The fonts' own hinting rather than FreeType's auto-hinter
  // (docs/performance.md).
  QFont font = QApplication::font();
  font.setHintingPreference(QFont::PreferFullHinting);
  QApplication::setFont(font);

  ui::MainWindow::PrepareApplication();
  std::unique_ptr<ui::MainWindow> window = build();
  if (window == nullptr) text::ReportRuntimeError(text::kCannotLoadStartWindow, 0);
  fatal_report.Watch(window.get());
  ui::QtKeyboard keyboard(*window);
  window->SetKeyboard(&keyboard);
  const CloseOnSignals close_on_signals(*window);
  const CloseWhenDestroyed close_when_destroyed(*window);

  window->ShowAndStartDelivery();
  new TrimHeapAfterFirstPaint(*window);
  QApplication::exec();
  way_out.Arm();

  window->SetKeyboard(nullptr);
  text::InstallReporter(nullptr);
  return 0;
}

}  // namespace quorvix::app
