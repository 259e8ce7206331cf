# SPDX-License-Identifier: MIT
# The page's scripts, one job each, in the order the page runs them (one
# script at the end of the page, assemble_page.cmake): each file defines one
# object on `window` and runs nothing, but the installed app's update line
# (app_update.js) and the page's start (page.js), which come last and use
# the others. form_fit.js stays apart: it runs right after the form, so that
# the first picture shows the form at its size.
set(page_scripts
  roll_picture.js       # the roll's picture from the four fields
  decimal_mark.js       # the browser language's decimal mark
  message_box.js        # the fault box and the version box
  module_start.js       # the module, started after the first paint
  form_answers.js       # the module's answers painted on the form
  form_keys.js          # the form's events to the module
  planner_arguments.js  # the planner's fields as rollcalc's arguments
  planner_refusals.js   # a refusal beside its field
  planner_answer.js     # the record, the command line, the printed label
  planner_material.js   # a film's density under its name
  chart_picture.js      # the chart drawn from a table's rows
  planner_chart.js      # the chart's range and question
  planner_form.js       # the planner's buttons, the start of its parts
  app_update.js         # the installed app's line of a waiting version
  page.js)              # the page's start
