// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A thread that Qt cannot start ends the program with its line; every other
// message goes where it went before.
#include "app/thread_failure.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdlib>

namespace quorvix::app {
namespace {

// What Qt says when pthread_create fails (qErrnoWarning adds the cause).
constexpr char kThreadCreationError[] =
    "QThread::start: Thread creation error (Resource temporarily unavailable)";

QStringList g_seen;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { g_seen.append(text); }

TEST(ThreadFailureReportDeathTest, AThreadQtCannotStartEndsTheProgramWithItsLine) {
  EXPECT_EXIT(
      {
        const ThreadFailureReport report;
        qWarning("%s", kThreadCreationError);
        std::_Exit(0);  // not reached when the report ends the program
      },
      ::testing::ExitedWithCode(255),
      "quorvix: cannot start a thread: too little address space \\(ulimit -v\\) or too many "
      "processes \\(ulimit -u\\); raise the limit\n$");
}

TEST(ThreadFailureReportTest, OtherMessagesGoOnToThePreviousHandlerWhichComesBackAfter) {
  g_seen.clear();
  const QtMessageHandler before = qInstallMessageHandler(&Collect);
  {
    const ThreadFailureReport report;
    qWarning("QThread::start: something else");
    qInfo("an unrelated line");
  }
  // With the report gone, the same words end nothing.
  qWarning("%s", kThreadCreationError);
  qInstallMessageHandler(before);
  EXPECT_EQ(g_seen, QStringList({QStringLiteral("QThread::start: something else"),
                                 QStringLiteral("an unrelated line"),
                                 QString::fromLatin1(kThreadCreationError)}));
}

}  // namespace
}  // namespace quorvix::app
