// SPDX-License-Identifier: MIT
// The planner panel's markup, written at build time from the tables it
// shows: its fields (rollcalc::kNamedOptions), the units of each (arith::Units), the
// materials (rollcalc::Materials) and the record's columns
// (rollcalc::kColumns). The page has no other list of them.
#pragma once

#include <string>

namespace web {

// The inside of <section id="planner">: a row per field (caption, input
// named data-option, unit select, the refusal's place data-refusal-for), the
// materials' list, the compute button, the request's own refusal, a row
// per column of the record (data-column: caption, value, unit), the
// command line of the question, and the chart's fields and place.
std::string PlannerMarkup();

}  // namespace web
