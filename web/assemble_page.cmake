# SPDX-License-Identifier: MIT
# Puts the page together from its template (cmake -P, at build time):
#   -DTEMPLATE= -DPARTS= (the folder of page_parts' output) -DMODULE_JS=
#   -DFIT_JS= -DPAGE_JS= -DPICTURE_JS= -DPLANNER_JS= -DUPDATE_JS= -DPAGE_CSS= -DPLANNER_CSS= -DCAPTION= -DBOX_TITLE= -DVERSION= -DSINGLE= -DAPP=
# SINGLE: the self-contained file (module, style and emblem inside; no
# manifest, no service worker), for a disk, a share or a mail. APP: the
# folder of the installable page served over HTTP (index.html with its
# manifest, icons and service worker).
cmake_minimum_required(VERSION 3.25)  # no @VAR@ references in quoted arguments
foreach(var TEMPLATE PARTS MODULE_JS FIT_JS PAGE_JS PICTURE_JS PLANNER_JS UPDATE_JS PAGE_CSS PLANNER_CSS CAPTION BOX_TITLE VERSION SINGLE APP SOURCE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble_page: ${var} is not set")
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
# The planner's and the app's scripts before the page's, which starts them.
file(READ ${PLANNER_JS} planner_js)
file(READ ${UPDATE_JS} update_js)
file(READ ${PAGE_JS} page_js)
# The form's size, right after the form (form_fit.js).
file(READ ${FIT_JS} fit_js)
# The picture of the roll first: the page's script draws with it.
file(READ ${PICTURE_JS} picture_js)
set(page_js "${picture_js}\n${planner_js}${update_js}${page_js}")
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
