# SPDX-License-Identifier: MIT
# 32-bit Windows (built only: this machine runs no 32-bit programs).
set(MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
