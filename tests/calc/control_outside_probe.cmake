# SPDX-License-Identifier: MIT
# A copy of the form description with one control moved out of the client
# area, below it (EDGE=bottom) or right of it (EDGE=right), or onto the
# top-left corner of control OTHER (EDGE=onto), must not build, and the
# compiler's message must name that control (and OTHER).
#   cmake -DCOMPILER=<c++> -DSOURCE=<project> -DWORK=<folder> -DCONTROL=<name> -DEDGE=bottom|right|onto
#         [-DOTHER=<name>] -P control_outside_probe.cmake
file(READ ${SOURCE}/calc/form_description.h text)
# The row's top becomes the client height, or its left the client width: a
# control of any size then reaches out of the window.
set(row "\\{\"${CONTROL}\", *ControlKind::[A-Za-z]+, *\\{ *")
if(EDGE STREQUAL "bottom")
  string(REGEX REPLACE "(${row}[0-9]+, *)[0-9]+" "\\1kClientHeight" moved "${text}")
elseif(EDGE STREQUAL "right")
  string(REGEX REPLACE "(${row})[0-9]+" "\\1kClientWidth" moved "${text}")
elseif(EDGE STREQUAL "onto")
  # Its left and top become OTHER's.
  if(NOT text MATCHES "\\{\"${OTHER}\", *ControlKind::[A-Za-z]+, *\\{ *([0-9]+), *([0-9]+)")
    message(FATAL_ERROR "no row of ${OTHER} in calc/form_description.h")
  endif()
  string(REGEX REPLACE "(${row})[0-9]+, *[0-9]+" "\\1${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}" moved "${text}")
else()
  message(FATAL_ERROR "EDGE is bottom, right or onto, not '${EDGE}'")
endif()
if(moved STREQUAL text)
  message(FATAL_ERROR "no row of ${CONTROL} in calc/form_description.h")
endif()
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/calc/form_description.h "${moved}")
file(WRITE ${WORK}/probe.cpp "#include \"calc/form_description.h\"\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${WORK} ${WORK}/probe.cpp
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "${CONTROL} moved (${EDGE} ${OTHER}) builds")
endif()
foreach(named ${CONTROL} ${OTHER})
  if(NOT errors MATCHES "\"${named}\"")
    message(FATAL_ERROR "the build fails without naming ${named}:\n${errors}")
  endif()
endforeach()
message(STATUS "${CONTROL} moved (${EDGE} ${OTHER}) does not build, and the message names it")
