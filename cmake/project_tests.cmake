# SPDX-License-Identifier: MIT
# How every test of both systems is registered. Each test carries the label
# of its kind, so that ctest -L / -LE picks a loop (ctest -LE e2e is the
# fast one):
#   unit     code tested in-process, no window
#   widget   a window's controls tested in-process (Qt offscreen, or Win32)
#   process  a program run as a process: arguments, streams, exit status
#   e2e      a program's window driven from outside on an X display
#   package  a package or download built and checked
#   browser  the web page in a headless browser, or its module in node
# In the Windows build every test also carries "wine", its name starts with
# the build's name (win64_ or win32_, PROJECT_TEST_PREFIX) so that one ctest
# run holds the Linux and both Windows builds' tests side by side, and it
# runs in the build's own Wine prefix (TAVOLINE_WINE_BUILD, read by
# scripts/wine-run), prepared by the fixture wine_prefix_<build> below: the
# two builds' tests run side by side without sharing the prefix's state.
#   project_test(<name> <kind>... COMMAND <command> <arg>...)
# Further properties: set_tests_properties(${PROJECT_TEST_PREFIX}<name> ...).
# On x86 with the software extended arithmetic forced (the x86-soft preset)
# every test carries "soft" too and its name starts with soft_, so that the
# Linux tree's ctest runs them beside its own (TAVOLINE_SOFT_BUILD).
# In the aarch64 cross build (PROJECT_CROSS_NAME, cmake/arm64_build.cmake)
# every test carries "arm64" and its name starts with arm64_; it runs under
# qemu-user (scripts/arm64-run).
set(PROJECT_TEST_KINDS unit widget process e2e package browser)
set(PROJECT_TEST_LABELS "")
if(WIN32)
  set(PROJECT_TEST_PREFIX ${PROJECT_WINDOWS_NAME}_)
elseif(PROJECT_CROSS_NAME)
  set(PROJECT_TEST_PREFIX ${PROJECT_CROSS_NAME}_)
  set(PROJECT_TEST_LABELS ${PROJECT_CROSS_NAME})
elseif(TAVOLINE_SOFT_ON_X86 AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i[3-6]86")
  set(PROJECT_TEST_PREFIX soft_)
  set(PROJECT_TEST_LABELS soft)
else()
  set(PROJECT_TEST_PREFIX "")
endif()

function(project_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND")
  set(kinds ${arg_UNPARSED_ARGUMENTS})
  if(NOT kinds OR NOT arg_COMMAND)
    message(FATAL_ERROR "project_test(${name}): a kind (${PROJECT_TEST_KINDS}) and a COMMAND")
  endif()
  foreach(kind ${kinds})
    if(NOT kind IN_LIST PROJECT_TEST_KINDS)
      message(FATAL_ERROR "project_test(${name}): ${kind} is no kind of test (${PROJECT_TEST_KINDS})")
    endif()
  endforeach()
  set(test ${PROJECT_TEST_PREFIX}${name})
  add_test(NAME ${test} COMMAND ${arg_COMMAND})
  if(WIN32)
    set_tests_properties(${test} PROPERTIES LABELS "${kinds};wine"
      FIXTURES_REQUIRED wine_prefix_${PROJECT_WINDOWS_NAME}
      ENVIRONMENT_MODIFICATION TAVOLINE_WINE_BUILD=set:${PROJECT_WINDOWS_NAME})
  else()
    set_tests_properties(${test} PROPERTIES LABELS "${kinds};${PROJECT_TEST_LABELS}")
  endif()
endfunction()

# The build's Wine prefix for its tests (scripts/wine-setup: made once, a
# persistent wineserver), and the server's end after the last of them.
function(project_wine_fixture)
  set(setup ${PROJECT_SOURCE_DIR}/scripts/wine-setup)
  add_test(NAME ${PROJECT_TEST_PREFIX}wine_setup COMMAND ${setup})
  add_test(NAME ${PROJECT_TEST_PREFIX}wine_stop COMMAND ${setup} --stop)
  set_tests_properties(${PROJECT_TEST_PREFIX}wine_setup ${PROJECT_TEST_PREFIX}wine_stop PROPERTIES
    LABELS wine ENVIRONMENT_MODIFICATION TAVOLINE_WINE_BUILD=set:${PROJECT_WINDOWS_NAME})
  set_tests_properties(${PROJECT_TEST_PREFIX}wine_setup PROPERTIES
    FIXTURES_SETUP wine_prefix_${PROJECT_WINDOWS_NAME} TIMEOUT 300)
  set_tests_properties(${PROJECT_TEST_PREFIX}wine_stop PROPERTIES
    FIXTURES_CLEANUP wine_prefix_${PROJECT_WINDOWS_NAME})
endfunction()
