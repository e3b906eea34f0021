// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fatal_report.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <cstdlib>

#include "text/report_line.h"
#include "ui/widgets/gbk_codec.h"

namespace quorvix::app {
void FatalReport::Report(const std::string& full_message) {
  // A report that fails in turn (memory runs out while the box is built or
  // shown) ends the program at once; its line has been written.
  if (reporting_) std::_Exit(-1);
  reporting_ = true;
  // The window stays on screen under the box, but no click or tick reaches
  // a procedure any more.
  if (stop_delivery_) stop_delivery_();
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

}  // namespace quorvix::app
