# SPDX-License-Identifier: MIT
# Every build tree that scripts/test tests, side by side:
#   make -j N -O -f scripts/build-trees.mk [TREE...]
# The trees depend on each other only when their tests run, so they build
# in any order; make's jobserver shares N compile jobs out among them (the
# build scripts start cmake --build without -j under it: scripts/build-jobs),
# so that one tree's configure and serial link steps overlap the others'
# compiles without more jobs than cores. Each tree is one timed phase
# (scripts/phase); -O prints each one's output whole as it ends.
# The longest first.
trees := linux asan win64 win32 web arm64 x86-soft fuzz
phase := scripts/phase
.PHONY: all $(trees)
all: $(trees)
linux: ; +@$(phase) "build linux" scripts/build
asan: ; +@$(phase) "build asan" scripts/sanitize --build-only
win64 win32: ; +@$(phase) "build $@" scripts/build-windows $@
web: ; +@$(phase) "build web" scripts/build-web
arm64: ; +@$(phase) "build arm64" scripts/build-arm64
x86-soft: ; +@$(phase) "build x86-soft" scripts/build-soft
fuzz: ; +@$(phase) "build fuzz" scripts/fuzz --build-only
