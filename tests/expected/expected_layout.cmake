# SPDX-License-Identifier: MIT
# expected_layout: the expected window (layout.tsv, compiled in) for the
# window tests of the Linux and the Windows build.
include_guard(GLOBAL)
set(_expected ${PROJECT_SOURCE_DIR}/tests/expected)
file(READ ${_expected}/layout.tsv TAVOLINE_EXPECTED_LAYOUT)
configure_file(${_expected}/layout_text.cpp.in ${PROJECT_BINARY_DIR}/tests/expected/layout_text.cpp @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_expected}/layout.tsv)
add_library(expected_layout STATIC ${_expected}/layout.cpp ${PROJECT_BINARY_DIR}/tests/expected/layout_text.cpp)
target_link_libraries(expected_layout PUBLIC test_support)
