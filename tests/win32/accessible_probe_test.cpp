// SPDX-License-Identifier: MIT
// What an assistive tool reads of tavoline32.exe from another process, as
// a screen reader does (AccessibleObjectFromWindow, then the name, the
// description and the role of each control). Usage: accessible_probe_test
// PATH-OF-tavoline32.exe; the program runs from a copy in a folder of its
// own, so that its settings file stays there.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>

#include "calc/form_description.h"
#include "calc/version_text.h"
#include "win32/tform1.h"
#include "platform/wide_text.h"
#include "tests/expected/layout.h"

namespace {

std::wstring g_program;  // the program under test, as given

// A Unix path (as the build names the program) on Wine's drive of the root.
std::wstring WindowsPath(std::wstring path) {
  if (!path.empty() && path.front() == L'/') path = L"Z:" + path;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

// The role a screen reader announces for each kind of control.
LONG RoleOf(calc::form::ControlKind kind) {
  switch (kind) {
    case calc::form::ControlKind::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case calc::form::ControlKind::Field:
      return ROLE_SYSTEM_TEXT;
    case calc::form::ControlKind::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case calc::form::ControlKind::Picture:
      return ROLE_SYSTEM_GRAPHIC;
  }
  return 0;
}

std::string Read(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (FAILED((object->*get)(self, &text)) || text == nullptr) return "<no answer>";
  const std::string utf8 = win32::Narrow(std::wstring_view(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

class AccessibleProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(g_program.empty()) << "usage: accessible_probe_test PATH-OF-tavoline32.exe";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"tavoline32-probe-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    exe_ = folder_ + L"\\tavoline32.exe";
    ASSERT_TRUE(CopyFileW(WindowsPath(g_program).c_str(), exe_.c_str(), FALSE)) << GetLastError();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + exe_ + L"\"";
    ASSERT_TRUE(CreateProcessW(exe_.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                               &startup, &process_));
    const std::wstring caption = win32::Widen(calc::kFormCaption);
    // Shown: its controls exist.
    for (int i = 0; i < 300; ++i) {
      form_ = FindWindowW(L"TForm1", caption.c_str());
      if (form_ != nullptr && IsWindowVisible(form_)) break;
      Sleep(50);
    }
    ASSERT_TRUE(form_ != nullptr && IsWindowVisible(form_)) << "the window did not open";
  }

  void TearDown() override {
    if (form_ != nullptr) PostMessageW(form_, WM_CLOSE, 0, 0);
    if (process_.hProcess != nullptr) {
      if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
      DWORD code = 1;
      GetExitCodeProcess(process_.hProcess, &code);
      EXPECT_EQ(code, 0u);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    DeleteFileW((folder_ + L"\\tavoline32.ini").c_str());
    DeleteFileW(exe_.c_str());
    RemoveDirectoryW(folder_.c_str());
    CoUninitialize();
  }

  std::wstring folder_;
  std::wstring exe_;
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

TEST_F(AccessibleProbe, EveryControlHasTheFormsNameDescriptionAndItsRole) {
  for (const calc::form::Control& c : calc::form::kControls) {
    SCOPED_TRACE(std::string(c.name));
    const HWND control = GetDlgItem(form_, win32::TForm1::ControlId(c.name));
    ASSERT_NE(control, nullptr);
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(Read(object, &IAccessible::get_accName), calc::form::AccessibleNameOf(c));
    EXPECT_EQ(Read(object, &IAccessible::get_accDescription), c.accessible_description);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    EXPECT_EQ(object->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, RoleOf(c.kind));
    object->Release();
  }
}

// The fields are no longer named after the heading created before them
// (the system's default for an edit control), but after the quantity of
// their row: the caption of the button before them in the expected table.
TEST_F(AccessibleProbe, FieldsAreNamedAfterTheirQuantity) {
  const expected::Window& layout = expected::Layout();
  for (const expected::Control& field : layout.controls) {
    if (field.kind != "field") continue;
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(GetDlgItem(form_, win32::TForm1::ControlId(field.name)),
                                         static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(Read(object, &IAccessible::get_accName), layout.NameByDesign(field)) << field.name;
    object->Release();
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) g_program = argv[1];
  return RUN_ALL_TESTS();
}
