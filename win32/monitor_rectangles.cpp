// SPDX-License-Identifier: MIT
#include "win32/monitor_rectangles.h"

#include <windows.h>

#include <exception>
#include <utility>

namespace win32 {
namespace {

struct Gathered {
  std::vector<calc::ScreenRect> rectangles;
  std::exception_ptr failure;  // carried past the system's frames, never through them
};

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT area, LPARAM data) {
  auto& gathered = *reinterpret_cast<Gathered*>(data);
  try {
    gathered.rectangles.push_back({area->left, area->top, area->right - area->left, area->bottom - area->top});
    return TRUE;
  } catch (...) {
    gathered.failure = std::current_exception();
    return FALSE;
  }
}

}  // namespace

std::vector<calc::ScreenRect> MonitorRectangles() {
  Gathered gathered;
  // Without a device context the rectangles are the monitors' own.
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&gathered));
  if (gathered.failure) std::rethrow_exception(gathered.failure);
  return std::move(gathered.rectangles);
}

}  // namespace win32
