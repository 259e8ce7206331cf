// SPDX-License-Identifier: MIT
// Which handler of TForm1 each control's events are bound to.
#pragma once

#include "window/tform1.h"

#include <string_view>

namespace window {

struct EventBinding {
  TForm1::ClickHandler on_click = nullptr;         // nullptr: no OnClick
  TForm1::KeyPressHandler on_key_press = nullptr;  // fields only
};

// The handlers of the control named `control` (none for pic and Label1).
EventBinding EventsOf(std::string_view control);

}  // namespace window
