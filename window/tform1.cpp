// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "calc/form_host.h"
#include "calc/version_text.h"
#include "window/emblem.h"
#include "window/field_edit.h"
#include "window/form_layout.h"
#include "window/form_style.h"
#include "window/guard.h"
#include "window/push_button.h"
#include "window/screen_position.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

// The quantity that a field of the layout holds.
int FieldNumber(TEdit* TForm1::*field) {
  TEdit* TForm1::* const fields[] = {&TForm1::Edit1, &TForm1::Edit2, &TForm1::Edit3, &TForm1::Edit4};
  return static_cast<int>(std::find(std::begin(fields), std::end(fields), field) - std::begin(fields)) + 1;
}

// Wider than any screen, at any scale: no resize of the frame can take one
// step.
constexpr int kNoResizeStep = 10000;

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(calc::FormHost& host, char decimalMark, QWidget* parent)
    : QWidget(parent), host_(host), calc_(decimalMark) {
  Form1 = this;
  setObjectName(QStringLiteral("Form1"));
  // A thin fixed frame with the system menu, minimise, maximise and close.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(calc::kFormCaption));
  setWindowIcon(QIcon(EmblemPixmap()));
  KeepDesignedSize();
  MoveToScreenPosition(*this, {kDesignedLeft, kDesignedTop});
  setPalette(FormPalette());
  setAutoFillBackground(true);

  BuildControls();
  Edit1->setFocus();  // the caret goes into Edit1 when the window first shows

  RunGuarded(host_, [this] { FormCreate(this); });
}

