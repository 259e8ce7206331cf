# SPDX-License-Identifier: MIT
# Puts the page together from its template (cmake -P, at build time):
#   -DTEMPLATE= -DPARTS= (the folder of page_parts' output) -DMODULE_JS=
#   -DFIT_JS= -DPAGE_CSS= -DPLANNER_CSS= -DCAPTION= -DBOX_TITLE= -DVERSION= -DSINGLE= -DAPP= -DSOURCE=
#   (the page's scripts: SOURCE's page_scripts.cmake names them)
# SINGLE: the self-contained file (module, style and emblem inside; no
# manifest, no service worker), for a disk, a share or a mail. APP: the
# folder of the installable page served over HTTP (index.html with its
# manifest, icons and service worker).
cmake_minimum_required(VERSION 3.25)  # no @VAR@ references in quoted arguments
foreach(var TEMPLATE PARTS MODULE_JS FIT_JS PAGE_CSS PLANNER_CSS CAPTION BOX_TITLE VERSION SINGLE APP SOURCE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble_page: ${var} is not set")
  endif()
endforeach()
# The page's scripts (page_scripts.cmake), checked before anything is
# read: a script of the folder that no list names would be left out of the
# page unseen, and a listed one must be there.
include(${SOURCE}/page_scripts.cmake)
file(GLOB folder_scripts RELATIVE ${SOURCE} ${SOURCE}/*.js)
get_filename_component(fit_name ${FIT_JS} NAME)
list(REMOVE_ITEM folder_scripts ${page_scripts} ${fit_name} service-worker.js)
if(folder_scripts)
  message(FATAL_ERROR "assemble_page: ${folder_scripts} in no list of the page's scripts (page_scripts.cmake)")
endif()
foreach(script ${page_scripts})
  if(NOT EXISTS ${SOURCE}/${script})
    message(FATAL_ERROR "assemble_page: ${script}, named in page_scripts.cmake, is missing")
  endif()
endforeach()
file(READ ${TEMPLATE} page)
file(READ ${PARTS}/form.html form_html)
file(READ ${PARTS}/planner.html planner_html)
file(READ ${PARTS}/form.css form_css)
file(READ ${PAGE_CSS} page_css)
file(READ ${PLANNER_CSS} planner_css)
string(APPEND page_css "${planner_css}")
file(READ ${MODULE_JS} module_js)
# The form's size, right after the form (form_fit.js).
file(READ ${FIT_JS} fit_js)
# The page's scripts as one strict script, in their order.
set(page_js "\"use strict\";\n")
foreach(script ${page_scripts})
  file(READ ${SOURCE}/${script} script_js)
  string(APPEND page_js "${script_js}\n")
endforeach()
file(READ ${PARTS}/emblem.svg emblem_svg)

# string(REPLACE) and not configure: the module's text holds @ signs.
function(fill out head)
  set(text "${page}")
  foreach(pair "CAPTION;${CAPTION}" "BOX_TITLE;${BOX_TITLE}" "HEAD;${head}" "FORM_CSS;${form_css}"
               "PAGE_CSS;${page_css}" "FORM_HTML;${form_html}"
               "PLANNER_HTML;${planner_html}")
    list(GET pair 0 key)
    list(SUBLIST pair 1 -1 value)
    list(JOIN value ";" value)
    string(REPLACE "@${key}@" "${value}" text "${text}")
  endforeach()
  # The scripts last, so that nothing in them is taken for a placeholder.
  string(REPLACE "@FIT_JS@" "${fit_js}" text "${text}")
  string(REPLACE "@MODULE_JS@" "${module_js}" text "${text}")
  string(REPLACE "@PAGE_JS@" "${page_js}" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()

string(REPLACE "\"" "'" emblem_attr "${emblem_svg}")
string(REPLACE "#" "%23" emblem_attr "${emblem_attr}")
fill(${SINGLE} "<link rel=\"icon\" href=\"data:image/svg+xml,${emblem_attr}\">")
file(MAKE_DIRECTORY ${APP})
fill(${APP}/index.html "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"icon\" href=\"emblem.svg\" type=\"image/svg+xml\">\n<link rel=\"apple-touch-icon\" href=\"icon-192.png\">")
file(COPY ${PARTS}/icon-192.png ${PARTS}/icon-512.png ${PARTS}/emblem.svg DESTINATION ${APP})
configure_file(${SOURCE}/manifest.webmanifest.in ${APP}/manifest.webmanifest @ONLY)
# The worker's cache is named from what it keeps: a new build, a new cache.
set(content "")
foreach(file index.html manifest.webmanifest icon-192.png icon-512.png emblem.svg)
  file(SHA256 ${APP}/${file} hash)
  string(APPEND content "${hash}")
endforeach()
string(SHA256 content "${content}")
string(SUBSTRING "${content}" 0 16 CONTENT)
configure_file(${SOURCE}/service-worker.js ${APP}/service-worker.js @ONLY)
