# SPDX-License-Identifier: MIT
# What the Windows build holds: the arithmetic, the settings file, rollcalc,
# the Win32 window program and the tests that run under Wine, plus the ZIP
# download. The Linux-only parts (Qt window, desktop files, Debian package,
# benchmarks, fuzzing) stay out.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
include(cmake/windows_version_floor.cmake)

# Everything of the download lies in one folder.
set(CMAKE_INSTALL_BINDIR .)

add_subdirectory(version)
# UTF-8 <-> UTF-16 at the Windows calls, used by every part below.
add_library(win32_text STATIC win32/wide_text.cpp)
project_module_headers(win32_text win32 FILES wide_text.h file_handle.h AS win32_text)
target_link_libraries(win32_text PRIVATE project_warnings)
add_subdirectory(arith)
add_subdirectory(calc)
add_subdirectory(settings)
add_subdirectory(rollcalc)
add_subdirectory(win32)
include(cmake/windows_package.cmake)

if(BUILD_TESTING)
  # The test programs are Windows executables too; ctest starts them under
  # Wine (scripts/wine-setup prepares the prefix and the wineserver).
  enable_testing()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run)
  # GoogleTest from Debian's sources, built for the target.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_compile_options(-O0 -g1)
  add_library(test_support INTERFACE)
  project_module_headers(test_support tests INTERFACE)
  target_link_libraries(test_support INTERFACE project_warnings)
  add_subdirectory(tests/arith)
  add_subdirectory(tests/calc)
  add_subdirectory(tests/win32)
endif()
