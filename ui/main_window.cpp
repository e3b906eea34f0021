// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include "ui/control_help.h"
#include "ui/copy_shortcut.h"
#include "ui/heap.h"
#include "ui/qt_form.h"
#include "ui/style_images.h"
#include "ui/window_icon.h"
#include "ui/window_state_guard.h"

// Resources of a static library need registering by hand (outside any namespace).
static void RegisterResources() { Q_INIT_RESOURCE(quorvix); }

namespace quorvix::ui {
namespace {

using core::Control;

std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A key of the calculator. Enter and the arrow keys do nothing at the window
// level: they neither click a button nor move the focus. While a page switch
// hides the focused key, the focus stays on it instead of moving on. When the
// focused key is disabled, the focus goes to no other key: it rests on the
// window, and the key is noted as the place Tab goes on from.
class KeyButton final : public QPushButton {
 public:
  KeyButton(const bool& keep_focus, QPointer<QWidget>& tab_place, QWidget* parent)
      : QPushButton(parent), keep_focus_(keep_focus), tab_place_(tab_place) {
    setAutoDefault(false);
    setDefault(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        event->ignore();
        return;
      default:
        QPushButton::keyPressEvent(event);
    }
  }
  bool focusNextPrevChild(bool next) override {
    if (keep_focus_) return true;
    // Qt asks a focused key that is being disabled to pass the focus on.
    if (!isEnabled()) {
      tab_place_ = this;
      window()->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return QPushButton::focusNextPrevChild(next);
  }

 private:
  const bool& keep_focus_;
  QPointer<QWidget>& tab_place_;
};

// The combo box's list items, drawn by the style's own delegate, one pixel
// taller than it makes them.
class TallerItems final : public QAbstractItemDelegate {
 public:
  TallerItems(QAbstractItemDelegate* style_delegate, QObject* parent)
      : QAbstractItemDelegate(parent), style_delegate_(style_delegate) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    style_delegate_->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return style_delegate_->sizeHint(option, index) + QSize(0, 1);
  }

 private:
  QPointer<QAbstractItemDelegate> style_delegate_;
};

// 组合框1. Its list, with items one pixel taller than the style's delegate
// makes them, is built when it first pops up: asking for the delegate earlier
// would build the list view and its frame with the window, for nothing until
// the user opens the list.
class OperatorBox final : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void showPopup() override {
    if (!taller_items_) {
      setItemDelegate(new TallerItems(itemDelegate(), this));
      taller_items_ = true;
    }
    QComboBox::showPopup();
  }

 private:
  bool taller_items_ = false;
};

// An edit box. Qt draws no caret in a read-only box; this one draws it while
// it has the focus, as the platform's edit boxes do, so that Tab never lands
// on a box without showing where the focus went (the empty 编辑框4 would show
// nothing at all). A selection shows only while the box has the focus: Qt
// keeps drawing it when another window is active.
class EditBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // For a box one sign wide (编辑框4): the text is drawn from the box's left
  // edge, never scrolled. Qt's inner margins and its scrolling to keep the
  // cursor in view would cut the sign in half.
  void ShowWholeText() { whole_text_ = true; }

