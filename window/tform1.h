// SPDX-License-Identifier: MIT
// The calculator window: four fields, their compute buttons, the on-screen
// keypad, all clear, exit and version, built from the form description
// (calc/form_description.h). Every control's event goes to the one dispatch
// (calc/form_dispatch.h), which runs the action the form description gives
// the control; the window paints the outcome.
#pragma once

#include "calc/calculator.h"
#include "calc/form_dispatch.h"

#include <QWidget>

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

class TForm1 : public QWidget, private calc::FormWindow {
  Q_OBJECT

 public:
  // Builds the window from its layout and runs FormCreate. Sets Form1 first,
  // so that handlers running during construction can reach the window.
  // `decimalMark` is the mark of the field texts.
  TForm1(calc::FormHost& host, char decimalMark, QWidget* parent = nullptr);
  ~TForm1() override;

  // The one close operation: FormClose once, then the end of the program.
  // Every way of closing the window leads here.
  void RequestClose() override;

  // The four fields, field k holding quantity k.
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit4 = nullptr;

  // Event handlers. The controls' events go to the dispatch by their
  // control's action; each handler named after a control and event is the
  // same entry for that one control (a name that is no control's does not
  // build). Each runs in the fault guard; Sender is ignored.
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

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void KeepDesignedSize();
  void BuildControls();
  QWidget* CreateControl(const calc::form::Control& c);
  TEdit& Field(int k) const;
  // Paints what an action changed (the dispatch raises its failure).
  void Paint(const calc::Outcome& outcome) override;

  calc::FormHost& host_;
  calc::Calculator calc_;
  calc::FormDispatch dispatch_{calc_, host_, *this};
  bool activated_ = false;  // FormActivate runs at the first activation only
  bool closing_ = false;    // the close operation runs once
};

// The one calculator window.
extern TForm1* Form1;

}  // namespace window
