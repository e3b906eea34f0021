// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/closing/outside_close.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>

namespace quorvix::app {
namespace {

constexpr std::array kClosingSignals = {SIGTERM, SIGINT};

// The write end of the pipe of the one CloseOnSignals; -1 when there is none.
volatile std::sig_atomic_t g_signal_pipe = -1;
// The signal that asked for the close, 0 for another way; -1 before any.
volatile std::sig_atomic_t g_close_cause = -1;

void SetAction(int signal_number, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// The close has not ended the program in time.
extern "C" void EndStuckClose(int) {
  if (g_close_cause > 0) raise(g_close_cause);  // its default action is back
  _exit(0);
}

// Ends the program kCloseGraceSeconds from the first close, by its cause.
// Safe in a signal handler.
void StartCloseDeadline(int cause) {
  if (g_close_cause >= 0) return;
  g_close_cause = cause;
  SetAction(SIGALRM, &EndStuckClose);
  alarm(kCloseGraceSeconds);
}

extern "C" void WriteSignalToPipe(int signal_number);

// Gives the closing signals that are ours their default action back; one that
// the program was started with ignored stays ignored. Safe in a signal handler.
void RestoreDefaultActions() {
  for (const int closing : kClosingSignals) {
    struct sigaction current = {};
    sigaction(closing, nullptr, &current);
    if (current.sa_handler == &WriteSignalToPipe) SetAction(closing, SIG_DFL);
  }
}

extern "C" void WriteSignalToPipe(int signal_number) {
  const int saved_errno = errno;
  // The next signal ends the program at once, whatever it is doing.
  RestoreDefaultActions();
  StartCloseDeadline(signal_number);
  const char byte = static_cast<char>(signal_number);
  // A full pipe already holds a wake-up; the byte may be dropped.
  [[maybe_unused]] const ssize_t written = write(g_signal_pipe, &byte, 1);
  errno = saved_errno;
}

}  // namespace

CloseOnSignals::CloseOnSignals(QWidget& window) : window_(&window) {
  window.installEventFilter(this);
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  g_signal_pipe = pipe_[1];
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { TakeSignals(); });
  for (const int signal_number : kClosingSignals) {
    struct sigaction current = {};
    sigaction(signal_number, nullptr, &current);
    if (current.sa_handler != SIG_IGN) SetAction(signal_number, &WriteSignalToPipe);
  }
}

CloseOnSignals::~CloseOnSignals() {
  if (pipe_[0] < 0) return;
  RestoreDefaultActions();
  g_signal_pipe = -1;
  notifier_.reset();
  close(pipe_[0]);
  close(pipe_[1]);
}

bool CloseOnSignals::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Close) StartCloseDeadline(0);
  return false;
}

void CloseOnSignals::TakeSignals() {
  std::array<char, 64> bytes{};
  while (read(pipe_[0], bytes.data(), bytes.size()) > 0) {
  }
  if (window_ != nullptr) window_->close();
}

WayOutDeadline::~WayOutDeadline() {
  const itimerval off = {};
  setitimer(ITIMER_REAL, &off, nullptr);
}

void WayOutDeadline::Arm() {
  // The close has come through: a deadline now ends the program as the close
  // would have, with 0, whatever asked for it.
  g_close_cause = 0;
  SetAction(SIGALRM, &EndStuckClose);
  itimerval deadline = {};
  deadline.it_value.tv_sec = kWayOutMilliseconds / 1000;
  deadline.it_value.tv_usec = (kWayOutMilliseconds % 1000) * 1000;
  setitimer(ITIMER_REAL, &deadline, nullptr);
}

CloseWhenDestroyed::CloseWhenDestroyed(QWidget& window) : window_(&window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseWhenDestroyed::~CloseWhenDestroyed() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeNativeEventFilter(this);
  }
}

bool CloseWhenDestroyed::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || window_ == nullptr) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (!window_->testAttribute(Qt::WA_WState_Created) ||
      destroyed->window != static_cast<xcb_window_t>(window_->winId())) {
    return false;
  }
  // Closed from the event loop, once Qt has finished with this event.
  QMetaObject::invokeMethod(
      window_,
      [window = window_] {
        if (window != nullptr) window->close();
      },
      Qt::QueuedConnection);
  return false;
}

}  // namespace quorvix::app
