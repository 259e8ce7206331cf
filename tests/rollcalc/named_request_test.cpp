// SPDX-License-Identifier: MIT
// MakeNamedRequest as a form calls it: the quantities' texts set field by
// field (no arguments parsed), a refusal read as the option at fault and
// its message, a job's columns and cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rollcalc/named_request.h"
#include "rollcalc/output_format.h"

namespace rollcalc {
namespace {

// The stock roll of the README: 23.4 kg with a 1.2 kg core, 25 um PET at
// 1000 mm on a 76 mm core.
NamedOptions StockRoll() {
  NamedOptions o;
  o[Option::kWeight] = "23.4";
  o[Option::kTare] = "1.2";
  o[Option::kThickness] = "25";
  o[Option::kCore] = "76";
  o[Option::kWidth] = "1000";
  o[Option::kDensity] = "PET";
  return o;
}

struct RefusalCase {
  const char* name;
  std::function<void(NamedOptions&)> change;
  std::string option;  // "" for the request as a whole
  std::string message;
  std::string japanese;  // what the planner shows beside the field
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class NamedRequestRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(NamedRequestRefusal, NamesTheOptionAtFault) {
  NamedOptions o = StockRoll();
  GetParam().change(o);
  const NamedRequest request = MakeNamedRequest(o, '.');
  const Refusal* refusal = std::get_if<Refusal>(&request);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->option, GetParam().option);
  EXPECT_EQ(refusal->message, GetParam().message);
  EXPECT_EQ(refusal->Text(Language::kEnglish), GetParam().message);
  EXPECT_EQ(refusal->Text(Language::kJapanese), GetParam().japanese);
}

INSTANTIATE_TEST_SUITE_P(
    Request, NamedRequestRefusal,
    testing::Values(
        RefusalCase{"NegativeThickness", [](NamedOptions& o) { o[Option::kThickness] = "-25"; }, "thickness",
                    "must be more than 0", "0より大きい値を入力してください"},
        RefusalCase{"NegativeCore", [](NamedOptions& o) { o[Option::kCore] = "-1in"; }, "core",
                    "must be 0 or more", "0以上の値を入力してください"},
        RefusalCase{"ZeroWidth", [](NamedOptions& o) { o[Option::kWidth] = "0"; }, "width", "must be more than 0",
                    "0より大きい値を入力してください"},
        RefusalCase{"NegativeDensity", [](NamedOptions& o) { o[Option::kDensity] = "-1.39"; }, "density",
                    "must be more than 0", "0より大きい値を入力してください"},
        RefusalCase{"NoNumber", [](NamedOptions& o) { o[Option::kCore] = "seventy"; }, "core", "no number",
                    "数値ではありません"},
        RefusalCase{"ZeroWeight", [](NamedOptions& o) { o[Option::kWeight] = "0"; }, "weight", "must be more than 0",
                    "0より大きい値を入力してください"},
        // Two values below their least: the figures' inputs are checked
        // before the tare, in the order of the options' table.
        RefusalCase{"WidthBeforeTare", [](NamedOptions& o) {
                      o[Option::kWidth] = "0";
                      o[Option::kTare] = "-1";
                    }, "width", "must be more than 0", "0より大きい値を入力してください"},
        RefusalCase{"TareAsHeavy", [](NamedOptions& o) { o[Option::kTare] = "23.4kg"; }, "tare",
                    "the core weighs as much as the roll or more", "コア重量がロールの重量以上です"},
        RefusalCase{"TwoQuantities", [](NamedOptions& o) { o[Option::kCore].reset(); }, "",
                    "give three of --roll, --core, --thickness, --length and --weight",
                    "巻き外径、コア外径、フィルム厚さ、フィルム長さ、重量のうち3つを入力してください"},
        RefusalCase{"WeightWithoutDensity", [](NamedOptions& o) { o[Option::kDensity].reset(); }, "weight",
                    "needs --width and --density too", "幅と密度・材質も入力してください"},
        RefusalCase{"UnitFitsTwo", [](NamedOptions& o) { o.units = {"m"}; }, "unit",
                    "'m' fits the roll diameter and the film length; give roll=m or length=m",
                    "「m」は巻き外径とフィルム長さのどれにも使えます。roll=m、length=mのいずれかで指定してください"},
        RefusalCase{"UnitOfNoComputedQuantity", [](NamedOptions& o) { o.units = {"core=in"}; }, "unit",
                    "'core' is not computed here; use roll, length, weight",
                    "「core」はここでは計算されません。巻き外径、フィルム長さ、フィルム重量のいずれかにしてください"},
        RefusalCase{"UnitOfTheAnswerOnly", [](NamedOptions& o) { o.units = {"roll=kg"}; }, "unit",
                    "'kg' is no unit of the roll diameter; use mm, cm, m or in",
                    "「kg」は巻き外径の単位ではありません。mm、cm、m、inのいずれかを使ってください"},
        RefusalCase{"WrongUnit", [](NamedOptions& o) { o[Option::kThickness] = "25 furlong"; }, "thickness",
                    "unknown unit 'furlong'; use um, mm, mil or ga",
                    "単位「furlong」は使えません。um、mm、mil、gaのいずれかを使ってください"},
        RefusalCase{"MarkOfTheOptions", [](NamedOptions& o) {
                      o.mark = ',';
                      o[Option::kWeight] = "23,4";
                      o[Option::kTare] = "1,2";
                      o[Option::kWidth] = "1000.5";
                    }, "width",
                    "no number", "数値ではありません"}),
    [](const testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

TEST(NamedRequest, RefusalReadsAsRollcalcPrintsIt) {
  EXPECT_EQ(RefuseOption("thickness", RefusalKind::kMoreThanZero).Reason(), "--thickness: must be more than 0");
  EXPECT_EQ(RefuseRequest(RefusalKind::kOneRange).Reason(), "only one quantity of a table can be a range");
}

std::vector<std::string> RowTexts(const RollJob& job, std::uint32_t i) {
  RowCells cells;
  job.ComputeRow(i, cells);
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < cells.count; ++k) texts.push_back(CellText(cells.cells[k], job.mark()));
  return texts;
}

TEST(NamedRequest, StockRollInTheUnitsAsked) {
  NamedOptions o = StockRoll();
  o.units = {"ft", "lb"};
  NamedRequest request = MakeNamedRequest(o, '.');
  const RollJob* job = std::get_if<RollJob>(&request);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->target(), 1);
  EXPECT_EQ(job->derived(), 4);
  const std::vector<std::string_view> columns{"roll_mm", "core_mm", "thickness_um", "length_ft",
                                              "gross_kg", "wraps",   "area_m2",      "weight_lb"};
  EXPECT_EQ(job->headers(), columns);
  // 638.85 m = 2095.96 ft; the net 22.2 kg = 48.9426… lb.
  EXPECT_EQ(RowTexts(*job, 0), (std::vector<std::string>{"161.59", "76", "25", "2095.96", "23.4",
                                                         "1711.8", "638.85", "48.9426"}));
}

TEST(NamedRequest, TableWithTheDecimalComma) {
  NamedOptions o;
  o.table = true;
  o[Option::kRoll] = "100:300:100";
  o[Option::kCore] = "76";
  o[Option::kThickness] = "25,5µm";
  NamedRequest request = MakeNamedRequest(o, ',');
  const RollJob* job = std::get_if<RollJob>(&request);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->rows(), 3u);
  EXPECT_EQ(job->mark(), ',');
  EXPECT_EQ(RowTexts(*job, 2)[2], "25,5");
}

// --mark is the request's own: the options' mark reads the texts and
// writes the cells, whatever mark the caller's locale has.
TEST(NamedRequest, TheOptionsMarkOverTheLocales) {
  NamedOptions o;
  o[Option::kCore] = "76";
  o[Option::kThickness] = "25,5";
  o[Option::kLength] = "3000";
  o.format = OutputFormat::kTsv;
  o.mark = ',';
  NamedRequest request = MakeNamedRequest(o, '.');
  const RollJob* job = std::get_if<RollJob>(&request);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->mark(), ',');
  EXPECT_EQ(RowTexts(*job, 0)[2], "25,5");
}

TEST(NamedRequest, ConversionBeyondTheRangeIsAFault) {
  NamedOptions o;
  o[Option::kCore] = "1e4932in";
  o[Option::kThickness] = "25";
  o[Option::kLength] = "3000";
  NamedRequest request = MakeNamedRequest(o, '.');
  const RequestFault* fault = std::get_if<RequestFault>(&request);
  ASSERT_NE(fault, nullptr);
  EXPECT_EQ(fault->text, "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.");
  // The next request computes as the first would.
  o[Option::kCore] = "76";
  request = MakeNamedRequest(o, '.');
  ASSERT_NE(std::get_if<RollJob>(&request), nullptr);
  EXPECT_EQ(RowTexts(std::get<RollJob>(request), 0)[0], "318.23");
}

}  // namespace
}  // namespace rollcalc
