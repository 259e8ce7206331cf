// SPDX-License-Identifier: MIT
#include "win32/tform1.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "calc/fault_guard.h"
#include "calc/form_start.h"
#include "calc/version_text.h"
#include "win32/accessible_control.h"
#include "win32/form_fonts.h"
#include "win32/form_scaling.h"
#include "win32/monitor_rectangles.h"
#include "platform/wide_text.h"

namespace win32 {
namespace {

namespace form = calc::form;

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr int kFirstControlId = 100;
constexpr COLORREF Colour(form::Rgb c) {
  return RGB(static_cast<BYTE>(c.red), static_cast<BYTE>(c.green), static_cast<BYTE>(c.blue));
}
constexpr COLORREF kSilver = Colour(form::kSilver);
constexpr COLORREF kWhite = Colour(form::kWhite);
constexpr COLORREF kBlack = Colour(form::kBlack);
// A thin fixed frame with the system menu, minimise, maximise and close.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool IsButton(HWND control) {
  wchar_t name[16] = {};
  GetClassNameW(control, name, 16);
  return lstrcmpiW(name, L"Button") == 0;
}

// A function of user32 that only later systems have (Windows 10 version
// 1607 and later: a window's own density), found at run time so that the
// program still starts where it is missing; nullptr there.
template <class Function>
Function LaterUser32Function(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The density of the monitor `window` stands on; 0 where the system does
// not tell it per window.
int DensityOf(HWND window) {
  static const auto getDpiForWindow = LaterUser32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  return getDpiForWindow == nullptr ? 0 : static_cast<int>(getDpiForWindow(window));
}

// The outer size of the window whose client area is `width` × `height` at
// `dpi`: the frame as the system draws it at that density, where it says.
SIZE OuterSize(int width, int height, int dpi) {
  static const auto adjustForDpi =
      LaterUser32Function<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, width, height};
  if (adjustForDpi == nullptr || !adjustForDpi(&frame, kFormStyle, FALSE, 0, static_cast<UINT>(dpi)))
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

int TForm1::ControlId(std::string_view name) {
  const form::Control* control = form::ControlNamed(name);
  return control == nullptr ? 0 : kFirstControlId + static_cast<int>(control - form::kControls.data());
}

TForm1::TForm1(calc::Calculator& model, calc::FormHost& host) : model_(model), host_(host) {}

TForm1::~TForm1() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  // The class goes with its window (whose background brush is freed here),
  // so that a later window of the same process registers it afresh.
  if (instance_ != nullptr) UnregisterClassW(kFormClass, instance_);
  for (HFONT font : fonts_)
    if (font != nullptr) DeleteObject(font);
  if (silver_ != nullptr) DeleteObject(silver_);
  if (white_ != nullptr) DeleteObject(white_);
}

template <class Handler>
void TForm1::Guarded(Handler&& handler) noexcept {
  calc::RunGuarded(host_, std::forward<Handler>(handler));
}

bool TForm1::Create(HINSTANCE instance, int showCommand, HWND owner) {
  silver_ = CreateSolidBrush(kSilver);
  white_ = CreateSolidBrush(kWhite);
  icons_ = LoadEmblemIcons(instance);
  if (!RegisterWindowClass(instance, kFormClass, FormProc, icons_, silver_)) return false;
  instance_ = instance;

  // The scaling rule at the screen's density; the monitor the window opens
  // on may have another (below).
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const FormScaling scaling = ScaleFor(dpi);
  const SIZE outer = OuterSize(scaling.ClientWidth(), scaling.ClientHeight(), dpi);
  const std::wstring caption = Widen(calc::kFormCaption);
  hwnd_ = CreateWindowExW(0, kFormClass, caption.c_str(), kFormStyle, form::kDesignedLeft, form::kDesignedTop,
                          outer.cx, outer.cy, owner, nullptr, instance, this);
  if (hwnd_ == nullptr) return false;
  PlaceControls(scaling);
  FormCreate();
  if (const int own = DensityOf(hwnd_); own != 0 && own != dpi_) LayOutAgain(own, nullptr);
  RememberPosition();
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
  return true;
}

FormScaling TForm1::ScaleFor(int dpi) {
  // The window font at the density, measured.
  HDC screen = GetDC(nullptr);
  const FontFace face = ChooseFace(screen);
  const HFONT windowFont = CreateFace(face, FormScaling::WindowFontHeight(dpi), false);
  const int measured = LineHeightOfZero(screen, windowFont);
  DeleteObject(windowFont);
  ReleaseDC(nullptr, screen);
  const FormScaling scaling(dpi, measured);
  for (form::ControlKind kind : form::kControlKinds) {
    const form::Font design = form::FontOf(kind);
    fonts_[static_cast<std::size_t>(kind)] = CreateFace(face, scaling.FontHeight(design.height), design.bold);
  }
  dpi_ = dpi;
  return scaling;
}

void TForm1::PlaceControls(const FormScaling& scaling) {
  for (const form::Control& c : form::kControls) {
    const std::size_t i = static_cast<std::size_t>(&c - form::kControls.data());
    const ControlRect r = scaling.Place(c);
    SetWindowPos(controls_[i], nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[static_cast<std::size_t>(c.kind)]), TRUE);
  }
  // The client area to the scaled size, whatever frame the system draws.
  RECT client;
  GetClientRect(hwnd_, &client);
  const int dw = scaling.ClientWidth() - client.right, dh = scaling.ClientHeight() - client.bottom;
  if (dw != 0 || dh != 0) {
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + dw, outer.bottom - outer.top + dh,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The same description and rule as at the start, at the new density: each
// control's place and font, the window's size; the old fonts go once no
// control holds them.
void TForm1::LayOutAgain(int dpi, const POINT* corner) {
  const auto previous = fonts_;
  const FormScaling scaling = ScaleFor(dpi);
  const SIZE outer = OuterSize(scaling.ClientWidth(), scaling.ClientHeight(), dpi);
  RECT now;
  GetWindowRect(hwnd_, &now);
  const POINT at = corner != nullptr ? *corner : POINT{now.left, now.top};
  SetWindowPos(hwnd_, nullptr, at.x, at.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControls(scaling);
  for (HFONT font : previous)
    if (font != nullptr) DeleteObject(font);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void TForm1::BuildControls(HINSTANCE instance) {
  for (const form::Control& c : form::kControls) {
    const std::size_t i = static_cast<std::size_t>(&c - form::kControls.data());
    const std::wstring caption = Widen(c.caption);
    const int left = c.rect.left, top = c.rect.top, width = c.rect.width, height = c.rect.height;
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i));
    const DWORD child = WS_CHILD | WS_VISIBLE;
    HWND control = nullptr;
    switch (c.kind) {
      case form::ControlKind::Picture:
        control = CreateWindowExW(0, L"STATIC", L"", child | SS_OWNERDRAW, left, top, width, height, hwnd_,
                                  id, instance, nullptr);
        break;
      case form::ControlKind::Label:
        control = CreateWindowExW(0, L"STATIC", caption.c_str(), child | SS_LEFT | SS_NOPREFIX, left, top,
                                  width, height, hwnd_, id, instance, nullptr);
        break;
      case form::ControlKind::Button:
        control = CreateWindowExW(0, L"BUTTON", caption.c_str(), child | WS_TABSTOP | BS_PUSHBUTTON, left, top,
                                  width, height, hwnd_, id, instance, nullptr);
        break;
      case form::ControlKind::Field:
        control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", child | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
                                  left, top, width, height, hwnd_, id, instance, nullptr);
        fields_[static_cast<std::size_t>(c.action.field)] = control;
        break;
    }
    controls_[i] = control;  // before the field's subclass: FieldProc finds its control here
    if (c.kind == form::ControlKind::Field) {
      // The field's click and key press are the model's: a subclass sees
      // them before the control does.
      SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      editProc_ = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::FieldProc)));
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[static_cast<std::size_t>(c.kind)]), FALSE);
    GiveAccessibleName(control, c, model_.DecimalMark());
    if (c.tab_order != form::kNoTabStop) tabOrder_[static_cast<std::size_t>(c.tab_order)] = control;
  }
}

