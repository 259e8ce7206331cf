# SPDX-License-Identifier: MIT
# The Windows download: tavoline32-<version>-win64.zip (or -win32) with the
# two programs, a short Japanese and English read-me and the licence, all in
# one folder (the settings file is made beside the programs), made by
#   cpack -G ZIP   in the build folder;
# and the installer (cmake/windows_msi.cmake).
set(_readme ${PROJECT_BINARY_DIR}/README.txt)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${_readme}.lf @ONLY)
# Windows' own text files end their lines in CR LF.
foreach(_pair "${_readme}.lf;${_readme}" "${PROJECT_SOURCE_DIR}/LICENSE;${PROJECT_BINARY_DIR}/LICENSE.txt")
  list(GET _pair 0 _from)
  list(GET _pair 1 _to)
  file(READ ${_from} _text)
  string(REPLACE "\n" "\r\n" _text "${_text}")
  file(WRITE ${_to} "${_text}")
endforeach()
install(FILES ${_readme} ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tavoline32)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(MINGW_ARCH STREQUAL "i686")
  set(CPACK_SYSTEM_NAME win32)
else()
  set(CPACK_SYSTEM_NAME win64)
endif()
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

include(cmake/windows_msi.cmake)
