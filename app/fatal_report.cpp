// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fatal_report.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <cstdlib>

#include "ui/widgets/gbk_codec.h"

namespace quorvix::app {
void FatalReport::Report(const std::string& full_message) {
  // The window stays on screen under the box, but no click or tick reaches
  // a procedure any more.
  if (stop_delivery_) stop_delivery_();
  // The message breaks its lines with CR LF; the box wants plain line feeds.
  QString text = ui::FromGbk(full_message);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

  QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), text, QMessageBox::Ok);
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
