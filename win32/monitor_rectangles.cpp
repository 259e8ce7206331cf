// SPDX-License-Identifier: MIT
#include "win32/monitor_rectangles.h"

#include <windows.h>

namespace win32 {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT area, LPARAM list) {
  reinterpret_cast<std::vector<calc::ScreenRect>*>(list)->push_back(
      {area->left, area->top, area->right - area->left, area->bottom - area->top});
  return TRUE;
}

}  // namespace

std::vector<calc::ScreenRect> MonitorRectangles() {
  std::vector<calc::ScreenRect> rectangles;
  // Without a device context the rectangles are the monitors' own.
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&rectangles));
  return rectangles;
}

}  // namespace win32
