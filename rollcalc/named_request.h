// SPDX-License-Identifier: MIT
// The named form's request, the one set of its rules: from the quantities as
// texts with their units (NamedOptions, as rollcalc's arguments or a form's
// fields give them) to a RollJob that computes its rows, or a refusal that
// names the option at fault, or the fault of a conversion. rollcalc's
// command line and the web page's planner both make their requests here.
#pragma once

#include <string>
#include <variant>

#include "rollcalc/named_options.h"
#include "rollcalc/refusal.h"
#include "rollcalc/roll_job.h"

namespace rollcalc {

// An arithmetic fault of a conversion to a base unit (a value beyond the
// extended range): the fault box text.
struct RequestFault {
  std::string text;
};

using NamedRequest = std::variant<RollJob, Refusal, RequestFault>;

// Checks which quantities go together, then reads and checks every value
// with the decimal mark of the options (--mark), else `localeMark`; the job
// writes its numbers with that mark too, or the full stop for JSON. The
// first refusal met is the answer. The rules of the values:
//   - a text that is no number is refused ("no number"), as is a wrong unit;
//   - every measure must reach its least value (kNamedOptions): more than
//     0, or 0 or more for the core and the tare; a range's first and last
//     values both;
//   - the weight must be more than 0, and more than the tare by at least a
//     gram of film;
//   - --unit goes to the computed quantity whose units hold it (the answer,
//     the length or thickness the weight decides, the film's weight), or to
//     the one it names ("length=ft").
// Only a fault of a conversion ends as RequestFault; a row's own faults are
// the rows' (RollJob::ComputeRow).
NamedRequest MakeNamedRequest(const NamedOptions& options, char localeMark);

}  // namespace rollcalc
