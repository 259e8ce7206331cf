// SPDX-License-Identifier: MIT
// The calculator window as Win32 controls over the calculator model: built
// from the form description (calc/form_description.h), each control's
// events dispatched by the action the description names, and each action's
// outcome painted. The window keeps no calculator state of its own.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "calc/calculator.h"
#include "calc/form_description.h"
#include "calc/form_dispatch.h"
#include "calc/form_host.h"
#include "win32/form_scaling.h"
#include "win32/window_class.h"

namespace win32 {

class TForm1 : private calc::FormWindow {
 public:
  TForm1(calc::Calculator& model, calc::FormHost& host);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1() override;

  // Builds the window hidden, runs FormCreate (the saved position, the
  // keypad's target) and shows it as `showCommand` asks. `owner` (the
  // application window) carries its taskbar entry and is minimised in its
  // place. False when the system could not create it.
  bool Create(HINSTANCE instance, int showCommand, HWND owner = nullptr);
  HWND hwnd() const { return hwnd_; }
  // The control id of the control of the form description named `name`
  // (0 when there is none): how tests and tools find a control.
  static int ControlId(std::string_view name);

  // The window's own keys, looked at before a message is dispatched: Tab
  // and Shift+Tab along the tab order, the arrow keys and Enter on buttons.
  // True when the message was taken.
  bool PreTranslate(const MSG& msg);

 private:
  static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnFieldMessage(const calc::form::Control& control, HWND field, UINT message, WPARAM wParam,
                         LPARAM lParam);
  // The control of the form description that `control` is; nullptr for none.
  const calc::form::Control* ControlOf(HWND control) const;

  // Runs a handler; a failure that leaves it goes to the fault box.
  template <class Handler>
  void Guarded(Handler&& handler) noexcept;

  void BuildControls(HINSTANCE instance);
  // The scaling rule at `dpi`, with the controls' fonts made anew for it
  // (the caller frees the ones they had once no control uses them).
  FormScaling ScaleFor(int dpi);
  // Every control's place and font, and the window's size, by `scaling`.
  void PlaceControls(const FormScaling& scaling);
  // The form laid out again for a monitor of density `dpi`; the window's
  // outer top-left corner moves to `corner` when one is given.
  void LayOutAgain(int dpi, const POINT* corner);
  void FormCreate();
  void RequestClose() override;
  // Paints what an action changed (the dispatch raises its failure).
  void Paint(const calc::Outcome& outcome) override;
  int FieldNumber(HWND control) const;
  void FocusField(int k);
  void MoveFocus(HWND from, int step);
  void RememberPosition();

  calc::Calculator& model_;
  calc::FormHost& host_;
  calc::FormDispatch dispatch_{model_, host_, *this};
  HWND hwnd_ = nullptr;
  HINSTANCE instance_ = nullptr;  // where the window class is registered
  int dpi_ = 96;                  // the density the form is laid out for
  std::array<HWND, calc::form::kControlCount> controls_{};  // in the description's order
  std::array<HWND, calc::form::kFieldControls + 1> fields_{};  // field k at k
  std::array<HWND, calc::form::kTabStopCount> tabOrder_{};
  std::array<HFONT, calc::form::kControlKindCount> fonts_{};  // by ControlKind
  HBRUSH silver_ = nullptr;
  HBRUSH white_ = nullptr;
  EmblemIcons icons_;
  WNDPROC editProc_ = nullptr;
  HWND savedFocus_ = nullptr;
  POINT corner_{calc::form::kDesignedLeft, calc::form::kDesignedTop};  // the outer top-left corner, as last reported
  bool activated_ = false;
  bool closing_ = false;
  std::array<bool, calc::form::kFieldControls + 1> pressed_{};  // field k at k
};

}  // namespace win32
