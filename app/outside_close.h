// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends the program from outside the way the close box does: on SIGTERM or
// SIGINT, and when another client destroys the main window. The close comes
// through the event loop, so a procedure that is running finishes first, and
// the program ends with exit code 0.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace quorvix::app {

// While it lives, SIGTERM and SIGINT close window (a signal that the program
// was started with ignored stays ignored). The handler only writes to a pipe
// that the event loop watches. One at a time per process.
class CloseOnSignals final : public QObject {
 public:
  explicit CloseOnSignals(QWidget& window);
  ~CloseOnSignals() override;
  CloseOnSignals(const CloseOnSignals&) = delete;
  CloseOnSignals& operator=(const CloseOnSignals&) = delete;

 private:
  void TakeSignals();

  QPointer<QWidget> window_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

// While it lives, the destruction of window's X window by another client
// (xdotool windowclose, a window manager's kill) closes the window. Does
// nothing on other window systems.
class CloseWhenDestroyed final : public QAbstractNativeEventFilter {
 public:
  explicit CloseWhenDestroyed(QWidget& window);
  ~CloseWhenDestroyed() override;
  CloseWhenDestroyed(const CloseWhenDestroyed&) = delete;
  CloseWhenDestroyed& operator=(const CloseWhenDestroyed&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace quorvix::app
