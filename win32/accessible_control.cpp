// SPDX-License-Identifier: MIT
#include "win32/accessible_control.h"

#include <oleacc.h>

#include <cstdint>
#include <new>
#include <string>

#include "platform/wide_text.h"

namespace win32 {
namespace {

namespace form = calc::form;

// The length goes along explicitly, so the text needs no terminator. The BSTR belongs to whoever
// receives it; null means the allocation failed, while an empty text still gives a non-null, empty
// BSTR.
BSTR Copy(std::string_view utf8) {
  const std::wstring text = Widen(utf8);
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// An accessible call names its target by a VARIANT: the integer CHILDID_SELF is the control
// itself. Any other type or number is a child, which the callers leave to the system's object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The roles that the form says itself, as Windows' own objects give them
// for these classes (Wine's call buttons and statics a mere client area),
// and a graphic for the owner-drawn picture; 0: the system object's role
// (text, for a field).
LONG RoleOf(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case form::ControlKind::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case form::ControlKind::Picture:
      return ROLE_SYSTEM_GRAPHIC;
    case form::ControlKind::Field:
      // A field leaves the switch for the 0 below, which get_accRole takes as "ask the system's
      // object".
      break;
  }
  return 0;
}

// COM objects are freed by their own Release, never through a pointer to
// the interface, which has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// The system's object for a control, with the form's name, description and
// (but for fields) role; every other question goes to the system's object.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to `inner` without an AddRef; the last Release gives it
  // back. `control` is kept by reference, so the description must outlive this object, which a
  // client may hold for longer than the window lives.
  NamedAccessible(IAccessible* inner, const form::Control& control, char decimal_mark)
      : inner_(inner), control_(control), decimal_mark_(decimal_mark) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out == nullptr) return E_POINTER;
    // These three must answer with this object: handed on to the inner one, they would give the
    // client an object without the form's names. IAccessible derives from the other two, so one
    // pointer serves all.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The system object's other interfaces (the window it stands for, the
    // enumeration of children) answer as they are.
    return inner_->QueryInterface(riid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // Decide on the returned count, not on the field: once the count is lowered, another thread's
    // Release may already have deleted the object.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      inner_->Release();
      delete this;
    }
    return static_cast<ULONG>(left);
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
    return inner_->GetTypeInfo(index, lcid, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                          DISPID* ids) override {
    return inner_->GetIDsOfNames(riid, names, count, lcid, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
    return inner_->Invoke(id, riid, lcid, flags, params, result, exception, argument);
  }

  // IAccessible: the form's own answers
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // A child's question is passed on before the null check, so the system's object judges its own
    // arguments.
    if (!IsSelf(child)) return inner_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = Copy(form::AccessibleName(control_, decimal_mark_));
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child)) return inner_->get_accDescription(child, description);
    if (description == nullptr) return E_POINTER;
    *description = Copy(control_.accessible_description);
    return *description != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // Two cases go to the system's object: a child, and a kind for which RoleOf gives 0.
    const LONG own = RoleOf(control_.kind);
    if (!IsSelf(child) || own == 0) return inner_->get_accRole(child, role);
    if (role == nullptr) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = own;
    return S_OK;
  }

  // IAccessible: the system object's answers
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return inner_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return inner_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return inner_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return inner_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return inner_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return inner_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return inner_->get_accSelection(children); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return inner_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return inner_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return inner_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
  // A name set here reaches the system's object only; get_accName for the control itself still
  // answers from the form's description.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return inner_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return inner_->put_accValue(child, value);
  }

 private:
  // Private, so that Release alone can end the object; a local variable or an outside delete does
  // not compile.
  ~NamedAccessible() = default;

  // An owned reference, released by hand in Release because the destructor does nothing.
  IAccessible* inner_;
  const form::Control& control_;
  const char decimal_mark_;
  // Starts at 1 for the creator, AnswerClientObject, which drops it once the result is made.
  LONG references_ = 1;
};
#pragma GCC diagnostic pop

// Wraps the system's client object in a NamedAccessible and packs it as the reply to WM_GETOBJECT.
// A 0 means no object could be made, and the caller then falls back to the control's former
// procedure.
LRESULT AnswerClientObject(HWND control, WPARAM wParam, const form::Control& description, char decimal_mark) {
  IAccessible* inner = nullptr;
  if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&inner))))
    return 0;
  // Without nothrow, a failed allocation would throw out through the window procedure. On null
  // nobody has taken over `inner`, so it is released here.
  auto* named = new (std::nothrow) NamedAccessible(inner, description, decimal_mark);
  if (named == nullptr) {
    inner->Release();
    return 0;
  }
  const LRESULT result = LresultFromObject(IID_IAccessible, wParam, named);
  named->Release();  // LresultFromObject holds its own reference
  return result;
}

// Where a control keeps what its subclass needs.
constexpr wchar_t kDescriptionProperty[] = L"tavoline32.accessible";
// The window procedure that AccessibleProc replaced, to which it passes messages on.
constexpr wchar_t kProcedureProperty[] = L"tavoline32.accessible.proc";
constexpr wchar_t kDecimalMarkProperty[] = L"tavoline32.accessible.mark";

// Stands in front of the control's own procedure: it answers the request for the client object
// itself, undoes the subclassing at the window's end and passes everything else on.
LRESULT CALLBACK AccessibleProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* description = static_cast<const form::Control*>(GetPropW(control, kDescriptionProperty));
  // Read before the properties are removed below, since the final call still needs it during
  // WM_NCDESTROY.
  const auto previous = reinterpret_cast<WNDPROC>(GetPropW(control, kProcedureProperty));
  // OBJID_CLIENT is -4 as a 32-bit number. In 64 bits lParam may hold it as 0x00000000FFFFFFFC, so
  // it is cut to a LONG before comparing.
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && description != nullptr) {
    const auto mark = static_cast<char>(reinterpret_cast<std::uintptr_t>(GetPropW(control, kDecimalMarkProperty)));
    const LRESULT result = AnswerClientObject(control, wParam, *description, mark);
    // LresultFromObject gives a positive value on success and a negative error code on failure;
    // with 0 or less the former procedure answers instead.
    if (result > 0) return result;
  }
  // The last message a window gets: the former procedure is put back and the properties are
  // removed, as must be done before the window is gone.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(control, kDescriptionProperty);
    RemovePropW(control, kProcedureProperty);
    RemovePropW(control, kDecimalMarkProperty);
  }
  return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace

// Call it once per control: a second call would store AccessibleProc as its own predecessor, and
// it would call itself without end. Only the description's address is kept, so it must outlive the
// window.
void GiveAccessibleName(HWND control, const form::Control& description, char decimal_mark) {
  SetPropW(control, kDescriptionProperty, const_cast<form::Control*>(&description));
  // The mark travels as the handle's value, ',' as 44. The step through unsigned char keeps a char
  // above 127 from being sign-extended.
  SetPropW(control, kDecimalMarkProperty,
           reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(static_cast<unsigned char>(decimal_mark))));
  // Must come before the swap below, which would otherwise make this read AccessibleProc. With all
  // three properties set first, the new procedure finds them from its first message.
  SetPropW(control, kProcedureProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AccessibleProc));
}

}  // namespace win32
