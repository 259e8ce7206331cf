# SPDX-License-Identifier: MIT
# One commit built twice, in two folders of any names at the same depth,
# gives the same programs and packages (moc includes the headers by paths
# relative to its own folder, and the debug information keeps those): no
# build folder's or source folder's path in the objects (the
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

# The settings of this tree that shape what it ships, for a second build of
# it to compare with (tests/package/reproducible_build.py).
set(REPRODUCIBLE_BUILD_ARGUMENTS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DTAVOLINE_WERROR=${TAVOLINE_WERROR}
    "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}")
if(CMAKE_TOOLCHAIN_FILE)
  list(APPEND REPRODUCIBLE_BUILD_ARGUMENTS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
else()
  list(APPEND REPRODUCIBLE_BUILD_ARGUMENTS -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
endif()
