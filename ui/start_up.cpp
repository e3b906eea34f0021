// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/start_up.h"

#include <QFont>
#include <cfenv>
#include <cstdio>
#include <new>
#include <optional>

#include "text/fatal.h"
#include "ui/allocation_failure.h"
#include "ui/application.h"
#include "ui/binding_table.h"
#include "ui/fatal_report.h"
#include "ui/font_configuration.h"
#include "ui/heap.h"
#include "ui/key_state_layer.h"
#include "ui/main_window.h"
#include "ui/outside_close.h"
#include "ui/session_bus.h"
#include "ui/standard_descriptors.h"
#include "ui/start_up_checks.h"
#include "ui/thread_failure.h"
#include "ui/thread_stacks.h"
#include "ui/translation.h"
#include "ui/window_system_failure.h"

namespace quorvix::ui {
namespace {

// Round to nearest; no floating-point exception traps (a division by zero
// gives an infinity, an invalid operation a NaN).
void SetFloatingPointEnvironment() {
  std::fesetround(FE_TONEAREST);
  std::fenv_t previous;
  std::feholdexcept(&previous);
}

}  // namespace

std::unique_ptr<MainWindow> BuildMainWindow() {
  try {
    return std::make_unique<MainWindow>();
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
  auto failure_report = std::make_optional<WindowSystemFailureReport>();
  FontConfigurationReader font_configuration;  // meanwhile the display is opened
  Application application(qt_argc, qt_argv);
  failure_report->RequireScreen();
  font_configuration.Wait();
  failure_report.reset();
  const ThreadFailureReport thread_failure_report;
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvix.Quorvix"));
  FatalReport fatal_report;
  text::InstallReporter(&fatal_report);
  InstallTranslation();
  // The fonts' own hinting rather than FreeType's auto-hinter: to set up its
  // zones for the CJK font the auto-hinter reads outlines from all over the
  // file, which stay resident (some 2.5 MiB of the 5 MiB font); the font's
  // own instructions touch only the glyphs drawn.
  QFont font = QApplication::font();
  font.setHintingPreference(QFont::PreferFullHinting);
  QApplication::setFont(font);

  std::unique_ptr<MainWindow> window = build();
  if (window == nullptr) text::ReportRuntimeError(text::kCannotLoadStartWindow, 0);
  fatal_report.Watch(window.get());

  KeyStateLayer keys(window.get());
  window->SetKeyState(&keys);
  const CloseOnSignals close_on_signals(*window);
  const CloseWhenDestroyed close_when_destroyed(*window);

  Deliver(window->form(), window->keys(), std::nullopt, Event::kCreated);
  window->Run();
  QApplication::exec();

  window->SetKeyState(nullptr);
  text::InstallReporter(nullptr);
  return 0;
}

}  // namespace quorvix::ui
