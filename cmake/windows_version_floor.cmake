# SPDX-License-Identifier: MIT
# The oldest Windows the programs run on: Windows 7 SP1 (NT 6.1), for the
# 32-bit and the 64-bit build alike. The system headers then offer nothing
# newer, the programs' PE header states it (a system older than that refuses
# to start them), the manifest declares each version from it up
# (win32/program.manifest.in), and tests/win32/imports_check.py holds every
# imported function to it.
set(TAVOLINE_WINDOWS_FLOOR 6.1)
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(LINKER:--major-subsystem-version,6,--minor-subsystem-version,1
                 LINKER:--major-os-version,6,--minor-os-version,1)
