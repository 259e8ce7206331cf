// SPDX-License-Identifier: MIT
// The monitors of the desktop as the window rules read them.
#pragma once

#include "calc/form_start.h"

#include <vector>

namespace win32 {

// Every monitor's whole rectangle in virtual-screen pixels. Throws
// std::bad_alloc when memory runs out.
std::vector<calc::ScreenRect> MonitorRectangles();

}  // namespace win32
