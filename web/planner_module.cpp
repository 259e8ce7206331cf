// SPDX-License-Identifier: MIT
// The planner panel's part of the module: the panel's fields come in as
// rollcalc's named arguments and go through rollcalc's own request
// (ParseNamedOptions, MakeNamedRequest) and row (RollJob::ComputeRow), so
// the panel answers with rollcalc's digits and refuses what rollcalc
// refuses. The answer is one JSON object:
//   {"refusal":{"option":"thickness","message":"must be more than 0",
//               "text":"0より大きい値を入力してください"}}
//   {"fault":"<fault text>"}          a conversion's or the row's fault
//   {"record":[{"column":"roll","header":"roll_mm","caption":"巻き外径",
//               "unit":"mm","text":"161.59"},...],
//    "target":"roll","derived":"length","status":"solved"|"no solution"}
// A table (rollcalc table, one quantity a range) answers its rows for the
// chart: {"columns":[{"column":..,"header":..,"caption":..,"unit":..},...],
//         "rows":[["100","76",...],...],"range":"roll"}, or a refusal or fault.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rollcalc/columns.h"
#include "rollcalc/named_options.h"
#include "rollcalc/named_request.h"
#include "rollcalc/option_table.h"
#include "rollcalc/output_format.h"
#include "rollcalc/roll_job.h"
#include "web/json_text.h"
#include "web/unit_text.h"

namespace {

using web::Quoted;

// A column of the record as the panel shows it: rollcalc's header, the
// caption, the unit as people write it.
std::string ColumnJson(const rollcalc::JobColumn& c) {
  return "\"column\":" + Quoted(c.column->name) + ",\"header\":" + Quoted(c.header) + ",\"caption\":" +
         Quoted(rollcalc::ColumnCaption(*c.column)) + ",\"unit\":" + Quoted(web::UnitShown(c.unit));
}

// A chart draws at most this many points.
constexpr std::uint32_t kChartRows = 1000;

// The option at fault, rollcalc's English message (as it prints it) and
// the same refusal in the panel's words, from rollcalc's one table.
// A --unit refusal quotes the quantity's name as given, which on the panel
// the user never typed: there it is the field's caption.
std::string RefusalAnswer(const rollcalc::Refusal& refusal) {
  std::string text = refusal.Text(rollcalc::Language::kJapanese);
  if (refusal.option == "unit") {
    for (const rollcalc::NamedOption& field : rollcalc::kNamedOptions) {
      const std::string quoted = "「" + std::string(field.name) + "」";
      for (std::size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at))
        text.replace(at, quoted.size(), "「" + std::string(field.caption) + "」");
    }
  }
  return "{\"refusal\":{\"option\":" + Quoted(refusal.option) + ",\"message\":" + Quoted(refusal.message) +
         ",\"text\":" + Quoted(text) + "}}";
}

std::string QuantityOrNothing(int quantity) {
  return quantity == 0 ? "null" : Quoted(rollcalc::QuantityName(quantity));
}

std::string JobAnswer(const rollcalc::RollJob& job) {
  rollcalc::RowCells cells;
  job.ComputeRow(0, cells);
  if (cells.status == rollcalc::RowStatus::kFault) return "{\"fault\":" + Quoted(cells.fault_text) + "}";
  std::string out = "{\"record\":[";
  const std::vector<rollcalc::JobColumn>& columns = job.columns();
  for (std::size_t i = 0; i < cells.count; ++i) {
    if (i > 0) out += ',';
    out += "{" + ColumnJson(columns[i]) + ",\"text\":" + Quoted(rollcalc::CellText(cells.cells[i], job.mark())) + "}";
  }
  out += "],\"target\":" + QuantityOrNothing(job.target()) + ",\"derived\":" + QuantityOrNothing(job.derived());
  out += std::string(",\"status\":") + (cells.status == rollcalc::RowStatus::kSolved ? "\"solved\"" : "\"no solution\"");
  return out + "}";
}

std::string TableAnswer(const rollcalc::RollJob& job) {
  if (job.rows() > kChartRows) {
    const std::string text = "グラフの点は" + std::to_string(kChartRows) + "までです";
    return "{\"refusal\":{\"option\":\"chart\",\"message\":" + Quoted(text) + ",\"text\":" + Quoted(text) + "}}";
  }
  std::string out = "{\"columns\":[";
  const std::vector<rollcalc::JobColumn>& columns = job.columns();
  for (std::size_t i = 0; i < columns.size(); ++i) out += (i > 0 ? ",{" : "{") + ColumnJson(columns[i]) + "}";
  out += "],\"rows\":[";
  rollcalc::RowCells cells;
  for (std::uint32_t row = 0; row < job.rows(); ++row) {
    job.ComputeRow(row, cells);
    out += row > 0 ? ",[" : "[";
    for (std::size_t i = 0; i < cells.count; ++i) {
      // A cell without a figure (a row without an answer): null.
      const bool figure = cells.cells[i].kind == rollcalc::CellKind::kNumber;
      out += (i > 0 ? "," : "") + (figure ? Quoted(rollcalc::CellText(cells.cells[i], job.mark())) : "null");
    }
    out += "]";
  }
  return out + "]}";
}

std::string PlanAnswer(std::string_view arguments, char mark, bool table) {
  // One argument a line, as rollcalc's command line has them.
  std::vector<std::string_view> args;
  while (!arguments.empty()) {
    const std::size_t end = arguments.find('\n');
    args.push_back(arguments.substr(0, end));
    if (end == std::string_view::npos) break;
    arguments.remove_prefix(end + 1);
  }
  auto parsed = rollcalc::ParseNamedOptions(args);
  if (auto* refusal = std::get_if<rollcalc::Refusal>(&parsed)) return RefusalAnswer(*refusal);
  rollcalc::NamedOptions options = std::get<rollcalc::NamedOptions>(parsed);
  // The panel shows the whole record, as rollcalc --format tsv writes it.
  if (!options.format) options.format = rollcalc::OutputFormat::kTsv;
  rollcalc::NamedRequest request = rollcalc::MakeNamedRequest(options, mark);
  if (auto* refusal = std::get_if<rollcalc::Refusal>(&request)) return RefusalAnswer(*refusal);
  if (auto* fault = std::get_if<rollcalc::RequestFault>(&request)) return "{\"fault\":" + Quoted(fault->text) + "}";
  const rollcalc::RollJob& job = std::get<rollcalc::RollJob>(request);
  return table ? TableAnswer(job) : JobAnswer(job);
}

std::string plan_answer;  // the last answer, alive until the next call

}  // namespace

extern "C" {

// The planner's question: rollcalc's named arguments, one a line, and the
// decimal mark of the texts; nothing unwinds into the script.
EMSCRIPTEN_KEEPALIVE const char* web_plan(const char* arguments, int mark) {
  try {
    plan_answer = PlanAnswer(arguments, static_cast<char>(mark), false);
  } catch (...) {
    plan_answer = "{\"fault\":\"不明な例外\"}";
  }
  return plan_answer.c_str();
}

// The same for a table (the arguments begin with "table"): its rows, for
// the planner's chart.
EMSCRIPTEN_KEEPALIVE const char* web_plan_table(const char* arguments, int mark) {
  try {
    plan_answer = PlanAnswer(arguments, static_cast<char>(mark), true);
  } catch (...) {
    plan_answer = "{\"fault\":\"不明な例外\"}";
  }
  return plan_answer.c_str();
}

}  // extern "C"
