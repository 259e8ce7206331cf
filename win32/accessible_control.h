// SPDX-License-Identifier: MIT
// What a screen reader reads for each control: the accessible name and
// description of the form description, answered through MSAA. The system's
// own object for the control (role, state, value, place, actions) is kept,
// wrapped so that only its name and description are the form's.
#pragma once

#include <windows.h>

#include "calc/form_description.h"

namespace win32 {

// From now on `control` answers WM_GETOBJECT for OBJID_CLIENT with the
// system's object for it, named and described as `description` says (the
// decimal point key by `decimal_mark`, the mark it types).
// `description` must outlive the control (the form description does).
void GiveAccessibleName(HWND control, const calc::form::Control& description, char decimal_mark);

}  // namespace win32
