# SPDX-License-Identifier: MIT
# What the aarch64 cross build (cmake/aarch64-linux-gnu.cmake, the "arm64"
# preset) sets: its name, which its tests carry as a prefix and a label
# (cmake/project_tests.cmake) so that the Linux build's ctest runs them
# beside its own. It builds what the Linux build builds (the window with
# Debian's arm64 Qt, rollcalc, the Debian package for arm64) and their
# tests, which run here under qemu-user.
set(PROJECT_CROSS_NAME arm64)
