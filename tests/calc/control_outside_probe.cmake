# SPDX-License-Identifier: MIT
# A copy of the form description with one control moved out of the client
# area, below it (EDGE=bottom) or right of it (EDGE=right), must not build,
# and the compiler's message must name that control.
#   cmake -DCOMPILER=<c++> -DSOURCE=<project> -DWORK=<folder> -DCONTROL=<name> -DEDGE=bottom|right
#         -P control_outside_probe.cmake
file(READ ${SOURCE}/calc/form_description.h text)
# The row's top becomes the client height, or its left the client width: a
# control of any size then reaches out of the window.
set(row "\\{\"${CONTROL}\", *ControlKind::[A-Za-z]+, *\\{ *")
if(EDGE STREQUAL "bottom")
  string(REGEX REPLACE "(${row}[0-9]+, *)[0-9]+" "\\1kClientHeight" moved "${text}")
elseif(EDGE STREQUAL "right")
  string(REGEX REPLACE "(${row})[0-9]+" "\\1kClientWidth" moved "${text}")
else()
  message(FATAL_ERROR "EDGE is bottom or right, not '${EDGE}'")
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
  message(FATAL_ERROR "${CONTROL} out of the client area (${EDGE}) builds")
endif()
if(NOT errors MATCHES "\"${CONTROL}\"")
  message(FATAL_ERROR "the build fails without naming ${CONTROL}:\n${errors}")
endif()
message(STATUS "${CONTROL} out of the client area (${EDGE}) does not build, and the message names it")
