// SPDX-License-Identifier: MIT
// The calculator window: four fields, their compute buttons, the on-screen
// keypad, all clear, exit and version, built from the form description
// (calc/form_description.h). The handlers are bound to the controls' events
// by the event table (window/event_table.cpp); each runs its control's
// action in the calc::Calculator and paints the outcome.
#pragma once

#include "calc/calculator.h"

#include <QWidget>

#include <string_view>

namespace calc {
class FormHost;
namespace form {
struct Control;
}
}  // namespace calc
class QChar;
class QCloseEvent;
class QEvent;

namespace window {

class TEdit;

// What the closing handler may decide about the window; FormClose leaves it
// as it comes (caHide), and anything but caNone ends the program.
enum class TCloseAction { caNone, caHide };

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from its layout and runs FormCreate. Sets Form1 first,
  // so that handlers running during construction can reach the window.
  // `decimalMark` is the mark of the field texts.
  TForm1(calc::FormHost& host, char decimalMark, QWidget* parent = nullptr);
  ~TForm1() override;

  // The one close operation: FormClose once, then the end of the program.
  // Every way of closing the window leads here.
  void RequestClose();

  // The four fields, field k holding quantity k.
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit4 = nullptr;

  // Event handlers, bound to the controls by the event table. Each is called
  // through the fault guard; Sender is the control that raised the event.
  void FormCreate(QObject* Sender);
  void FormActivate(QObject* Sender);
  void FormClose(QObject* Sender, TCloseAction& Action);

  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button9Click(QObject* Sender);
  void Button10Click(QObject* Sender);
  void Button11Click(QObject* Sender);
  void Button12Click(QObject* Sender);
  void Button13Click(QObject* Sender);
  void Button14Click(QObject* Sender);
  void Button15Click(QObject* Sender);
  void Button16Click(QObject* Sender);
  void Button17Click(QObject* Sender);
  void Button18Click(QObject* Sender);
  void Button19Click(QObject* Sender);
  void Button20Click(QObject* Sender);
  void Button21Click(QObject* Sender);
  void Button22Click(QObject* Sender);

  void Edit1Click(QObject* Sender);
  void Edit2Click(QObject* Sender);
  void Edit3Click(QObject* Sender);
  void Edit4Click(QObject* Sender);

  void Edit1KeyPress(QObject* Sender, QChar Key);
  void Edit2KeyPress(QObject* Sender, QChar Key);
  void Edit3KeyPress(QObject* Sender, QChar Key);
  void Edit4KeyPress(QObject* Sender, QChar Key);

  // Empties errmsg and paints all four fields grey.
  void datareset();

  // The calculator that the window shows (its fieldno and errmsg).
  const calc::Calculator& Model() const { return calc_; }

  using ClickHandler = void (TForm1::*)(QObject* Sender);
  using KeyPressHandler = void (TForm1::*)(QObject* Sender, QChar Key);

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void KeepDesignedSize();
  void BuildControls();
  QWidget* CreateControl(const calc::form::Control& c);
  TEdit& Field(int k) const;
  // Runs the action of the control named `control`.
  void Perform(std::string_view control);
  // A key typed into the field named `field`.
  void KeyPress(std::string_view field, QChar Key);
  // Paints what the action changed, then hands its failure (if any) on.
  void Paint(const calc::Outcome& outcome);

  calc::FormHost& host_;
  calc::Calculator calc_;
  bool activated_ = false;  // FormActivate runs at the first activation only
  bool closing_ = false;    // the close operation runs once
};

// The one calculator window.
extern TForm1* Form1;

}  // namespace window
