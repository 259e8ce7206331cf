// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "calc/form_description.h"
#include "calc/form_host.h"
#include "calc/fault_guard.h"
#include "calc/form_start.h"
#include "calc/version_text.h"
#include "window/emblem.h"
#include "window/field_edit.h"
#include "window/form_style.h"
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

#include <map>

namespace window {

namespace form = calc::form;
using calc::RunGuarded;

namespace {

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
  MoveToScreenPosition(*this, {form::kDesignedLeft, form::kDesignedTop});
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
  const QSize designed(form::kClientWidth, form::kClientHeight);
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
  for (const form::Control& c : form::kControls) {
    QWidget* control = CreateControl(c);
    control->setObjectName(QString::fromUtf8(c.name));
    control->setGeometry(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
    control->setAccessibleName(QString::fromStdString(form::AccessibleName(c, calc_.DecimalMark())));
    control->setAccessibleDescription(QString::fromUtf8(c.accessible_description));
    if (c.tab_order != form::kNoTabStop) focus_chain[c.tab_order] = control;
  }
  QWidget* previous = nullptr;
  for (const auto& [order, control] : focus_chain) {
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

QWidget* TForm1::CreateControl(const form::Control& c) {
  switch (c.kind) {
    case form::ControlKind::Picture: {
      auto* picture = new QLabel(this);
      picture->setPixmap(EmblemPixmap());  // natural size, top-left, no scaling
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      picture->setFocusPolicy(Qt::NoFocus);
      return picture;
    }
    case form::ControlKind::Label: {
      auto* label = new QLabel(QString::fromUtf8(c.caption), this);
      label->setFont(FontFor(c.kind));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case form::ControlKind::Button: {
      auto* button = new TButton(QString::fromUtf8(c.caption), this);
      button->setFont(FontFor(c.kind));
      connect(button, &QPushButton::clicked, this, [this, &c] { dispatch_.Click(c); });
      return button;
    }
    case form::ControlKind::Field: {
      auto* field = new TEdit(this);
      field->setFont(FontFor(c.kind));
      field->SetColor(clSilver);
      field->OnClick = [this, &c] { dispatch_.Click(c); };
      field->OnKeyPress = [this, &c](QChar key) { dispatch_.KeyPress(c, key.unicode()); };
      // Every change of the text goes to the calculator: the user's own
      // edits (typing, pasting, deleting, undo) and those of assistive
      // technology. The window's painting of the calculator's own text
      // comes back unchanged and changes nothing.
      const int k = c.action.field;
      connect(field, &QLineEdit::textChanged, this,
              [this, k](const QString& text) { calc_.SetText(k, text.toStdString()); });
      TEdit** const kept[] = {&Edit1, &Edit2, &Edit3, &Edit4};
      *kept[k - 1] = field;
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
    FormActivate(this);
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

// The keypad's target first, then the saved position (calc::StartForm).
void TForm1::FormCreate(QObject*) {
  const std::optional<calc::ScreenPoint> saved =
      calc::StartForm(calc_, host_, ScreenRectangle(*this), ScreenRectangles());
  if (saved) MoveToScreenPosition(*this, {saved->left, saved->top});
}

void TForm1::FormActivate(QObject*) { dispatch_.Activate(); }

void TForm1::FormClose(QObject*, TCloseAction&) {
  const QPoint corner = ScreenPosition(*this);
  host_.SavePosition(corner.x(), corner.y());
}

// --- Calculator state, compute actions and entry events -----------------

void TForm1::Paint(const calc::Outcome& outcome) {
  for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) {
    TEdit& field = Field(k);
    if (outcome.TextChanged(k)) field.setText(QString::fromStdString(calc_.Text(k)));
    if (outcome.colours) field.SetColor(calc_.Colour(k) == calc::FieldColour::clWhite ? clWhite : clSilver);
  }
  if (outcome.focus != 0) Field(outcome.focus).setFocus();
}

void TForm1::datareset() { Paint(calc_.datareset()); }

// The handlers named after their controls: each the dispatch's entry for
// its own control.
void TForm1::Button1Click(QObject*) { dispatch_.Click(form::ControlOf("Button1")); }
void TForm1::Button2Click(QObject*) { dispatch_.Click(form::ControlOf("Button2")); }
void TForm1::Button3Click(QObject*) { dispatch_.Click(form::ControlOf("Button3")); }
void TForm1::Button4Click(QObject*) { dispatch_.Click(form::ControlOf("Button4")); }
void TForm1::Button9Click(QObject*) { dispatch_.Click(form::ControlOf("Button9")); }
void TForm1::Button10Click(QObject*) { dispatch_.Click(form::ControlOf("Button10")); }
void TForm1::Button11Click(QObject*) { dispatch_.Click(form::ControlOf("Button11")); }
void TForm1::Button12Click(QObject*) { dispatch_.Click(form::ControlOf("Button12")); }
void TForm1::Button13Click(QObject*) { dispatch_.Click(form::ControlOf("Button13")); }
void TForm1::Button14Click(QObject*) { dispatch_.Click(form::ControlOf("Button14")); }
void TForm1::Button15Click(QObject*) { dispatch_.Click(form::ControlOf("Button15")); }
void TForm1::Button16Click(QObject*) { dispatch_.Click(form::ControlOf("Button16")); }
void TForm1::Button17Click(QObject*) { dispatch_.Click(form::ControlOf("Button17")); }
void TForm1::Button18Click(QObject*) { dispatch_.Click(form::ControlOf("Button18")); }
void TForm1::Button19Click(QObject*) { dispatch_.Click(form::ControlOf("Button19")); }
void TForm1::Button20Click(QObject*) { dispatch_.Click(form::ControlOf("Button20")); }
void TForm1::Button21Click(QObject*) { dispatch_.Click(form::ControlOf("Button21")); }
void TForm1::Button22Click(QObject*) { dispatch_.Click(form::ControlOf("Button22")); }

void TForm1::Edit1Click(QObject*) { dispatch_.Click(form::ControlOf("Edit1")); }
void TForm1::Edit2Click(QObject*) { dispatch_.Click(form::ControlOf("Edit2")); }
void TForm1::Edit3Click(QObject*) { dispatch_.Click(form::ControlOf("Edit3")); }
void TForm1::Edit4Click(QObject*) { dispatch_.Click(form::ControlOf("Edit4")); }

void TForm1::Edit1KeyPress(QObject*, QChar Key) { dispatch_.KeyPress(form::ControlOf("Edit1"), Key.unicode()); }
void TForm1::Edit2KeyPress(QObject*, QChar Key) { dispatch_.KeyPress(form::ControlOf("Edit2"), Key.unicode()); }
void TForm1::Edit3KeyPress(QObject*, QChar Key) { dispatch_.KeyPress(form::ControlOf("Edit3"), Key.unicode()); }
void TForm1::Edit4KeyPress(QObject*, QChar Key) { dispatch_.KeyPress(form::ControlOf("Edit4"), Key.unicode()); }

}  // namespace window
