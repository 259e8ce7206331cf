# SPDX-License-Identifier: MIT
# One commit built twice, in any two folders, gives the same programs and
# packages: no build folder's or source folder's path in the objects (the
# debug information, and with it the GNU build id that survives stripping),
# and the commit's time for every time stamp (cmake/source_date_epoch.cmake:
# SOURCE_DATE_EPOCH_FILE holds it, kept up to date at every build).
# The source folder first: where the build folder lies inside it, the
# later, longer map wins.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=src/ -ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/)

include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
set(SOURCE_DATE_EPOCH_FILE ${PROJECT_BINARY_DIR}/source_date_epoch.txt)
add_custom_target(source_date_epoch ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${SOURCE_DATE_EPOCH_FILE}
          -P ${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake
  BYPRODUCTS ${SOURCE_DATE_EPOCH_FILE}
  COMMENT "The time stamp of the packages: the last commit's time"
  VERBATIM)
