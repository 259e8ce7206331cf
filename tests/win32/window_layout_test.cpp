// SPDX-License-Identifier: MIT
// The Win32 window in-process under Wine: its real controls, found by
// their control ids, against the expected window (tests/expected/layout.tsv),
// and the behaviours that only a real window shows (all clear, the white
// and silver painting, a settings file that cannot be read at start).
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "arith/failures.h"
#include "calc/calculator.h"
#include "tests/expected/layout.h"
#include "tests/window/fake_host.h"
#include "win32/form_fonts.h"
#include "win32/form_scaling.h"
#include "win32/tform1.h"
#include "platform/wide_text.h"

namespace {

// The Win32 class that stands for each kind of control.
const wchar_t* ClassOf(const std::string& kind) {
  if (kind == "button") return L"Button";
  if (kind == "field") return L"Edit";
  return L"Static";  // picture and label
}

std::string TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return win32::Narrow(text);
}

// The window with its model and a fake host, shown.
class Win32Window {
 public:
  // `mark`: the decimal mark of the regional settings.
  explicit Win32Window(FakeHost& host, char mark = '.') : model_(mark), form_(model_, host) {
    created_ = form_.Create(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    Pump();
  }

  bool created() const { return created_; }
  HWND hwnd() const { return form_.hwnd(); }
  calc::Calculator& model() { return model_; }

  HWND Control(const std::string& name) const { return GetDlgItem(form_.hwnd(), win32::TForm1::ControlId(name)); }
  std::string NameOf(HWND control) const {
    for (const expected::Control& c : expected::Layout().controls)
      if (Control(c.name) == control) return c.name;
    return "(none)";
  }
  std::string Text(const std::string& name) const { return TextOf(Control(name)); }
  std::string Focus() const { return NameOf(GetFocus()); }

  // The messages waiting, through the window's own key handling.
  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (form_.PreTranslate(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  void Click(const std::string& button) {
    SendMessageW(Control(button), BM_CLICK, 0, 0);
    Pump();
  }
  // A left press and release inside a field.
  void ClickField(const std::string& field) {
    const HWND control = Control(field);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pump();
  }
  // Typing into a field: the text changes as the user's edit would change it.
  void Type(const std::string& field, const std::string& text) {
    SetWindowTextW(Control(field), win32::Widen(text).c_str());
    Pump();
  }
  void Tab() {
    MSG msg{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    ASSERT_TRUE(form_.PreTranslate(msg));
  }
  // The background the window paints a field with: s silver, w white.
  std::string Colours() const {
    std::string letters;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
      const HWND field = Control(name);
      const HDC dc = GetDC(field);
      SendMessageW(form_.hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
      const COLORREF colour = GetBkColor(dc);
      ReleaseDC(field, dc);
      letters += colour == RGB(192, 192, 192) ? 's' : colour == RGB(255, 255, 255) ? 'w' : '?';
    }
    return letters;
  }

 private:
  calc::Calculator model_;
  win32::TForm1 form_;
  bool created_ = false;
};

// The scaling rule, from the window's own client width: the factor
// (measured height of "0") / 12 that gives it, 12 when the window is at
// its designed size.
int MeasuredHeight(HWND form) {
  RECT client;
  GetClientRect(form, &client);
  const expected::Window& design = expected::Layout();
  for (int measured = 12; measured < 48; ++measured) {
    if (std::lround(design.client_width * measured / 12.0) == client.right) return measured;
  }
  return 0;
}

int Scaled(int value, int measured) {
  return measured == 12 ? value : static_cast<int>(std::lround(value * measured / 12.0));
}

// A control's rectangle in the window's client area against the expected
// row, by the scaling rule's factor `measured` / 12: every edge scaled, the
// fields' as well.
void ExpectPlacedAsDesigned(HWND form, HWND control, const expected::Control& c, int measured) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, Scaled(c.left, measured));
  EXPECT_EQ(r.top, Scaled(c.top, measured));
  EXPECT_EQ(r.right, Scaled(c.left + c.width, measured));
  EXPECT_EQ(r.bottom, Scaled(c.top + c.height, measured));
}

// A field's inside (within its sunken edge) holds a whole line of digits
// in the font it was given: none is cut off at the bottom.
void ExpectDigitsFitIn(HWND field) {
  const HDC dc = GetDC(field);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
  SIZE digits{};
  GetTextExtentPoint32W(dc, L"0123456789", 10, &digits);
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  RECT inside;
  GetClientRect(field, &inside);
  EXPECT_GE(inside.bottom, digits.cy) << "a line of digits is " << digits.cy << " px high";
}

// The character height of the font a control was given.
int FontHeightOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return std::abs(font.lfHeight);
}

// The scaling rule's measure at `dpi`: the line height of "0" in the
// window font made for that density.
int MeasuredAt(int dpi) {
  const HDC screen = GetDC(nullptr);
  const HFONT font = win32::CreateFace(win32::ChooseFace(screen), win32::FormScaling::WindowFontHeight(dpi), false);
  const int measured = win32::LineHeightOfZero(screen, font);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return measured;
}

class Win32WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(window_.created()); }

  FakeHost host_;
  Win32Window window_{host_};
};