  // Hides or shows the selection by its colours, in every colour group.
  void ShowSelection(bool shown) {
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Highlight,
                       shown ? selection_[0] : palette.color(group, QPalette::Base));
      palette.setColor(group, QPalette::HighlightedText,
                       shown ? selection_[1] : palette.color(group, QPalette::Text));
    }
    setPalette(palette);
  }
  // Takes the selection colours of the current palette as the ones shown.
  void KeepSelectionColours() {
    selection_ = {palette().color(QPalette::Active, QPalette::Highlight),
                  palette().color(QPalette::Active, QPalette::HighlightedText)};
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (whole_text_) {
      PaintWholeText();
    } else {
      QLineEdit::paintEvent(event);
    }
    if (!isReadOnly() || !hasFocus()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    const int x = whole_text_ ? std::min(width() - 1, fontMetrics().horizontalAdvance(text()))
                              : cursorRect().center().x();
    const QRect caret = cursorRect();
    painter.drawLine(x, caret.top(), x, caret.bottom());
  }
  void focusInEvent(QFocusEvent* event) override {
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    ShowSelection(false);
  }

 private:
  void PaintWholeText() {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QString shown = displayText();
    const QRect line(0, 0, std::min(width(), fontMetrics().horizontalAdvance(shown)), height());
    const bool selected = hasSelectedText() && hasFocus();
    if (selected) painter.fillRect(line, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect(), (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shown);
  }

  bool whole_text_ = false;
  std::array<QColor, 2> selection_;  // highlight and highlighted text
};

// 组合框1 on the accessibility bus. Qt's combo box interface gives the
// current item's text as the name on Unix ("+", "-", ...); this one keeps
// the accessible name, with the item as the value.
class OperatorBoxAccessible final : public QAccessibleWidget {
 public:
  explicit OperatorBoxAccessible(QComboBox* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
    return QAccessibleWidget::text(kind);
  }
};

class NoKeys final : public KeyState {
 public:
  int32_t GetAsyncKeyState(int32_t) override { return 0; }
  bool Quiet() const override { return true; }
};

void ApplyFontStyle(QWidget& widget, FontStyle style) {
  struct Style {
    int pixel_size;
    QFont::Weight weight;
  };
  Style wanted{};
  switch (style) {
    case FontStyle::kDefault:
      return;
    case FontStyle::kKeypad:
      wanted = {19, QFont::Normal};
      break;
    case FontStyle::kLetter:
      wanted = {24, QFont::Bold};
      break;
    case FontStyle::kBaseKey:
      wanted = {21, QFont::Bold};
      break;
  }
  QFont font = widget.font();
  font.setPixelSize(wanted.pixel_size);
  font.setWeight(wanted.weight);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  font.setStyleStrategy(QFont::PreferQuality);
  widget.setFont(font);
}

// A single-line edit box lower than its font's cell ("吴") plus twice the edge
// thickness gets exactly that height; its top stays.
int EditBoxHeight(const QLineEdit& box, int height) {
  const int cell = QFontMetrics(box.font()).size(Qt::TextSingleLine, QStringLiteral("吴")).height();
  const int edge = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
  return std::max(height, cell + 2 * edge);
}

void SetUpEditBox(EditBox& box, const LayoutRecord& record) {
  const EditBoxSettings& settings = record.edit_box;
  box.setAlignment((settings.right_aligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  box.setReadOnly(settings.read_only);
  box.setFrame(settings.sunken_frame);
  // The program's texts are kept whole: no cut at Qt's default 32767.
  box.setMaxLength(std::numeric_limits<int>::max());
  if (record.control == Control::编辑框4) box.ShowWholeText();
  QPalette palette = box.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  box.setPalette(palette);
  box.KeepSelectionColours();
  box.ShowSelection(false);
  box.setText(FromUtf8(record.caption));
  box.setCursorPosition(0);
}

// The accessibility interface of 组合框1; nullptr leaves every other object
// to Qt.
QAccessibleInterface* AccessibleOperatorBox(const QString&, QObject* object) {
  auto* combo = dynamic_cast<OperatorBox*>(object);
  return combo != nullptr ? new OperatorBoxAccessible(combo) : nullptr;
}

// A control of the main window that lies wholly right of the client area:
// the stores 编辑框3 and 组合框1 (the timer is no widget).
bool IsStore(const LayoutRecord& record) {
  return !record.parent && record.kind != Kind::kTimer && record.rect.left >= kClientWidth;
}

void SetUpComboBox(QComboBox& combo) {
  combo.addItems(
      {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")});
  combo.setEditable(false);
  combo.setCurrentIndex(-1);
  QPalette palette = combo.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  combo.setPalette(palette);
}

}  // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      form_(std::make_unique<QtForm>(*this)),
      delivery_form_(form_.get()),
      waits_(*this, [this](Control control) { DeliverIfRunning(control, Event::kClicked); }),
      no_keys_(std::make_unique<NoKeys>()),
      keys_(no_keys_.get()) {
  RegisterResources();
  static const bool accessible_operator_box = [] {
    QAccessible::installFactory(&AccessibleOperatorBox);
    return true;
  }();
  (void)accessible_operator_box;
  setWindowTitle(FromUtf8(kMainWindowCaption));
  setFixedSize(kClientWidth, kClientHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);

  // The stores lie in a transparent pane over the client area, which clips
  // them: however large the window is made (a window manager may ignore the
  // fixed size), they stay out of sight, while shown and reachable by Tab.
  stores_ = new QWidget(this);
  stores_->setGeometry(0, 0, kClientWidth, kClientHeight);
  stores_->setAttribute(Qt::WA_TransparentForMouseEvents);
  stores_->setFocusPolicy(Qt::NoFocus);

  for (const LayoutRecord& record : LayoutTable()) Create(record);
  for (const LayoutRecord& record : LayoutTable()) Place(record);
  // Qt stacks a later sibling above an earlier one; raising in reverse puts
  // the earlier record on top. The stores come before every other control of
  // the main window, so their pane goes on top.
  for (const LayoutRecord& record : std::views::reverse(LayoutTable())) {
    if (QWidget* widget = Widget(record.control)) widget->raise();
  }
  stores_->raise();
  ShowPage(0);

  // Events reach the procedures only from here on, and only once Run() has
  // switched delivery on.
  for (const Binding& binding : BindingTable()) Wire(binding);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  InstallCopyShortcut(*this, *static_cast<QLineEdit*>(Widget(Control::编辑框1)));

  SetTickPeriod(kTimerPeriodMs);  // starts the tick grid
}

MainWindow::~MainWindow() { keys_->SetPressHandler(nullptr); }

void MainWindow::Create(const LayoutRecord& record) {
  QWidget* widget = nullptr;
  switch (record.kind) {
    case Kind::kPushButton:
      widget = new KeyButton(keep_focus_, tab_place_, this);
      break;
    case Kind::kEditBox:
      widget = new EditBox(this);
      break;
    case Kind::kComboBox:
      widget = new OperatorBox(this);
      break;
    case Kind::kGroupBox:
      widget = new QGroupBox(this);
      break;
    case Kind::kPageContainer:
      widget = new QWidget(this);
      break;
    case Kind::kTimer:
      // Armed one grid point at a time. A precise timer never fires before
      // its time, so a tick never comes ahead of its grid point.
      timer_ = new QTimer(this);
      timer_->setObjectName(FromUtf8(core::ControlName(record.control)));
      timer_->setSingleShot(true);
      timer_->setTimerType(Qt::PreciseTimer);
      return;
  }
  widget->hide();
  widgets_[Index(record.control)] = widget;
}

void MainWindow::Place(const LayoutRecord& record) {
  QWidget* widget = Widget(record.control);
  if (widget == nullptr) return;
  const QString name = FromUtf8(core::ControlName(record.control));
  widget->setObjectName(name);
  widget->setAccessibleName(name);
  ApplyControlHelp(record.control, *widget);
  if (record.parent) {
    widget->setParent(Widget(*record.parent));
  } else if (IsStore(record)) {
    widget->setParent(stores_);
  }
  ApplyFontStyle(*widget, record.font);
  widget->setEnabled(!record.disabled);
  if (record.hand_cursor) widget->setCursor(Qt::PointingHandCursor);

  int height = record.rect.height;
  switch (record.kind) {
    case Kind::kPushButton:
      static_cast<QPushButton*>(widget)->setText(FromUtf8(record.caption));
      break;
    case Kind::kEditBox: {
      auto& box = *static_cast<EditBox*>(widget);
      SetUpEditBox(box, record);
      height = EditBoxHeight(box, height);
      break;
    }
    case Kind::kComboBox:
      SetUpComboBox(*static_cast<QComboBox*>(widget));
      break;
    case Kind::kGroupBox: {
      auto& group = *static_cast<QGroupBox*>(widget);
      group.setTitle(QString());
      group.setAlignment(Qt::AlignLeft);
      widget->setFocusPolicy(Qt::NoFocus);
      break;
    }
    case Kind::kPageContainer:
      widget->setAutoFillBackground(true);  // the window's button-face colour
      widget->setFocusPolicy(Qt::NoFocus);
      break;
    case Kind::kTimer:
      break;
  }
  widget->setGeometry(record.rect.left, record.rect.top, record.rect.width, height);
  // Controls off the pages are shown with their parent; the pages are laid
  // out by ShowPage.
  if (!(record.parent == Control::选择夹1)) widget->show();
}

void MainWindow::Wire(const Binding& binding) {
  if (!binding.control) return;  // the created event is delivered by start-up
  const Control control = *binding.control;
  switch (binding.event) {
    case Event::kClicked:
      if (auto* button = qobject_cast<QPushButton*>(Widget(control))) {
        connect(button, &QPushButton::clicked, this, [this, control] { waits_.Click(control); });
      }
      break;
    case Event::kTick:
      connect(timer_, &QTimer::timeout, this, [this, control] { Tick(control); });
      break;
    case Event::kCreated:
      break;
  }
}

void MainWindow::DeliverIfRunning(Control control, Event event) {
  if (state_ == State::kRunning) Deliver(*delivery_form_, *keys_, control, event);
}

void MainWindow::Tick(Control control) {
  if (state_ == State::kEnded) return;
  // Armed for the next grid point before the polling runs. Qt never fires a
  // timer from inside that timer's own event, but the restarted timer has a
  // new id: a tick that falls due during backspace's wait runs the whole
  // polling inside that wait. Only one timeout is ever pending, so the grid
  // points missed while a procedure runs come as one tick.
  timer_->start(MsToNextTick());
  // Keys held together with Backspace make every tick run inside the wait of
  // the one before, one level deeper each time. When no further wait may
  // begin a due tick is skipped, so that holding keys does not exhaust the
  // stack; the key state keeps what was pressed for the next tick that runs.
  if (!waits_.Full()) DeliverIfRunning(control, Event::kTick);
  // Until the next press every tick would find nothing; the press arms the
  // timer again (ArmTimer).
  if (keys_->Quiet()) timer_->stop();
}

void MainWindow::ArmTimer() {
  if (state_ == State::kEnded || timer_->isActive()) return;
  timer_->start(MsToNextTick());
}

int MainWindow::MsToNextTick() const {
  constexpr int64_t kNsPerMs = 1'000'000;
  const int64_t period = int64_t{tick_period_ms_} * kNsPerMs;
  const int64_t now = tick_clock_.nsecsElapsed();
  const int64_t next = (now / period + 1) * period;
  // Rounded up, so that the timer never fires before the grid point.
  return static_cast<int>((next - now + kNsPerMs - 1) / kNsPerMs);
}

void MainWindow::SetTickPeriod(int32_t milliseconds) {
  tick_period_ms_ = std::max(1, milliseconds);
  if (state_ == State::kEnded) return;
  tick_clock_.start();
  timer_->start(tick_period_ms_);
}

QWidget* MainWindow::Widget(Control control) const { return widgets_[Index(control)]; }

void MainWindow::SetKeyState(KeyState* keys) {
  keys_->SetPressHandler(nullptr);
  keys_ = keys != nullptr ? keys : no_keys_.get();
  keys_->SetPressHandler([this] { ArmTimer(); });
  // The new key state may already report keys.
  ArmTimer();
}

void MainWindow::ShowPage(int32_t page) {
  page_ = std::clamp(page, 0, 1);
  keep_focus_ = true;
  for (const LayoutRecord& record : LayoutTable()) {
    if (record.parent == Control::选择夹1 && record.page != page_) Widget(record.control)->hide();
  }
  for (const LayoutRecord& record : LayoutTable()) {
    if (record.parent == Control::选择夹1 && record.page == page_) Widget(record.control)->show();
  }
  keep_focus_ = false;
}

void MainWindow::Run() {
  if (state_ != State::kStarting) return;
  // Placed by the program itself: there may be no window manager to do it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect whole = screen->geometry();
    move(whole.x() + (whole.width() - kClientWidth) / 2,
         whole.y() + (whole.height() - kClientHeight) / 2);
  }
  state_ = State::kRunning;
  ArmTimer();
  show();
  KeepWindowStateNormal(*this);
  // The icon draws nothing in the window, and the style's images are first
  // drawn by the first paint: neither needs reading before the map request.
  CacheStyleImages();  // before any other image
  setWindowIcon(WindowIcon());
  TrimHeapAfterFirstPaint(*this);
}

void MainWindow::StopDelivery() {
  state_ = State::kEnded;
  waits_.DropHeld();
  timer_->stop();
}

bool MainWindow::focusNextPrevChild(bool next) {
  // The focus rests on the window since the focused key was disabled: Tab and
  // Shift+Tab go on from that key's place in the tab order.
  if (QWidget* from = tab_place_; from != nullptr && focusWidget() == this) {
    tab_place_ = nullptr;
    const auto step = [next](QWidget* widget) {
      return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* widget = step(from); widget != from && widget != nullptr; widget = step(widget)) {
      if (widget != this && widget->isVisible() && widget->isEnabled() &&
          (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
        widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    }
  }
  return QWidget::focusNextPrevChild(next);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) KeepHiddenFocusOnActivation();
  return QWidget::event(event);
}

void MainWindow::KeepHiddenFocusOnActivation() {
  // On activation Qt moves the focus off a focus widget that is not visible,
  // to the first shown tab stop. A key that a page switch hid while it had
  // the focus gets it back once Qt has moved it.
  QWidget* focused = focusWidget();
  if (focused == nullptr || focused == this || !focused->isHidden()) return;
  QTimer::singleShot(0, this, [this, key = QPointer<QWidget>(focused)] {
    if (key == nullptr || !key->isHidden() || !isActiveWindow() ||
        QApplication::focusWidget() == key) {
      return;
    }
    // Qt refuses the focus to an explicitly hidden widget; for this one call
    // the key counts as not hidden, and it stays hidden all the same.
    key->setAttribute(Qt::WA_WState_Hidden, false);
    key->setFocus(Qt::ActiveWindowFocusReason);
    key->setAttribute(Qt::WA_WState_Hidden, true);
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  StopDelivery();
  event->accept();
}

}  // namespace quorvix::ui
