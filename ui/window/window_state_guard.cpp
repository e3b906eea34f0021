// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/window_state_guard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quorvix::ui {
namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

class StateGuard final : public QObject {
 public:
  explicit StateGuard(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    // Comes synchronously from the request, before the compositor answers:
    // the size limits are lifted in time for its configuration.
    connect(window.windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState) {
      if ((window_.windowHandle()->windowStates() & kLarger) && !undoing_) {
        undoing_ = true;
        // The fixed size of the moment: it follows the frame.
        fixed_ = window_.minimumSize();
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::Resize || !undoing_) return false;
    QWindow* native = window_.windowHandle();
    if (window_.size() != fixed_) {
      // The larger state is in place: ask for the normal one, which brings
      // back the size from before. Queued, so that the toolkit has finished
      // taking the compositor's configuration in.
      QMetaObject::invokeMethod(
          this, [native] { native->setWindowStates(native->windowStates() & ~kLarger); },
          Qt::QueuedConnection);
    } else if (!(native->windowStates() & kLarger)) {
      window_.setFixedSize(fixed_);
      undoing_ = false;
    }
    return false;
  }

 private:
  QWidget& window_;
  QSize fixed_;
  bool undoing_ = false;
};

}  // namespace

void KeepWindowStateNormal(QWidget& window) { new StateGuard(window); }

}  // namespace quorvix::ui
