# SPDX-License-Identifier: MIT
# The Windows installer: tavoline32-<version>-x64.msi (or -x86), built by
# wixl and msibuild (packaging/windows/build-msi) from the shipped programs
# (release/, the ZIP's: cmake/windows_package.cmake), the read-me, the
# licence and the emblem icon, and signed when a certificate is given, as
# the target "msi" (part of the build). TAVOLINE_MSI_VERSION gives the
# package another version than the project's (a later or an older package
# of the same programs, to try an upgrade or a downgrade); the programs
# keep theirs.
find_program(TAVOLINE_WIXL wixl REQUIRED)
find_program(TAVOLINE_MSIBUILD msibuild REQUIRED)
set(TAVOLINE_MSI_VERSION ${PROJECT_VERSION} CACHE STRING "The version of the Windows installer package")
if(MINGW_ARCH STREQUAL "i686")
  set(TAVOLINE_MSI_ARCH x86)
else()
  set(TAVOLINE_MSI_ARCH x64)
endif()
set(TAVOLINE_MSI ${PROJECT_BINARY_DIR}/tavoline32-${TAVOLINE_MSI_VERSION}-${TAVOLINE_MSI_ARCH}.msi)
set(TAVOLINE_MSI_FILES ${PROJECT_BINARY_DIR}/msi-files)
set(TAVOLINE_BUILD_MSI ${PROJECT_SOURCE_DIR}/packaging/windows/build-msi)
# The dialogs and the other tables that build-msi adds.
file(GLOB _msi_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/installer/*)
# Made with the program's resources (win32/).
set(_emblem_ico ${PROJECT_BINARY_DIR}/win32/emblem.ico)
add_custom_command(
  OUTPUT ${TAVOLINE_MSI}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAVOLINE_MSI_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVOLINE_MSI_FILES}
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/copy-at-epoch ${SOURCE_DATE_EPOCH_FILE} ${TAVOLINE_MSI_FILES}
          ${TAVOLINE_RELEASE_PROGRAMS} ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt ${_emblem_ico}
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${TAVOLINE_BUILD_MSI} ${TAVOLINE_MSI_ARCH} ${TAVOLINE_MSI_VERSION}
          ${TAVOLINE_MSI_FILES} ${TAVOLINE_MSI} ${TAVOLINE_HOMEPAGE}
  COMMAND ${TAVOLINE_SIGN} ${TAVOLINE_MSI}
  DEPENDS ${TAVOLINE_RELEASE_PROGRAMS} ${PROJECT_SOURCE_DIR}/packaging/windows/tavoline32.wxs ${TAVOLINE_BUILD_MSI}
          ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt ${_emblem_ico} ${_signing_inputs}
          ${SOURCE_DATE_EPOCH_FILE} ${PROJECT_SOURCE_DIR}/packaging/windows/copy-at-epoch ${_msi_tables}
  VERBATIM)
add_custom_target(msi ALL DEPENDS ${TAVOLINE_MSI})
add_dependencies(msi release_programs emblem_icon)
