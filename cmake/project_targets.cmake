# SPDX-License-Identifier: MIT
# What every target of the project shares: the warnings, and headers that a
# target may include only through the modules it links.

# The one set of warnings for every target, the tools, tests, benchmarks and
# fuzz targets included. TAVOLINE_WERROR (on in CI) makes each one an error.
option(TAVOLINE_WERROR "Treat compiler warnings as errors" OFF)
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough
  $<$<BOOL:${TAVOLINE_WERROR}>:-Werror>)

# A module's headers are included as "<module>/<file>.h". Each module gets a
# folder of its own in the build tree that holds only a link named after it
# to its source folder (or, with FILES, links to those headers alone), and a
# target exports that folder alone: an include of a module that the target
# does not link, such as one against the direction shell -> window -> calc
# -> arith, finds no file and fails to build.
#   project_module_headers(<target> <module> [INTERFACE] [FILES <header>...] [AS <name>])
function(project_module_headers target module)
  cmake_parse_arguments(arg "INTERFACE" "AS" "FILES" ${ARGN})
  set(name ${module})
  if(arg_AS)
    set(name ${arg_AS})
  endif()
  set(folder ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${folder})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${folder}/${module})
    foreach(header ${arg_FILES})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${module}/${header} ${folder}/${module}/${header} SYMBOLIC)
    endforeach()
  else()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${module} ${folder}/${module} SYMBOLIC)
  endif()
  if(arg_INTERFACE)
    target_include_directories(${target} INTERFACE ${folder})
  else()
    target_include_directories(${target} PUBLIC ${folder})
  endif()
endfunction()
