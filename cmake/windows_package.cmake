# SPDX-License-Identifier: MIT
# What the Windows build ships, from one set of programs (release/: stripped,
# with the commit's time as their PE time stamp, signed when a certificate
# is given), so that the ZIP and the MSI carry the same bytes:
# - the download tavoline32-<version>-win64.zip (or -win32): the two
#   programs, a short Japanese and English read-me and the licence, all in
#   one folder (the settings file is made beside the programs), target
#   "download_zip";
# - the installer (cmake/windows_msi.cmake), target "msi".
# Both are part of the build, and the same commit built twice gives the
# same bytes (cmake/reproducible_build.cmake).
set(_readme ${PROJECT_BINARY_DIR}/README.txt)
include(cmake/windows_msi_features.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${_readme}.lf @ONLY)
# Windows' own text files end their lines in CR LF.
foreach(_pair "${_readme}.lf;${_readme}" "${PROJECT_SOURCE_DIR}/LICENSE;${PROJECT_BINARY_DIR}/LICENSE.txt")
  list(GET _pair 0 _from)
  list(GET _pair 1 _to)
  file(READ ${_from} _text)
  string(REPLACE "\n" "\r\n" _text "${_text}")
  file(WRITE ${_to} "${_text}")
endforeach()

# Signing (packaging/windows/sign): a certificate and its key, given to
# CMake or, by default, in the environment at the first configuration.
# Without a certificate nothing is signed.
foreach(_setting CERT KEY PASSWORD_FILE)
  set(TAVOLINE_SIGN_${_setting} "$ENV{TAVOLINE_SIGN_${_setting}}" CACHE FILEPATH
      "Signing of the Windows programs and installer: see packaging/windows/sign")
endforeach()
# TAVOLINE_SIGN FILE...: signs FILE... in place at the commit's time.
set(TAVOLINE_SIGN ${CMAKE_COMMAND} -E env TAVOLINE_SIGN_CERT=${TAVOLINE_SIGN_CERT}
    TAVOLINE_SIGN_KEY=${TAVOLINE_SIGN_KEY} TAVOLINE_SIGN_PASSWORD_FILE=${TAVOLINE_SIGN_PASSWORD_FILE}
    ${PROJECT_SOURCE_DIR}/packaging/windows/sign --epoch-file ${SOURCE_DATE_EPOCH_FILE})
# What is signed with which certificate: a change signs again.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/signing.txt
     CONTENT "${TAVOLINE_SIGN_CERT}\n${TAVOLINE_SIGN_KEY}\n${TAVOLINE_SIGN_PASSWORD_FILE}\n")
set(_signing_inputs ${PROJECT_BINARY_DIR}/signing.txt)
foreach(_file ${TAVOLINE_SIGN_CERT} ${TAVOLINE_SIGN_KEY} ${TAVOLINE_SIGN_PASSWORD_FILE})
  list(APPEND _signing_inputs ${_file})
endforeach()
set(TAVOLINE_RELEASE ${PROJECT_BINARY_DIR}/release)
set(TAVOLINE_RELEASE_PROGRAMS ${TAVOLINE_RELEASE}/tavoline32.exe ${TAVOLINE_RELEASE}/rollcalc.exe)
add_custom_command(
  OUTPUT ${TAVOLINE_RELEASE_PROGRAMS}
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/release-programs ${TAVOLINE_RELEASE} ${SOURCE_DATE_EPOCH_FILE}
          ${CMAKE_STRIP} $<TARGET_FILE:tavoline32> $<TARGET_FILE:rollcalc>
  COMMAND ${TAVOLINE_SIGN} ${TAVOLINE_RELEASE_PROGRAMS}
  DEPENDS tavoline32 rollcalc ${SOURCE_DATE_EPOCH_FILE} ${_signing_inputs}
          ${PROJECT_SOURCE_DIR}/packaging/windows/release-programs ${PROJECT_SOURCE_DIR}/packaging/windows/sign
  COMMENT "The shipped programs: stripped, time-stamped by the commit, signed when a certificate is given"
  VERBATIM)
add_custom_target(release_programs ALL DEPENDS ${TAVOLINE_RELEASE_PROGRAMS})
add_dependencies(release_programs source_date_epoch)

set(TAVOLINE_ZIP_NAME tavoline32-${PROJECT_VERSION}-${PROJECT_WINDOWS_NAME})
set(TAVOLINE_ZIP ${PROJECT_BINARY_DIR}/${TAVOLINE_ZIP_NAME}.zip)
set(_zip_files ${TAVOLINE_RELEASE_PROGRAMS} ${_readme} ${PROJECT_BINARY_DIR}/LICENSE.txt)
add_custom_command(
  OUTPUT ${TAVOLINE_ZIP}
  COMMAND ${TAVOLINE_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/windows/make-zip ${TAVOLINE_ZIP} ${TAVOLINE_ZIP_NAME}
          ${SOURCE_DATE_EPOCH_FILE} ${_zip_files}
  DEPENDS ${_zip_files} ${SOURCE_DATE_EPOCH_FILE} ${PROJECT_SOURCE_DIR}/packaging/windows/make-zip
  VERBATIM)
add_custom_target(download_zip ALL DEPENDS ${TAVOLINE_ZIP})
add_dependencies(download_zip release_programs)

# cmake --install lays out the same folder as the ZIP.
install(PROGRAMS ${TAVOLINE_RELEASE_PROGRAMS} DESTINATION .)
install(FILES ${_readme} ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

include(cmake/windows_msi.cmake)