LRESULT CALLBACK TForm1::FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return form->OnMessage(message, wParam, lParam);
}

LRESULT CALLBACK TForm1::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(field, GWLP_USERDATA));
  return form->OnFieldMessage(*form->ControlOf(field), field, message, wParam, lParam);
}

const form::Control* TForm1::ControlOf(HWND control) const {
  const auto at = std::find(controls_.begin(), controls_.end(), control);
  return at == controls_.end() ? nullptr : &form::kControls[static_cast<std::size_t>(at - controls_.begin())];
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      BuildControls(reinterpret_cast<CREATESTRUCTW*>(lParam)->hInstance);
      return 0;
    case WM_COMMAND: {
      const int index = LOWORD(wParam) - kFirstControlId;
      if (index < 0 || index >= form::kControlCount) break;
      const form::Control& control = form::kControls[static_cast<std::size_t>(index)];
      if (HIWORD(wParam) == BN_CLICKED && control.kind == form::ControlKind::Button) dispatch_.Click(control);
      // Every change of a field's text: the user's own edits (typing,
      // pasting, deleting); the window's painting of the model's own text
      // comes back unchanged and changes nothing.
      if (HIWORD(wParam) == EN_CHANGE && control.kind == form::ControlKind::Field) {
        const HWND field = reinterpret_cast<HWND>(lParam);
        Guarded([&] { model_.SetText(control.action.field, Narrow(TextOf(field))); });
      }
      return 0;
    }
    case WM_CTLCOLOREDIT: {
      const int k = FieldNumber(reinterpret_cast<HWND>(lParam));
      if (k == 0) break;
      const bool white = model_.Colour(k) == calc::FieldColour::clWhite;
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, white ? kWhite : kSilver);
      return reinterpret_cast<LRESULT>(white ? white_ : silver_);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, kBlack);
      SetBkColor(dc, kSilver);
      return reinterpret_cast<LRESULT>(silver_);
    }
    case WM_DRAWITEM: {
      // pic: the emblem at its natural size in the top-left corner.
      const auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      FillRect(item->hDC, &item->rcItem, silver_);
      if (icons_.icon != nullptr) DrawIconEx(item->hDC, 0, 0, icons_.icon, 32, 32, 0, nullptr, DI_NORMAL);
      return TRUE;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd_, focus)) savedFocus_ = focus;
      } else if (!activated_) {
        // The first activation: the caret into Edit1, then OnActivate.
        activated_ = true;
        SetFocus(fields_[1]);
        dispatch_.Activate();
      } else {
        SetFocus(savedFocus_ != nullptr ? savedFocus_ : fields_[1]);
      }
      return 0;
    case WM_WINDOWPOSCHANGED:
      RememberPosition();
      break;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale (or the scale changed): the
      // system's suggested place for the corner, the form's own size.
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      const POINT corner{suggested->left, suggested->top};
      LayOutAgain(HIWORD(wParam), &corner);
      return 0;
    }
    case WM_SYSCOMMAND:
      // Minimising minimises the owner, which carries the taskbar entry and
      // hides this window with it.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        if (const HWND owner = GetWindow(hwnd_, GW_OWNER)) {
          SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
          return 0;
        }
      }
      break;
    case WM_CLOSE:  // the close box, Alt+F4, the system menu; the taskbar's close item through the owner
      RequestClose();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // Logging off ends the program at once, without FormClose.
      if (wParam) ExitProcess(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT TForm1::OnFieldMessage(const form::Control& control, HWND field, UINT message, WPARAM wParam,
                               LPARAM lParam) {
  const auto k = static_cast<std::size_t>(control.action.field);
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_[k] = true;
      break;
    case WM_LBUTTONUP: {
      const LRESULT result = CallWindowProcW(editProc_, field, message, wParam, lParam);
      RECT client;
      GetClientRect(field, &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (std::exchange(pressed_[k], false) && PtInRect(&client, at)) dispatch_.Click(control);
      return result;
    }
    case WM_CHAR:
      // OnKeyPress: Enter moves along the ring; the field then takes the
      // character as it takes any.
      dispatch_.KeyPress(control, static_cast<char32_t>(wParam));
      break;
    default:
      break;
  }
  return CallWindowProcW(editProc_, field, message, wParam, lParam);
}

// The keypad's target first, then the saved position (calc::StartForm).
void TForm1::FormCreate() {
  Guarded([&] {
    RECT r;
    GetWindowRect(hwnd_, &r);
    const calc::ScreenRect designed{r.left, r.top, r.right - r.left, r.bottom - r.top};
    const std::optional<calc::ScreenPoint> saved = calc::StartForm(model_, host_, designed, MonitorRectangles());
    if (saved) SetWindowPos(hwnd_, nullptr, saved->left, saved->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
}

void TForm1::RequestClose() {
  if (closing_) return;  // the program is ending already
  closing_ = true;
  Guarded([&] { host_.SavePosition(corner_.x, corner_.y); });
  PostQuitMessage(0);
}

void TForm1::Paint(const calc::Outcome& outcome) {
  for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) {
    const HWND field = fields_[static_cast<std::size_t>(k)];
    if (outcome.TextChanged(k)) {
      const std::wstring text = Widen(model_.Text(k));
      SetWindowTextW(field, text.c_str());
      // The caret after the last character, as typing leaves it.
      SendMessageW(field, EM_SETSEL, text.size(), text.size());
    }
    if (outcome.colours || outcome.TextChanged(k)) InvalidateRect(field, nullptr, TRUE);
  }
  if (outcome.focus != 0) FocusField(outcome.focus);
}

int TForm1::FieldNumber(HWND control) const {
  for (int k = 1; k <= calc::Calculator::kFieldCount; ++k)
    if (fields_[static_cast<std::size_t>(k)] == control) return k;
  return 0;
}

// Focus that reaches a field other than by a click selects its whole text.
void TForm1::FocusField(int k) {
  const HWND field = fields_[static_cast<std::size_t>(k)];
  SetFocus(field);
  SendMessageW(field, EM_SETSEL, 0, -1);
}

void TForm1::MoveFocus(HWND from, int step) {
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
  const int n = static_cast<int>(tabOrder_.size());
  const int i = at == tabOrder_.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - tabOrder_.begin());
  const HWND next = tabOrder_[static_cast<std::size_t>(((i + step) % n + n) % n)];
  const int k = FieldNumber(next);
  if (k != 0) FocusField(k);
  else SetFocus(next);
}

bool TForm1::PreTranslate(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || hwnd_ == nullptr || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)))
    return false;
  const bool ctrlOrAlt = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
  if (msg.wParam == VK_TAB && !ctrlOrAlt) {
    MoveFocus(GetFocus(), GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
    return true;
  }
  if (!IsButton(msg.hwnd)) return false;
  switch (msg.wParam) {
    case VK_LEFT:
    case VK_UP:
      MoveFocus(msg.hwnd, -1);
      return true;
    case VK_RIGHT:
    case VK_DOWN:
      MoveFocus(msg.hwnd, 1);
      return true;
    case VK_RETURN:  // Enter presses the button that has the focus
      SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
      return true;
    default:
      return false;
  }
}

// The outer top-left corner as the window system last reported it; a
// minimised window keeps the position it had before.
void TForm1::RememberPosition() {
  if (hwnd_ == nullptr || IsIconic(hwnd_)) return;
  RECT r;
  if (GetWindowRect(hwnd_, &r)) corner_ = {r.left, r.top};
}

}  // namespace win32
