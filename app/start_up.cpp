// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_up.h"

#include <QFont>
#include <cfenv>
#include <cstdio>
#include <new>
#include <optional>

#include "app/application.h"
#include "app/fatal_report.h"
#include "app/font_configuration.h"
#include "app/heap.h"
#include "app/outside_close.h"
#include "app/screen_scale.h"
#include "app/session_bus.h"
#include "app/standard_descriptors.h"
#include "app/start_up_checks.h"
#include "app/thread_failure.h"
#include "app/thread_stacks.h"
#include "app/uncaught_failures.h"
#include "app/window_system_failure.h"
#include "text/fatal.h"
#include "ui/widgets/translation.h"
#include "ui/window/main_window.h"
#include "ui/window/qt_keyboard.h"

namespace quorvix::app {
namespace {

// Round to nearest; no floating-point exception traps (a division by zero
// gives an infinity, an invalid operation a NaN).
void SetFloatingPointEnvironment() {
  std::fesetround(FE_TONEAREST);
  std::fenv_t previous;
  std::feholdexcept(&previous);
}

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
  // The fonts' own hinting rather than FreeType's auto-hinter: to set up its
  // zones for the CJK font the auto-hinter reads outlines from all over the
  // file, which stay resident (some 2.5 MiB of the 5 MiB font); the font's
  // own instructions touch only the glyphs drawn.
  QFont font = QApplication::font();
  font.setHintingPreference(QFont::PreferFullHinting);
  QApplication::setFont(font);

  ui::MainWindow::PrepareApplication();
  std::unique_ptr<ui::MainWindow> window = build();
  if (window == nullptr) text::ReportRuntimeError(text::kCannotLoadStartWindow, 0);
  fatal_report.Watch(window.get(), [&window = *window] { window.StopDelivery(); });

  ui::QtKeyboard keyboard(window.get());
  window->SetKeyboard(&keyboard);
  const CloseOnSignals close_on_signals(*window);
  const CloseWhenDestroyed close_when_destroyed(*window);

  window->ShowAndStartDelivery();
  TrimHeapAfterFirstPaint(*window);
  QApplication::exec();
  way_out.Arm();

  window->SetKeyboard(nullptr);
  text::InstallReporter(nullptr);
  return 0;
}

}  // namespace quorvix::app
