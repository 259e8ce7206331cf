// SPDX-License-Identifier: MIT
#include "rollcalc/named_command.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "arith/decimal_text.h"
#include "arith/failure_text.h"
#include "arith/field_compute.h"
#include "rollcalc/batch.h"
#include "rollcalc/exit_status.h"
#include "rollcalc/materials.h"
#include "rollcalc/named_options.h"
#include "rollcalc/named_request.h"
#include "rollcalc/out_buffer.h"
#include "rollcalc/output_format.h"
#include "rollcalc/roll_job.h"
#include "rollcalc/std_streams.h"
#include "rollcalc/usage.h"

namespace rollcalc {
namespace {

// Runs the named form: the parsed options lead to the material list, to the batch, or to a request
// whose RollJob computes the rows written here. Refusals end in UsageError, and the fault of a
// request or a single compute in FaultExit, both on standard error. Results written here pass
// through an OutBuffer, and Finish must come last so that a failed write reaches the exit status.
void PrintError(std::string_view text) { PutText(stderr, text); }

int UsageError(std::string_view reason) {
  PrintError("rollcalc: ");
  PrintError(reason);
  PrintError("\n");
  PrintError(kShortUsage);
  return kExitUsage;
}

int FaultExit(std::string_view fault_text) {
  PrintError(fault_text);
  PrintError("\n");
  return kExitFault;
}

// Flushes and turns a failed write into exit status 1.
int Finish(OutBuffer& out, int status) {
  // The last bytes may still be in the buffer, so error() is asked only after the flush.
  out.Flush();
  if (out.error() == 0) return status;
  std::fprintf(stderr, "rollcalc: cannot write standard output: %s\n", std::strerror(out.error()));
  return kExitIoError;
}

int ListMaterials(char mark) {
  OutBuffer out(STDOUT_FILENO, 4096);
  for (const Material& m : Materials()) {
    out.Append(m.name);
    out.Append('\t');
    out.Append(arith::FormatDecimal(m.density, mark));
    out.Append("\tg/cm3\n");
  }
  return Finish(out, kExitOk);
}

// One record per row, in the chosen format, streamed.
int WriteRecords(const RollJob& job, OutputFormat format, bool table) {
  OutBuffer out(STDOUT_FILENO);
  RecordWriter records(out, format, job.headers(), job.mark());
  RowCells cells;
  if (!table) {
    // A single compute reports a fault as the positional form does.
    job.ComputeRow(0, cells);
    // Checked before Begin, so a faulted compute starts no record.
    if (cells.status == RowStatus::kFault) return FaultExit(cells.fault_text);
    records.Begin();
    records.Row({cells.cells.data(), cells.count});
  } else {
    records.Begin();
    // A failed write ends the loop early, and Finish reports it. A row's fault does not: its cells
    // are written like those of the other rows.
    for (std::uint32_t i = 0; i < job.rows() && out.error() == 0; ++i) {
      job.ComputeRow(i, cells);
      records.Row({cells.cells.data(), cells.count});
    }
  }
  records.End();
  return Finish(out, kExitOk);
}

// The answer alone, as the positional form prints it.
int WriteAnswer(const RollJob& job) {
  RowCells cells;
  job.ComputeRow(0, cells);
  // Made before the status is checked, because on a fault this cell's text is the message
  // FaultExit prints.
  const std::string text = CellText(cells.cells[job.target_cell()], job.mark());
  if (cells.status == RowStatus::kFault) return FaultExit(text);
  OutBuffer out(STDOUT_FILENO, 4096);
  out.Append(text);
  out.Append('\n');
  return Finish(out, kExitOk);
}

}  // namespace

int RunNamedCommand(std::span<const std::string_view> args, char localeMark) {
  auto parsed = ParseNamedOptions(args);
  if (auto* refusal = std::get_if<Refusal>(&parsed)) return UsageError(refusal->Reason());
  const NamedOptions& o = std::get<NamedOptions>(parsed);
  // CheckMode refuses --mark beside --materials, so the mark here is the locale's.
  if (o.materials) return ListMaterials(DecimalMark(o, localeMark));
  const OutputFormat format = o.format.value_or(OutputFormat::kTsv);
  if (o.batch) return RunBatch(STDIN_FILENO, STDOUT_FILENO, format, DecimalMark(o, localeMark));

  NamedRequest request = MakeNamedRequest(o, localeMark);
  if (auto* refusal = std::get_if<Refusal>(&request)) return UsageError(refusal->Reason());
  if (auto* fault = std::get_if<RequestFault>(&request)) return FaultExit(fault->text);
  // The job lives inside request, which must outlast the writers below.
  const RollJob& job = std::get<RollJob>(request);
  // PlanRows asks for figures with a table, a given format, the weight or a figure's input;
  // without them the bare answer is printed.
  if (!job.with_figures()) return WriteAnswer(job);
  return WriteRecords(job, format, o.table);
}

}  // namespace rollcalc
