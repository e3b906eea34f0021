// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Closes the program from outside as the close box does, after the procedure
// that runs (SIGTERM, SIGINT, the window destroyed by another client), and
// ends it anyway when a close or the way out takes too long
// (docs/behaviour.md). Each is one at a time per process.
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

// While it lives, SIGTERM and SIGINT close window through a pipe the event
// loop watches (one the program was started with ignored stays ignored), and a
// second signal ends the program at once. A close of any kind that has not
// ended it kCloseGraceSeconds later ends it, by its signal or with 0.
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

// Once armed, when the event loop has ended, the program ends with exit code 0
// within kWayOutMilliseconds, should Qt's way out take longer (a clipboard
// manager that does not answer); it replaces the close deadline, and going,
// disarms it.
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
