// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/operator_box.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "ui/widgets/store_accessibility.h"

namespace quorvix::ui {
namespace {

// The list items, drawn by the style's own delegate, one pixel taller than it
// makes them.
class TallerItems final : public QAbstractItemDelegate {
 public:
  TallerItems(QAbstractItemDelegate* style_delegate, QObject* parent)
      : QAbstractItemDelegate(parent), style_delegate_(style_delegate) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    style_delegate_->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the height grows: an item the style makes 20 px high is laid out at 21.
    return style_delegate_->sizeHint(option, index) + QSize(0, 1);
  }

 private:
  // The wrapped delegate is not owned here; the pointer turns null if its owner deletes it.
  QPointer<QAbstractItemDelegate> style_delegate_;
};

// The store on the bus: its item can be read, but it takes no action and no
// value (store_accessibility.h).
class OperatorBoxAccessible final : public QAccessibleWidget {
 public:
  explicit OperatorBoxAccessible(QComboBox* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    // A null pointer tells the client that the interface is not there. QAccessibleWidget offers
    // actions by itself, so inheriting its answer would let a client act on the store.
    return ClosedStoreOffers(type) ? QAccessibleWidget::interface_cast(type) : nullptr;
  }
  QAccessible::State state() const override { return ClosedStoreState(QAccessibleWidget::state()); }
  QRect rect() const override { return ClosedStoreRect(); }
  QString text(QAccessible::Text kind) const override {
    // This is the readable text of the value, apart from the value interface refused above; it is
    // empty while no item is selected.
    if (kind == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
    return QAccessibleWidget::text(kind);
  }
};

// nullptr leaves every other object to Qt.
QAccessibleInterface* AccessibleOperatorBox(const QString&, QObject* object) {
  auto* combo = dynamic_cast<OperatorBox*>(object);
  return combo != nullptr ? new OperatorBoxAccessible(combo) : nullptr;
}

}  // namespace

OperatorBox::OperatorBox(QWidget* parent) : QComboBox(parent) {
  addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")});
  setEditable(false);
  // Has to follow addItems: filling an empty combo box makes its first item current, and the box
  // would start with "+" selected.
  setCurrentIndex(-1);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  setPalette(palette);
}

void OperatorBox::showPopup() {
  // Without the flag each popup would wrap the previous wrapper, and the items would be two pixels
  // taller at the second opening, three at the third. The delegate is set before the base call
  // because that sizes the list from the item heights.
  if (!taller_items_) {
    setItemDelegate(new TallerItems(itemDelegate(), this));
    taller_items_ = true;
  }
  QComboBox::showPopup();
}

void OperatorBox::InstallAccessibility() {
  // Installed at the first call only, since a local static is initialized once.
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleOperatorBox);
    return true;
  }();
  (void)installed;
}

}  // namespace quorvix::ui
