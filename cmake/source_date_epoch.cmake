# SPDX-License-Identifier: MIT
# The time that every time stamp of a build's packages carries (the PE time
# stamp, the members of the ZIP and the .deb, the signing time), so that
# one commit built twice gives the same bytes: SOURCE_DATE_EPOCH when the
# environment sets it, else the time of the source tree's last commit, else
# (a tree without git) the licence's modification time.
#   include() it for source_date_epoch(VAR SOURCE_DIR), or run it as
#   cmake -DSOURCE_DIR=... -DOUTPUT=FILE -P source_date_epoch.cmake
# to write the value into FILE (rewritten only when it changes, so what
# depends on FILE is made again only for another commit).
function(source_date_epoch var source_dir)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$")
    find_program(SOURCE_DATE_GIT git)
    set(epoch "")
    if(SOURCE_DATE_GIT)
      execute_process(COMMAND ${SOURCE_DATE_GIT} -C ${source_dir} log -1 --format=%ct
                      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
      file(TIMESTAMP ${source_dir}/LICENSE epoch "%s" UTC)
    endif()
  endif()
  set(${var} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED OUTPUT)
  source_date_epoch(_epoch ${SOURCE_DIR})
  set(_old "")
  if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} _old)
  endif()
  if(NOT _old STREQUAL "${_epoch}\n")
    file(WRITE ${OUTPUT} "${_epoch}\n")
  endif()
endif()
