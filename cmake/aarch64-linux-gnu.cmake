# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, over
# the sysroot of Debian's cross libc packages (libc6-dev-arm64-cross and
# libstdc++-12-dev-arm64-cross, in /usr/aarch64-linux-gnu) and, for the
# window, Debian's arm64 Qt installed beside the amd64 one through multiarch
# (in /usr/lib/aarch64-linux-gnu and /usr/include/aarch64-linux-gnu). Its
# programs run here under qemu-user (scripts/arm64-run, which ctest uses as
# the emulator). The x87 is missing there, so arith takes its software
# backend.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(_triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${_triple}-gcc)
set(CMAKE_CXX_COMPILER ${_triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${_triple})
# The cross sysroot, and / for the multiarch packages: with the library
# architecture above, find_library and find_package look in
# /usr/lib/aarch64-linux-gnu and never at the amd64 libraries.
set(CMAKE_FIND_ROOT_PATH /usr/${_triple} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's host tools (moc, rcc, uic) are the amd64 Qt's, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64-run)