TEST_F(Win32WindowTest, EveryControlMatchesTheExpectedTable) {
  const int measured = MeasuredHeight(window_.hwnd());
  ASSERT_NE(measured, 0);
  std::printf("(the window font measures %d for \"0\")\n", measured);
  for (const expected::Control& c : expected::Layout().controls) {
    SCOPED_TRACE(c.name);
    const HWND control = window_.Control(c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), window_.hwnd());
    wchar_t class_name[32] = {};
    GetClassNameW(control, class_name, 32);
    EXPECT_EQ(lstrcmpiW(class_name, ClassOf(c.kind)), 0) << win32::Narrow(class_name);
    ExpectPlacedAsDesigned(window_.hwnd(), control, c, measured);
    if (c.kind == "field") ExpectDigitsFitIn(control);
    EXPECT_EQ(TextOf(control), c.caption);
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0, c.tab_order >= 0);
  }
}

TEST_F(Win32WindowTest, TheWindowHasTheExpectedCaptionSizeAndPlace) {
  const expected::Window& design = expected::Layout();
  EXPECT_EQ(TextOf(window_.hwnd()), design.caption);
  const int measured = MeasuredHeight(window_.hwnd());
  RECT client;
  GetClientRect(window_.hwnd(), &client);
  EXPECT_EQ(client.bottom, Scaled(design.client_height, measured));
  RECT outer;
  GetWindowRect(window_.hwnd(), &outer);
  EXPECT_EQ(outer.left, design.left);
  EXPECT_EQ(outer.top, design.top);
  // Exactly the designed controls, no more.
  int children = 0;
  for (HWND child = GetWindow(window_.hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    ++children;
  EXPECT_EQ(static_cast<std::size_t>(children), design.controls.size());
}

// Moved to a monitor of another scale (WM_DPICHANGED, with the density
// and the system's suggested rectangle), the window lays the form out
// again by the same rule at the new density: each control of the expected
// table (the fields' height with their font, so that their digits show
// whole), the client size and every font; the corner goes where the system
// suggests. Back at 96 everything is as it was at the start.
TEST_F(Win32WindowTest, AMonitorOfAnotherScaleLaysTheFormOutAgain) {
  const HWND form = window_.hwnd();
  const expected::Window& design = expected::Layout();
  const int atStart = MeasuredHeight(form);
  ASSERT_EQ(atStart, MeasuredAt(96)) << "the tests run at 96 dpi";
  std::map<std::string, int> fontsAtStart;
  for (const expected::Control& c : design.controls) fontsAtStart[c.name] = FontHeightOf(window_.Control(c.name));
  struct Case {
    int dpi;
    POINT corner;
  };
  for (const Case& move : {Case{144, {400, 120}}, Case{120, {10, 30}}, Case{192, {250, 0}}, Case{96, {207, 142}}}) {
    SCOPED_TRACE("at " + std::to_string(move.dpi) + " dpi");
    RECT suggested{move.corner.x, move.corner.y, move.corner.x + 700, move.corner.y + 500};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(move.dpi, move.dpi), reinterpret_cast<LPARAM>(&suggested));
    window_.Pump();
    const int measured = MeasuredAt(move.dpi);
    if (move.dpi > 96) {
      EXPECT_GT(measured, atStart);
    }
    EXPECT_EQ(MeasuredHeight(form), measured) << "the client width";
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.bottom, Scaled(design.client_height, measured));
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, move.corner.x);
    EXPECT_EQ(outer.top, move.corner.y);
    const win32::FormScaling scaling(move.dpi, measured);
    for (const expected::Control& c : design.controls) {
      SCOPED_TRACE(c.name);
      const HWND control = window_.Control(c.name);
      ExpectPlacedAsDesigned(form, control, c, measured);
      if (c.kind == "field") ExpectDigitsFitIn(control);
      // (The table gives a font for each kind that shows text.)
      const bool showsText = std::any_of(design.fonts.begin(), design.fonts.end(),
                                         [&](const auto& font) { return font.first == c.kind; });
      if (showsText) {
        EXPECT_EQ(FontHeightOf(control), move.dpi == 96 ? fontsAtStart[c.name]
                                                        : scaling.FontHeight(design.FontOf(c.kind).height));
      }
      EXPECT_TRUE(IsWindowVisible(control));
    }
  }
  // The model goes on as before.
  window_.Type("Edit2", "76");
  window_.Type("Edit3", "25");
  window_.Type("Edit4", "3000");
  window_.Click("Button1");
  EXPECT_EQ(window_.Text("Edit1"), "318.23");
}

