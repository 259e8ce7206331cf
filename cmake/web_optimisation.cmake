# SPDX-License-Identifier: MIT
# The optimisation of each target of the web build: the page is downloaded,
# so its code is built for size (-Os); rollcalc.js runs batches and tables
# of millions of lines, so the targets that set TAVOLINE_WEB_SPEED (web/:
# the arithmetic, rollcalc) are built for speed (-O3; arith's own -O2 comes
# after it, as in every build). Never -Os and a level for speed on one
# command line: emcc's -Os also turns off inlining for the whole compile (its
# INLINING_LIMIT) and, at the link, the glue's JavaScript copy of the
# function table, so that every call made through JavaScript (each call
# that may throw) asks the table again (SHRINK_LEVEL); a later level undoes
# neither.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-DNDEBUG")
set(web_optimisation $<IF:$<BOOL:$<TARGET_PROPERTY:TAVOLINE_WEB_SPEED>>,-O3,-Os>)
add_compile_options(${web_optimisation})
add_link_options(${web_optimisation})
