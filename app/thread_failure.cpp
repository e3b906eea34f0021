// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/thread_failure.h"

#include <QString>
#include <cstdlib>

#include "text/report_line.h"

namespace quorvix::app {
namespace {

// Diverts Qt's messages through a handler that turns a failed thread start into one report line
// and an immediate exit, and passes the rest to the handler the constructor saved here.
QtMessageHandler g_previous = nullptr;

void EndOnThreadFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
    if (g_previous != nullptr) g_previous(type, context, text);
    return;
  }
  text::WriteReportLine(
      "cannot start a thread: too little address space (ulimit -v) or too many "
      "processes (ulimit -u); raise the limit");
  // _Exit runs no destructors or atexit handlers, so nothing on the way out can wait for the
  // missing thread.
  std::_Exit(-1);
}

}  // namespace

ThreadFailureReport::ThreadFailureReport() {
  g_previous = qInstallMessageHandler(&EndOnThreadFailure);
}

ThreadFailureReport::~ThreadFailureReport() { qInstallMessageHandler(g_previous); }

}  // namespace quorvix::app
