# SPDX-License-Identifier: MIT
# What every target of the project shares: the warnings, and headers that a
# target may include only through the modules it links.

# The one set of warnings for every target, the tools, tests, benchmarks and
# fuzz targets included. TAVOLINE_WERROR (on in CI) makes each one an error;
# a switch over an enum that misses a value is one in every build (g++,
# mingw-w64 and clang alike), since the value's case would do nothing: a
# column written empty, an action that runs nothing.
option(TAVOLINE_WERROR "Treat compiler warnings as errors" OFF)
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Werror=switch
  $<$<BOOL:${TAVOLINE_WERROR}>:-Werror>)

# A module's headers are included as "<module>/<file>.h". Each module gets a
# folder of its own in the build tree that holds only a link named after it
# to its source folder (or, with FILES, links to those headers alone), and a
# target exports that folder alone: an include of a module that the target
# does not link, such as one against the direction shell -> window -> calc
# -> arith, finds no file and fails to build. PRIVATE_FILES are headers of
# the module's own: the exported folder links every other header, and only
# the target's own sources (and a target that links <target>_internals,
# such as the module's tests) see them.
#   project_module_headers(<target> <module> [INTERFACE] [FILES <header>...]
#                          [PRIVATE_FILES <header>...] [AS <name>])
function(project_module_headers target module)
  cmake_parse_arguments(arg "INTERFACE" "AS" "FILES;PRIVATE_FILES" ${ARGN})
  set(name ${module})
  if(arg_AS)
    set(name ${arg_AS})
  endif()
  set(source ${PROJECT_SOURCE_DIR}/${module})
  if(arg_PRIVATE_FILES)
    file(GLOB arg_FILES RELATIVE ${source} CONFIGURE_DEPENDS ${source}/*.h)
    list(REMOVE_ITEM arg_FILES ${arg_PRIVATE_FILES})
    set(inner ${PROJECT_BINARY_DIR}/include_private/${name})
    _project_link_folder(${inner} ${module} ${source})
    target_include_directories(${target} PRIVATE ${inner})
    if(NOT TARGET ${name}_internals)
      add_library(${name}_internals INTERFACE)
      target_include_directories(${name}_internals INTERFACE ${inner})
    endif()
  endif()
  set(folder ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${folder})
  if(arg_FILES)
    # A folder of links, never a link to the sources (links are made in it).
    if(IS_SYMLINK ${folder}/${module})
      file(REMOVE ${folder}/${module})
    endif()
    file(REMOVE_RECURSE ${folder}/${module})
    file(MAKE_DIRECTORY ${folder}/${module})
    foreach(header ${arg_FILES})
      file(CREATE_LINK ${source}/${header} ${folder}/${module}/${header} SYMBOLIC)
    endforeach()
  else()
    _project_link_folder(${folder} ${module} ${source})
  endif()
  if(arg_INTERFACE)
    target_include_directories(${target} INTERFACE ${folder})
  else()
    target_include_directories(${target} PUBLIC ${folder})
  endif()
endfunction()

# <folder>/<module> as a link to <source>, replacing a folder of links.
function(_project_link_folder folder module source)
  file(MAKE_DIRECTORY ${folder})
  if(IS_DIRECTORY ${folder}/${module} AND NOT IS_SYMLINK ${folder}/${module})
    file(REMOVE_RECURSE ${folder}/${module})
  endif()
  file(CREATE_LINK ${source} ${folder}/${module} SYMBOLIC)
endfunction()
