// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/out_of_memory/fatal_report.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <new>

#include "text/allocator.h"
#include "text/report_line.h"
#include "ui/widgets/gbk_codec.h"
#include "ui/window/main_window.h"

namespace quorvix::app {
namespace {

std::terminate_handler g_previous_terminate = nullptr;

[[noreturn]] void TerminateOnUncaught() noexcept {
  if (const std::exception_ptr uncaught = std::current_exception()) {
    try {
      std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc& failure) {
      text::ReportAllocationFailure(failure);
    } catch (...) {
    }
  }
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

void FatalReport::Watch(ui::MainWindow* window) { window_ = window; }

void FatalReport::Report(const std::string& full_message) {
  // A report that fails in turn (memory runs out while the box is built or
  // shown) ends the program at once; its line has been written.
  if (reporting_) std::_Exit(-1);
  reporting_ = true;
  // The window stays on screen under the box, but no click or tick reaches
  // a procedure any more.
  if (window_ != nullptr) window_->StopDelivery();
  // The message breaks its lines with CR LF; the box wants plain line feeds.
  QString shown = ui::FromGbk(full_message);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The line on standard error, unless the failure has written it already.
  text::WriteReportLine(shown.simplified().toStdString());

  QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), shown, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  // Dispatch until the box is closed. A QEventLoop (QDialog::exec) would return
  // at once if the user had already asked to quit, and the box must be seen.
  while (box.isVisible()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  if (window_ != nullptr) window_->hide();
  std::_Exit(-1);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc& failure) {
    text::ReportAllocationFailure(failure);
  }
}

void ReportUncaughtAllocationFailures() {
  text::ShowReportsOnThisThread();
  const std::terminate_handler previous = std::set_terminate(&TerminateOnUncaught);
  if (previous != &TerminateOnUncaught) g_previous_terminate = previous;
}

}  // namespace quorvix::app
