# SPDX-License-Identifier: MIT
# The emblem (calc/emblem.xpm) as the icons of each system, written at build
# time by one program, emblem_images (tools/emblem/), from the one picture:
#   emblem_image(<output> png <size>)      a PNG of <size> px
#   emblem_image(<output> ico <size>...)   a Windows icon of these sizes
#   emblem_image(<output> svg [<extent>])  an SVG (<extent>: its width and height)
# The Linux build builds the program as one of its targets; a cross build
# (the Windows and web builds) builds it for the build machine, as a project
# of its own under host-tools/, with the build machine's compiler and Qt.
include_guard(GLOBAL)

# The sizes of each system's icons.
set(TAVOLINE_ICON_SIZES 16 22 24 32 48 64 128 256 CACHE INTERNAL "Sizes of the theme icons")
set(TAVOLINE_WINDOWS_ICON_SIZES 16 24 32 48 256 CACHE INTERNAL "Sizes of the images in the programs' icon")
set(TAVOLINE_EMBLEM ${PROJECT_SOURCE_DIR}/calc/emblem.xpm CACHE INTERNAL "The emblem picture")

if(NOT CMAKE_CROSSCOMPILING)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/emblem ${PROJECT_BINARY_DIR}/tools/emblem)
  set(EMBLEM_IMAGES_COMMAND emblem_images CACHE INTERNAL "")
  set(EMBLEM_IMAGES_DEPENDS emblem_images CACHE INTERNAL "")
else()
  include(ExternalProject)
  set(_host_folder ${PROJECT_BINARY_DIR}/host-tools/emblem)
  set(EMBLEM_IMAGES_COMMAND ${_host_folder}/emblem_images CACHE INTERNAL "")
  ExternalProject_Add(emblem_images_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/emblem
    BINARY_DIR ${_host_folder}
    PREFIX ${PROJECT_BINARY_DIR}/host-tools/emblem-project
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTAVOLINE_WERROR=${TAVOLINE_WERROR}
    BUILD_BYPRODUCTS ${EMBLEM_IMAGES_COMMAND}
    INSTALL_COMMAND ""
    # Built again whenever its source changes.
    BUILD_ALWAYS ON)
  set(EMBLEM_IMAGES_DEPENDS emblem_images_host ${EMBLEM_IMAGES_COMMAND} CACHE INTERNAL "")
endif()

function(emblem_image output format)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${EMBLEM_IMAGES_COMMAND} ${TAVOLINE_EMBLEM} ${format} ${output} ${ARGN}
    DEPENDS ${EMBLEM_IMAGES_DEPENDS} ${TAVOLINE_EMBLEM}
    COMMENT "Writing the emblem as ${output}"
    VERBATIM)
endfunction()
