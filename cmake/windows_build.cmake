# SPDX-License-Identifier: MIT
# What the Windows build sets for all its modules (which the top-level
# CMakeLists.txt lists for both systems): the Windows API's macros, the
# oldest Windows the programs run on, the download's one folder, and the
# build's name.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
include(cmake/windows_version_floor.cmake)
# No link time in the PE header: the shipped programs carry the commit's
# (packaging/windows/release-programs), and a build is the same bytes again.
add_link_options(LINKER:--no-insert-timestamp)

# Everything of the download lies in one folder.
set(CMAKE_INSTALL_BINDIR .)

# win64 or win32: the name of the download and of the build's tests.
if(MINGW_ARCH STREQUAL "i686")
  set(PROJECT_WINDOWS_NAME win32)
else()
  set(PROJECT_WINDOWS_NAME win64)
endif()
