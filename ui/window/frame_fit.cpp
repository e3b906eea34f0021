// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/frame_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "ui/tables/layout_table.h"
#include "ui/window/x11_connection.h"
#include "ui/window/x11_frame_extents.h"

namespace quorvix::ui {
namespace {

// How long the window waits before its map for a window manager to tell the
// frame it will draw; one that answers does so in a round trip.
constexpr int kFrameAnswerMs = 200;

class FrameFitter final : public QObject {
 public:
  explicit FrameFitter(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    if (const std::optional<QMargins> frame = RequestFrameExtents(window, kFrameAnswerMs)) {
      Fit(*frame);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_.windowHandle()) {
      if (event->type() == QEvent::Expose) FitToPlatformFrame();
      return false;
    }
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        // The platform window (and on Wayland its decoration) is made once
        // the show event is delivered.
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (QWindow* native = window_.windowHandle()) native->installEventFilter(this);
              FitToPlatformFrame();
            },
            Qt::QueuedConnection);
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // The platform reads new frame extents after a configure event.
        FitToPlatformFrame();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void FitToPlatformFrame() {
    const QWindow* native = window_.windowHandle();
    if (native == nullptr || !native->isVisible()) return;
    // On X11 the toolkit learns the frame from the window manager once the
    // window is mapped; until then it reports none.
    if (!native->isExposed() && X11Connection() != nullptr) return;
    Fit(native->frameMargins());
  }

  void Fit(const QMargins& frame) {
    if (frame == fitted_) return;
    fitted_ = frame;
    const QSize client = ClientSizeWithin(frame);
    // A maximized window keeps its limits lifted until it is back in the
    // normal state, which brings back its fixed size.
    if (const QWindow* handle = window_.windowHandle();
        handle == nullptr ||
        !(handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      window_.setFixedSize(client);
    }
    if (frame.isNull() || centred_) return;
    // The first frame: centre the framed window, whose size may differ from
    // the nominal one the window was placed by. Later frames (a theme
    // change) leave the window where the user put it.
    centred_ = true;
    QWindow* native = window_.windowHandle();
    if (const QScreen* screen = window_.screen(); screen != nullptr && native != nullptr) {
      const QRect whole = screen->geometry();
      const QSize outer = client.grownBy(frame);
      const QPoint corner(whole.x() + (whole.width() - outer.width()) / 2,
                          whole.y() + (whole.height() - outer.height()) / 2);
      // Before the map the toolkit knows no frame yet: the client goes
      // inside the frame's corner, and the window manager puts the frame
      // around it.
      window_.move(native->isVisible() ? corner : corner + QPoint(frame.left(), frame.top()));
    }
  }

  QWidget& window_;
  QMargins fitted_;
  bool centred_ = false;
};

}  // namespace

QSize ClientSizeWithin(const QMargins& frame) {
  const int horizontal = std::max(frame.left(), 0) + std::max(frame.right(), 0);
  const int vertical = std::max(frame.top(), 0) + std::max(frame.bottom(), 0);
  return {std::max(kOuterWidth - horizontal, kPagesWholeWidth),
          std::max(kOuterHeight - vertical, kPagesWholeHeight)};
}

void FitClientToFrame(QWidget& window) { new FrameFitter(window); }

}  // namespace quorvix::ui
