// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends the program from outside the way the close box does: on SIGTERM or
// SIGINT, and when another client destroys the main window. The close comes
// through the event loop, so a procedure that is running finishes first, and
// the program ends with exit code 0. A close that the program cannot carry
// out in time (a thread stuck) ends it all the same.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace quorvix::app {

// How long a close may take before the program is ended without it.
inline constexpr unsigned kCloseGraceSeconds = 5;
// How long the way out may take once the event loop has ended.
inline constexpr int kWayOutMilliseconds = 900;

// While it lives, SIGTERM and SIGINT close window (a signal that the program
// was started with ignored stays ignored). The handler only writes to a pipe
// that the event loop watches. The first signal gives both their default
// action back, so that a second one ends the program at once, and a program
// still running kCloseGraceSeconds after the first ends by its default action
// then. Likewise a close of window by any other way (close box, Escape) that
// has not ended the program within kCloseGraceSeconds ends it with exit code
// 0. One at a time per process.
class CloseOnSignals final : public QObject {
 public:
  explicit CloseOnSignals(QWidget& window);
  ~CloseOnSignals() override;
  CloseOnSignals(const CloseOnSignals&) = delete;
  CloseOnSignals& operator=(const CloseOnSignals&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeSignals();

  QPointer<QWidget> window_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Once Arm() is called (when the event loop has ended), the program ends with
// exit code 0 within kWayOutMilliseconds, should what Qt still does on the way
// out take longer: its handover of the clipboard to a clipboard manager waits
// 5 s for one that does not answer, though the window is gone. Any earlier
// close deadline is replaced; going, it disarms the deadline. One at a time
// per process.
class WayOutDeadline final {
 public:
  WayOutDeadline() = default;
  ~WayOutDeadline();
  WayOutDeadline(const WayOutDeadline&) = delete;
  WayOutDeadline& operator=(const WayOutDeadline&) = delete;

  void Arm();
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
