# SPDX-License-Identifier: MIT
# The installer's features as the read-me lists them for ADDLOCAL and
# REMOVE, read from where they are defined: each feature's name and English
# description from packaging/windows/tavoline32.wxs, its Japanese
# description from installer/installer.sql (the text the installer shows).
# Sets TAVOLINE_MSI_FEATURES_EN and TAVOLINE_MSI_FEATURES_JA, one feature a
# line; a feature with no Japanese description stops the configuration.
set(_wxs ${PROJECT_SOURCE_DIR}/packaging/windows/tavoline32.wxs)
set(_sql ${PROJECT_SOURCE_DIR}/packaging/windows/installer/installer.sql)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_wxs} ${_sql})
file(READ ${_wxs} _wxs_text)
file(READ ${_sql} _sql_text)
string(REGEX MATCHALL "<Feature Id=\"[^\"]+\"[^>]*>" _features "${_wxs_text}")
if(NOT _features)
  message(FATAL_ERROR "${_wxs} defines no feature")
endif()
set(_english_lines "")
set(_japanese_lines "")
foreach(_feature ${_features})
  string(REGEX REPLACE "^<Feature Id=\"([^\"]+)\".*" "\\1" _id "${_feature}")
  if(NOT _feature MATCHES "Description=\"([^\"]+)\"")
    message(FATAL_ERROR "${_wxs}: the feature ${_id} has no Description")
  endif()
  set(_english "${CMAKE_MATCH_1}")
  if(NOT _sql_text MATCHES "`Description` = '([^']+)' WHERE `Feature` = '${_id}'")
    message(FATAL_ERROR "${_sql}: no Japanese Description of the feature ${_id}")
  endif()
  set(_japanese "${CMAKE_MATCH_1}")
  list(APPEND _english_lines "  ${_id}: ${_english}")
  list(APPEND _japanese_lines "  ${_id}: ${_japanese}")
endforeach()
string(JOIN "\n" TAVOLINE_MSI_FEATURES_EN ${_english_lines})
string(JOIN "\n" TAVOLINE_MSI_FEATURES_JA ${_japanese_lines})
