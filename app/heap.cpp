// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/heap.h"

#include <malloc.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quorvix::app {
namespace {

// Waits for the window's first paint event, then trims from the event loop,
// once the paint has been done and flushed; then goes.
class FirstPaintTrim final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !trim_due_) {
      trim_due_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        malloc_trim(0);
        deleteLater();
      });
    }
    return false;
  }

 private:
  bool trim_due_ = false;
};

}  // namespace

void UseOneHeap() { mallopt(M_ARENA_MAX, 1); }

void TrimHeapAfterFirstPaint(QWidget& window) {
  window.installEventFilter(new FirstPaintTrim(&window));
}

}  // namespace quorvix::app
