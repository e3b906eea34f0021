// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A thread that Qt could not start while the program runs.
#pragma once

#include <QtGlobal>

namespace quorvix::app {

// While it lives, a thread that Qt fails to start ends the program with one
// line on standard error and exit code -1. Qt would carry on without it, but
// work handed to that thread never runs: a paint that split a fill across a
// pool thread that never started waits for it for ever, with the window black.
// Every other message goes on to the handler that was installed before. One
// at a time per process; make it after the QApplication.
class ThreadFailureReport {
 public:
  ThreadFailureReport();
  ~ThreadFailureReport();
  ThreadFailureReport(const ThreadFailureReport&) = delete;
  ThreadFailureReport& operator=(const ThreadFailureReport&) = delete;
};

}  // namespace quorvix::app
