// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <new>
#include <ranges>
#include <string>
#include <utility>

#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "core/paste.h"
#include "text/allocator.h"
#include "ui/widgets/control_help.h"
#include "ui/widgets/control_names.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/font_styles.h"
#include "ui/widgets/gbk_codec.h"
#include "ui/widgets/key_button.h"
#include "ui/widgets/operator_box.h"
#include "ui/widgets/style_images.h"
#include "ui/window/copy_shortcut.h"
#include "ui/window/frame_fit.h"
#include "ui/window/qt_form.h"
#include "ui/window/window_state_guard.h"

// Resources of a static library need registering by hand (outside any namespace).
static void RegisterResources() { Q_INIT_RESOURCE(quorvix); }

namespace quorvix::ui {
namespace {

using core::Control;

std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

// The 64 x 64 icon from the resources, read as PNG by name, so that no image
// format plugin is loaded to guess the format (docs/performance.md).
QIcon WindowIcon() {
  QImageReader reader(QStringLiteral(":/quorvix-64.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

void MainWindow::PrepareApplication() {
  RegisterResources();
  OperatorBox::InstallAccessibility();
  EditBox::InstallAccessibility();
  KeyButton::InstallAccessibility();
}

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      focus_(*this),
      ticks_(*this),
      form_(std::make_unique<QtForm>(*this)),
      delivery_form_(form_.get()) {
  setWindowTitle(FromGbk(core::kWindowCaption));
  setFixedSize(kClientWidth, kClientHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);

  // The stores lie in a transparent pane over the client area, which clips
  // them: however large the window is made (a window manager may ignore the
  // fixed size), they stay out of sight. They hold state, not input, so they
  // take no focus: Tab passes them by and no key reaches them.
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

  // Input reaches the procedures only from here on, and only once
  // ShowAndStartDelivery() has switched delivery on.
  WireInput();
  ticks_.Start(kTimerPeriodMs);
}

MainWindow::~MainWindow() { keyboard_->SetPressHandler(nullptr); }

void MainWindow::WireInput() {
  // A pointer click, Space on the focused key and an assistive press all come
  // as the button's clicked signal; the key catalogue binds each click.
  for (const core::KeyRow& key : core::kKeyCatalogue) {
    if (auto* button = qobject_cast<QPushButton*>(Widget(key.control))) {
      connect(button, &QPushButton::clicked, this,
              [this, &key] { RunInOrder([this, &key] { core::Click(*delivery_form_, key); }); });
    }
  }
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  InstallCopyShortcut(*this, *static_cast<QLineEdit*>(Widget(Control::编辑框1)));
  // The clipboard is read at the press; the paste is one input, which enters
  // its number after the input before it. The read-only boxes leave the keys
  // to the window.
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  paste->setContext(Qt::WindowShortcut);
  connect(paste, &QShortcut::activated, this, [this] {
    RunInOrder([this, clipboard = QGuiApplication::clipboard()->text().toStdString()] {
      core::Paste(*delivery_form_, clipboard);
    });
  });
}

void MainWindow::Create(const LayoutRecord& record) {
  QWidget* widget = nullptr;
  switch (record.kind) {
    case Kind::kPushButton:
      widget = new KeyButton(focus_, this);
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
      return;  // the tick grid's timer, no widget
  }
  widget->hide();
  widgets_[Index(record.control)] = widget;
}

void MainWindow::Place(const LayoutRecord& record) {
  QWidget* widget = Widget(record.control);
  if (widget == nullptr) return;
  widget->setObjectName(FromUtf8(core::ControlName(record.control)));
  widget->setAccessibleName(AccessibleName(record.control));
  ApplyControlHelp(record.control, *widget);
  if (record.parent) {
    widget->setParent(Widget(*record.parent));
  } else if (IsStore(record)) {
    widget->setParent(stores_);
  }
  if (!IsTabStop(record)) widget->setFocusPolicy(Qt::NoFocus);
  ApplyFontStyle(*widget, record.font);
  widget->setEnabled(!record.disabled);
  if (record.hand_cursor) widget->setCursor(Qt::PointingHandCursor);

  switch (record.kind) {
    case Kind::kPushButton:
      static_cast<QPushButton*>(widget)->setText(ShownCaption(FromUtf8(record.caption)));
      break;
    case Kind::kEditBox:
      static_cast<EditBox*>(widget)->SetUp(record);
      break;  // the height is fitted once the window is shown
    case Kind::kComboBox:
      break;  // set up by its constructor
    case Kind::kGroupBox: {
      auto& group = *static_cast<QGroupBox*>(widget);
      group.setTitle(QString());
      group.setAlignment(Qt::AlignLeft);
      break;
    }
    case Kind::kPageContainer:
      widget->setAutoFillBackground(true);  // the window's button-face colour
      break;
    case Kind::kTimer:
      break;
  }
  widget->setGeometry(record.rect.left, record.rect.top, record.rect.width, record.rect.height);
  // Controls off the pages are shown with their parent; the pages are laid
  // out by ShowPage.
  if (!(record.parent == Control::选择夹1)) widget->show();
}

// Where the boxes' fonts have no Chinese characters, the fit needs the metrics
// of the font that draws them: fontconfig's fallback search and that font at
// the boxes' two sizes, which nothing shown before the map needs. Done right
// after the map request, it is still done before the first paint, which
// draws the boxes at their fitted heights.
void MainWindow::FitEditBoxes() {
  for (const LayoutRecord& record : LayoutTable()) {
    if (record.kind != Kind::kEditBox) continue;
    auto& box = *static_cast<EditBox*>(Widget(record.control));
    box.resize(box.width(), box.HeightFor(record.rect.height));
  }
}

void MainWindow::RunInOrder(std::function<void()> input) {
  input_.Run([this, input = std::move(input)] {
    if (state_ != State::kRunning) return;
    // An allocation that fails in an input ends in the fatal report here,
    // before it could unwind into Qt's event loop.
    try {
      input();
    } catch (const std::bad_alloc& failure) {
      text::ReportAllocationFailure(failure);
    }
  });
}

void MainWindow::Press(int32_t virtual_key) {
  // The grid of the repeats starts from a press after a rest.
  ticks_.Arm();
  RunInOrder([this, virtual_key] { core::PressKey(*delivery_form_, virtual_key); });
}

bool MainWindow::Tick() {
  // Ticks do not pile up: one waiting in the order stands for every grid
  // point that passes before it runs.
  if (!tick_waiting_) {
    tick_waiting_ = true;
    RunInOrder([this] {
      tick_waiting_ = false;
      core::PollKeyboard(*delivery_form_, *keyboard_);
    });
  }
  return !keyboard_->Quiet();
}

QWidget* MainWindow::Widget(Control control) const { return widgets_[Index(control)]; }

void MainWindow::SetKeyboard(core::Keyboard* keyboard) {
  keyboard_->SetPressHandler(nullptr);
  keyboard_ = keyboard != nullptr ? keyboard : &no_keys_;
  keyboard_->SetPressHandler([this](int32_t virtual_key) { Press(virtual_key); });
  // The new keyboard may already report keys down.
  ticks_.Arm();
}

void MainWindow::ShowPage(int32_t page) {
  page_ = std::clamp(page, 0, 1);
  focus_.BeginPageSwitch();
  for (const LayoutRecord& record : LayoutTable()) {
    if (record.parent == Control::选择夹1 && record.page != page_) Widget(record.control)->hide();
  }
  for (const LayoutRecord& record : LayoutTable()) {
    if (record.parent == Control::选择夹1 && record.page == page_) Widget(record.control)->show();
  }
  focus_.EndPageSwitch();
}

void MainWindow::ShowAndStartDelivery() {
  if (state_ != State::kStarting) return;
  // Placed by the program itself: there may be no window manager to do it.
  // The nominal outer size, until the frame fitter knows the frame.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect whole = screen->geometry();
    move(whole.x() + (whole.width() - kOuterWidth) / 2,
         whole.y() + (whole.height() - kOuterHeight) / 2);
  }
  state_ = State::kRunning;
  FitClientToFrame(*this);
  show();
  FitEditBoxes();
  KeepWindowStateNormal(*this);
  // The icon draws nothing in the window, and the style's images are first
  // drawn by the first paint: neither needs reading before the map request.
  CacheStyleImages();  // before any other image
  setWindowIcon(WindowIcon());
}

void MainWindow::StopDelivery() {
  state_ = State::kEnded;
  input_.Clear();
  ticks_.Stop();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) focus_.RestoreHiddenFocus();
  return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  StopDelivery();
  event->accept();
}

}  // namespace quorvix::ui