TEST_F(Win32WindowTest, TabWalksTheExpectedOrderAndWraps) {
  const std::vector<std::string> order = expected::Layout().TabOrder();
  EXPECT_EQ(window_.Focus(), order.front()) << "the first activation puts the caret into Edit1";
  SetFocus(window_.Control(order.front()));
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < order.size(); ++i) {
    visited.push_back(window_.Focus());
    window_.Tab();
  }
  EXPECT_EQ(visited, order);
  EXPECT_EQ(window_.Focus(), order.front());
}

// The compute button paints its field white and the others silver; all
// clear empties everything, paints every field silver and puts the focus
// into Edit1.
TEST_F(Win32WindowTest, ComputePaintsWhiteAndAllClearEmptiesEverything) {
  EXPECT_EQ(window_.Colours(), "ssss");
  window_.Type("Edit2", "76");
  window_.Type("Edit3", "25");
  window_.Type("Edit4", "3000");
  window_.Click("Button1");
  EXPECT_EQ(window_.Text("Edit1"), "318.23");
  EXPECT_EQ(window_.Colours(), "wsss");
  window_.Click("Button4");
  EXPECT_EQ(window_.Text("Edit4"), "3000.04");
  EXPECT_EQ(window_.Colours(), "sssw");
  window_.ClickField("Edit3");
  EXPECT_EQ(window_.Text("Edit3"), "");
  EXPECT_EQ(window_.Colours(), "ssss");
  window_.Click("Button9");
  for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) EXPECT_EQ(window_.Text(field), "") << field;
  EXPECT_EQ(window_.Colours(), "ssss");
  EXPECT_EQ(window_.Focus(), "Edit1");
  window_.Click("Button15");
  EXPECT_EQ(window_.Text("Edit1"), "5") << "the keypad types into Edit1 after all clear";
}

// A fault leaves every field silver and the target's text as it was, and
// goes to the fault box.
TEST_F(Win32WindowTest, AFaultPaintsEveryFieldSilverAndIsReported) {
  window_.Type("Edit1", "318.23");
  window_.Type("Edit2", "76");
  window_.Type("Edit3", "25");
  window_.Click("Button4");
  const std::string before = window_.Text("Edit4");
  ASSERT_EQ(window_.Colours(), "sssw");
  window_.Type("Edit3", "0");
  window_.Click("Button4");  // film length over a thickness of 0
  ASSERT_EQ(host_.faults.size(), 1u);
  EXPECT_TRUE(Holds<arith::EZeroDivide>(host_.faults[0].failure));
  EXPECT_EQ(window_.Colours(), "ssss");
  EXPECT_EQ(window_.Text("Edit4"), before);
}

// A settings file that cannot be read at start: the fault box, and the
// window still opens with a working keypad.
TEST(Win32WindowStart, AnUnreadableSettingsFileIsReportedAndTheKeypadWorks) {
  FakeHost host;
  host.restore_throws = true;
  Win32Window window(host);
  ASSERT_TRUE(window.created());
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(window.model().fieldno, 1);
  window.Click("Button11");
  EXPECT_EQ(window.Text("Edit1"), "7");
}

// What a screen reader hears for control `name` of `window`.
std::wstring AccessibleNameOf(const Win32Window& window, const char* name) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window.Control(name), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))))
    return L"<no object>";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  std::wstring read = L"<no name>";
  if (SUCCEEDED(object->get_accName(self, &text)) && text != nullptr) read.assign(text, SysStringLen(text));
  SysFreeString(text);
  object->Release();
  return read;
}

// With a comma for the decimal mark 「・」 types the comma, and the result
// is rollcalc's under de_DE (rollcalc 1 76 2,5 3000: 123,8); a screen
// reader calls the key by the comma it types.
TEST(Win32WindowStart, TheDecimalKeyTypesTheMarkOfTheRegionalSettings) {
  FakeHost host;
  Win32Window window(host, ',');
  ASSERT_TRUE(window.created());
  window.Type("Edit2", "76");
  window.Type("Edit4", "3000");
  window.ClickField("Edit3");
  for (const char* key : {"Button18", "Button21", "Button15"}) window.Click(key);
  EXPECT_EQ(window.Text("Edit3"), "2,5");
  window.Click("Button1");
  EXPECT_EQ(window.Text("Edit1"), "123,8");
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  EXPECT_EQ(AccessibleNameOf(window, "Button21"), L",");
  EXPECT_EQ(AccessibleNameOf(window, "Button20"), L"0");
  CoUninitialize();
}

TEST(Win32WindowStart, RestoresTheSavedPosition) {
  FakeHost host;
  host.position = {300, 50};
  Win32Window window(host);
  ASSERT_TRUE(window.created());
  RECT outer;
  GetWindowRect(window.hwnd(), &outer);
  EXPECT_EQ(outer.left, 300);
  EXPECT_EQ(outer.top, 50);
}

}  // namespace
