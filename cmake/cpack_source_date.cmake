# SPDX-License-Identifier: MIT
# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): every time in
# the package (its members, their files, the ar header) is the commit's
# (cmake/source_date_epoch.cmake), through SOURCE_DATE_EPOCH, which CPack's
# DEB generator follows.
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
source_date_epoch(_epoch ${CPACK_TAVOLINE_SOURCE_DIR})
set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
# A cross build's package: dpkg-shlibdeps looks up the libraries and the
# objdump of the package's architecture, not the machine's.
if(CPACK_TAVOLINE_DEB_HOST_ARCH)
  set(ENV{DEB_HOST_ARCH} ${CPACK_TAVOLINE_DEB_HOST_ARCH})
endif()
