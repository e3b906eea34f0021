// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/layout_table.h"

namespace quorvix::ui {
namespace {

class FrameFitter final : public QObject {
 public:
  explicit FrameFitter(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    Fit();
  }

 protected:
  // The platform reads new frame extents after a configure event, which the
  // window sees as a move or resize.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      Fit();
    }
    return false;
  }

 private:
  void Fit() {
    const QWindow* native = window_.windowHandle();
    if (native == nullptr) return;
    const QMargins frame = native->frameMargins();
    if (frame == fitted_) return;
    fitted_ = frame;
    const QSize client = ClientSizeWithin(frame);
    // Only the fixed size changes, not the state: a maximized window keeps
    // its limits lifted until it is back in the normal state.
    if (!(native->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      window_.setFixedSize(client);
    }
    if (frame.isNull() || centred_) return;
    // The first frame: centre the framed window, whose size may differ from
    // the nominal one the window was placed by. Later frames (a theme
    // change) leave the window where the user put it.
    centred_ = true;
    if (const QScreen* screen = window_.screen()) {
      const QRect whole = screen->geometry();
      const QSize outer = client.grownBy(frame);
      window_.move(whole.x() + (whole.width() - outer.width()) / 2,
                   whole.y() + (whole.height() - outer.height()) / 2);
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
