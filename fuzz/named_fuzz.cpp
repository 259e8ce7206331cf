// SPDX-License-Identifier: MIT
// rollcalc's named form on any arguments (the film's weight, tare and plies
// among them): the input is the argument list, one argument per line ('\n'
// between them). Properties: the options are wrong usage or a job; a job's
// rows compute without any exception leaving them, each row's answer is a
// number text in the row's own mark, the field message or a fault box text;
// every number cell reads back as a number, a message stands only in the
// answer's cell, a solved row has every cell of the four quantities (the
// one the weight decides too); the unit is clean after every row; and the
// records of every format can be written.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/failure_text.h"
#include "arith/field_compute.h"
#include "arith/fp_env.h"
#include "fuzz_check.h"
#include "rollcalc/named_options.h"
#include "rollcalc/out_buffer.h"
#include "rollcalc/output_format.h"
#include "rollcalc/named_request.h"
#include "rollcalc/roll_job.h"

namespace {

int g_null_fd = -1;

std::vector<std::string_view> SplitArgs(std::string_view input) {
  std::vector<std::string_view> args;
  while (args.size() < 32) {
    const std::size_t cut = input.find('\n');
    args.push_back(input.substr(0, cut));
    if (cut == std::string_view::npos) break;
    input.remove_prefix(cut + 1);
  }
  return args;
}

bool IsFaultText(std::string_view text) {
  return text == "不正な浮動小数点数演算命令." || text == "0 による浮動小数点数除算." ||
         text == "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.";
}

void CheckRow(const rollcalc::RollJob& job, const rollcalc::RowCells& cells) {
  FUZZ_CHECK(cells.count == job.columns().size());
  const std::size_t target_cell = job.target_cell();
  for (std::size_t c = 0; c < cells.count; ++c) {
    const rollcalc::Cell& cell = cells.cells[c];
    switch (cell.kind) {
      case rollcalc::CellKind::kNumber:
        FUZZ_CHECK(arith::TryParseDecimal(rollcalc::CellText(cell, job.mark()), job.mark()).has_value());
        break;
      case rollcalc::CellKind::kEmpty:
        // A solved row has every cell; others leave the figures (and the
        // quantity the weight decides, when that faulted) empty.
        FUZZ_CHECK(cell.text.empty() && !cell.rounded && cells.status != rollcalc::RowStatus::kSolved);
        break;
      case rollcalc::CellKind::kMessage:
        FUZZ_CHECK(c == target_cell && cells.status != rollcalc::RowStatus::kSolved);
        break;
    }
  }
  const std::string answer = rollcalc::CellText(cells.cells[target_cell], job.mark());
  switch (cells.status) {
    case rollcalc::RowStatus::kSolved:
      // Read back under the mark it was written with.
      FUZZ_CHECK(cells.cells[target_cell].kind == rollcalc::CellKind::kNumber);
      FUZZ_CHECK(arith::TryParseDecimal(answer, job.mark()).has_value());
      break;
    case rollcalc::RowStatus::kNoSolution:
      FUZZ_CHECK(answer == arith::kFieldMessage);
      break;
    case rollcalc::RowStatus::kFault:
      FUZZ_CHECK(IsFaultText(answer));
      break;
  }
  FUZZ_CHECK(arith::CurrentControlWord() == arith::kControlWord);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  arith::SetupFloatingPoint();
  g_null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> args =
      SplitArgs(std::string_view(reinterpret_cast<const char*>(data), size));
  auto parsed = rollcalc::ParseNamedOptions(args);
  const auto* options = std::get_if<rollcalc::NamedOptions>(&parsed);
  if (options == nullptr || options->batch || options->materials) return 0;
  rollcalc::NamedRequest request =
      rollcalc::MakeNamedRequest(*options, '.');
  FUZZ_CHECK(arith::CurrentControlWord() == arith::kControlWord);
  const auto* job = std::get_if<rollcalc::RollJob>(&request);
  if (job == nullptr) return 0;
  FUZZ_CHECK(job->rows() >= 1 && job->rows() <= 1000000);

  // The first rows, the last and one between, in every format.
  rollcalc::OutBuffer out(g_null_fd, 4096);
  for (rollcalc::OutputFormat format :
       {rollcalc::OutputFormat::kTsv, rollcalc::OutputFormat::kCsv, rollcalc::OutputFormat::kJson}) {
    rollcalc::RecordWriter records(out, format, job->headers(), job->mark());
    records.Begin();
    rollcalc::RowCells cells;
    for (std::uint32_t i : {0u, 1u, job->rows() / 2, job->rows() - 1}) {
      if (i >= job->rows()) continue;
      job->ComputeRow(i, cells);
      CheckRow(*job, cells);
      records.Row({cells.cells.data(), cells.count});
    }
    records.End();
  }
  out.Flush();
  return 0;
}
