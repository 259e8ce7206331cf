// SPDX-License-Identifier: MIT
// The record writer's JSON keys: whatever a column's header holds, each
// row names every cell by exactly its header, with nothing after it.
#include "rollcalc/output_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Two rows of three cells (a number, an empty cell, a rounded number) under
// the given headers, as JSON.
std::string JsonOf(const std::vector<std::string_view>& headers) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  {
    rollcalc::OutBuffer out(fileno(file), 64);
    rollcalc::RecordWriter records(out, rollcalc::OutputFormat::kJson, headers);
    std::array<rollcalc::Cell, 3> cells;
    cells[0].SetNumberText("76");
    cells[1].Clear();
    cells[2].SetNumber({16159, 2});
    records.Begin();
    records.Row(cells);
    records.Row(cells);
    records.End();
    out.Flush();
  }
  std::rewind(file);
  std::string json;
  for (int c; (c = std::fgetc(file)) != EOF;) json += static_cast<char>(c);
  std::fclose(file);
  return json;
}

struct HeaderCase {
  const char* name;
  std::string_view longest;  // the third header, of any length
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class JsonKeys : public testing::TestWithParam<HeaderCase> {};

TEST_P(JsonKeys, EveryCellNamedByItsHeaderAlone) {
  const std::string_view third = GetParam().longest;
  const std::string json = JsonOf({"core_mm", "gross_kg", third});
  const std::string row = "{\"core_mm\": 76, \"gross_kg\": null, \"" + std::string(third) + "\": 161.59}";
  EXPECT_EQ(json, "[\n" + row + ",\n" + row + "\n]\n");
  EXPECT_EQ(json.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Writer, JsonKeys,
    testing::Values(HeaderCase{"Short", "roll_mm"},
                    HeaderCase{"LongestOfRollcalc", "thickness_mil"},
                    // A key, ", \"<header>\": ", is 6 bytes more than its header.
                    HeaderCase{"KeyOfThirtyTwoBytes", "a_header_of_26_bytes_xxxxx"},
                    HeaderCase{"KeyOfThirtyThreeBytes", "a_header_of_27_bytes_xxxxxx"},
                    HeaderCase{"FarBeyondAnySlot", "a_header_much_longer_than_any_of_rollcalc_columns_has_ever_been"}),
    [](const testing::TestParamInfo<HeaderCase>& c) { return std::string(c.param.name); });

}  // namespace
