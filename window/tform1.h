// SPDX-License-Identifier: MIT
// The calculator window: four fields, their compute buttons, the on-screen
// keypad, all clear, exit and version. The layout lives in form_layout.cpp;
// this class holds the handlers that the layout binds to the controls'
// events. The calculator itself is a calc::Calculator: each handler forwards
// its event there and shows the calculator's state in the controls.
#pragma once

#include "calc/calculator.h"

#include <QWidget>

#include <initializer_list>

namespace calc {
class FormHost;
}
struct ControlLayout;
class TEdit;
class QChar;
class QCloseEvent;
class QEvent;

// What the closing handler may decide about the window; FormClose leaves it
// as it comes (caHide), and anything but caNone ends the program.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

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

  // Event handlers, bound to the controls by the layout table. Each is called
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
  QWidget* CreateControl(const ControlLayout& c);
  TEdit& Field(int k) const;
  // Shows the calculator's state: the colours, and the texts of the fields
  // that the last action wrote.
  void Show(std::initializer_list<int> written);
  void Compute(int k);
  void FieldClick(int k);
  void KeypadKey(char c);
  void EnterRing(int k);

  calc::FormHost& host_;
  calc::Calculator calc_;
  bool activated_ = false;  // FormActivate runs at the first activation only
  bool closing_ = false;    // the close operation runs once
};

// The one calculator window.
extern TForm1* Form1;