// A fixed size (minimum equal to maximum) would make window managers drop
// maximise. The designed size as minimum and base, with a resize step wider
// than any screen, keeps every drag and resize request at the designed size
// while maximise still fills the work area.
void TForm1::KeepDesignedSize() {
  const QSize designed(kClientWidth, kClientHeight);
  setMinimumSize(designed);
  setBaseSize(designed);
  setSizeIncrement(kNoResizeStep, kNoResizeStep);
  resize(designed);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildControls() {
  std::map<int, QWidget*> focus_chain;  // by tab order
  for (const ControlLayout& c : kFormLayout) {
    QWidget* control = CreateControl(c);
    control->setObjectName(QString::fromUtf8(c.name));
    control->setGeometry(c.left, c.top, c.width, c.height);
    control->setAccessibleName(QString::fromUtf8(c.accessible_name));
    control->setAccessibleDescription(QString::fromUtf8(c.accessible_description));
    if (c.tab_order != kNoTabStop) focus_chain[c.tab_order] = control;
  }
  QWidget* previous = nullptr;
  for (const auto& [order, control] : focus_chain) {
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

QWidget* TForm1::CreateControl(const ControlLayout& c) {
  switch (c.kind) {
    case ControlKind::Picture: {
      auto* picture = new QLabel(this);
      picture->setPixmap(EmblemPixmap());  // natural size, top-left, no scaling
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      picture->setFocusPolicy(Qt::NoFocus);
      return picture;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(QString::fromUtf8(c.caption), this);
      label->setFont(FontFor(c.kind));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new TButton(QString::fromUtf8(c.caption), this);
      button->setFont(FontFor(c.kind));
      const ClickHandler on_click = c.on_click;
      connect(button, &QPushButton::clicked, this, [this, button, on_click] {
        RunGuarded(host_, [&] { (this->*on_click)(button); });
      });
      return button;
    }
    case ControlKind::Field: {
      auto* field = new TEdit(this);
      field->setFont(FontFor(c.kind));
      field->SetColor(clSilver);
      const ClickHandler on_click = c.on_click;
      const KeyPressHandler on_key_press = c.on_key_press;
      field->OnClick = [this, field, on_click] {
        RunGuarded(host_, [&] { (this->*on_click)(field); });
      };
      field->OnKeyPress = [this, field, on_key_press](QChar key) {
        RunGuarded(host_, [&] { (this->*on_key_press)(field, key); });
      };
      // Every change of the text goes to the calculator: the user's own
      // edits (typing, pasting, deleting, undo) and those of assistive
      // technology; the texts that the window shows come back unchanged.
      const int k = FieldNumber(c.field);
      connect(field, &QLineEdit::textChanged, this,
              [this, k](const QString& text) { calc_.SetText(k, text.toStdString()); });
      this->*c.field = field;
      return field;
    }
  }
  return nullptr;
}

TEdit& TForm1::Field(int k) const {
  TEdit* const fields[] = {Edit1, Edit2, Edit3, Edit4};
  return *fields[k - 1];
}

// --- The window's own events -------------------------------------------

// The shell activates the window again whenever a box closes; only the first
// activation is the window's OnActivate.
bool TForm1::event(QEvent* e) {
  // Qt hands a widget's base size and size increment to its native window
  // only when they change, not when the window is created, and places it on
  // its logical grid: hand both over before the window is mapped.
  if (e->type() == QEvent::Show && windowHandle() != nullptr) {
    windowHandle()->setBaseSize(baseSize());
    windowHandle()->setSizeIncrement(sizeIncrement());
    KeepScreenPosition(*this);
  }
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    RunGuarded(host_, [this] { FormActivate(this); });
  }
  return QWidget::event(e);
}

// The close box and Alt+F4. The window stays on the screen until the end of
// the program destroys it.
void TForm1::closeEvent(QCloseEvent* e) {
  e->ignore();
  RequestClose();
}

void TForm1::RequestClose() {
  if (closing_) return;  // the program is ending already
  closing_ = true;
  TCloseAction action = TCloseAction::caHide;
  RunGuarded(host_, [&] { FormClose(this, action); });
  // exit() rather than quit(): quit() would ask every window to close again.
  if (action != TCloseAction::caNone) QCoreApplication::exit(0);
}

// The keypad's target first: a position that cannot be restored must not
// disable the keypad.
void TForm1::FormCreate(QObject*) {
  calc_.FormCreate();
  const calc::SavedPosition saved = host_.LoadPosition();
  const QPoint designed = ScreenPosition(*this);
  if (saved.left || saved.top) {
    MoveToScreenPosition(*this, {saved.left.value_or(designed.x()), saved.top.value_or(designed.y())});
  }
}

void TForm1::FormActivate(QObject*) {
  calc_.FormActivate();
  Show({});
}

void TForm1::FormClose(QObject*, TCloseAction&) {
  const QPoint corner = ScreenPosition(*this);
  host_.SavePosition(corner.x(), corner.y());
}

// --- Calculator state and compute actions --------------------------------

void TForm1::Show(std::initializer_list<int> written) {
  for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) {
    TEdit& field = Field(k);
    field.SetColor(calc_.Colour(k) == calc::FieldColour::clWhite ? clWhite : clSilver);
    if (std::find(written.begin(), written.end(), k) == written.end()) continue;
    field.setText(QString::fromStdString(calc_.Text(k)));
  }
}

void TForm1::datareset() {
  calc_.datareset();
  Show({});
}

// The fields turn grey before the solve: a fault leaves the calculator with
// every field grey, and the window shows it so.
void TForm1::Compute(int k) {
  datareset();
  calc_.Compute(k);
  Show({k});
}

void TForm1::Button1Click(QObject*) { Compute(1); }
void TForm1::Button2Click(QObject*) { Compute(2); }
void TForm1::Button3Click(QObject*) { Compute(3); }
void TForm1::Button4Click(QObject*) { Compute(4); }

// --- Entry events ----------------------------------------------------------

void TForm1::FieldClick(int k) {
  calc_.FieldClick(k);
  Show({k});
}

void TForm1::Edit1Click(QObject*) { FieldClick(1); }
void TForm1::Edit2Click(QObject*) { FieldClick(2); }
void TForm1::Edit3Click(QObject*) { FieldClick(3); }
void TForm1::Edit4Click(QObject*) { FieldClick(4); }

void TForm1::Button9Click(QObject*) {
  calc_.AllClear();
  Show({1, 2, 3, 4});
  Edit1->setFocus();
}

void TForm1::KeypadKey(char c) {
  calc_.KeypadKey(c);
  Show({calc_.fieldno});
}

void TForm1::Button11Click(QObject*) { KeypadKey('7'); }
void TForm1::Button12Click(QObject*) { KeypadKey('8'); }
void TForm1::Button13Click(QObject*) { KeypadKey('9'); }
void TForm1::Button14Click(QObject*) { KeypadKey('4'); }
void TForm1::Button15Click(QObject*) { KeypadKey('5'); }
void TForm1::Button16Click(QObject*) { KeypadKey('6'); }
void TForm1::Button17Click(QObject*) { KeypadKey('1'); }
void TForm1::Button18Click(QObject*) { KeypadKey('2'); }
void TForm1::Button19Click(QObject*) { KeypadKey('3'); }
void TForm1::Button20Click(QObject*) { KeypadKey('0'); }
void TForm1::Button21Click(QObject*) { KeypadKey('.'); }

// Enter in field k moves the focus to the next field of the ring 1-2-3-4-1.
void TForm1::EnterRing(int k) { Field(calc::Calculator::NextInRing(k)).setFocus(); }

void TForm1::Edit1KeyPress(QObject*, QChar Key) { if (Key == QChar(13)) EnterRing(1); }
void TForm1::Edit2KeyPress(QObject*, QChar Key) { if (Key == QChar(13)) EnterRing(2); }
void TForm1::Edit3KeyPress(QObject*, QChar Key) { if (Key == QChar(13)) EnterRing(3); }
void TForm1::Edit4KeyPress(QObject*, QChar Key) { if (Key == QChar(13)) EnterRing(4); }

// --- Exit and version ------------------------------------------------------

void TForm1::Button10Click(QObject*) { RequestClose(); }

void TForm1::Button22Click(QObject*) { host_.ShowNotice(std::string(calc::kVersionText)); }
