// SPDX-License-Identifier: MIT
#include "rollcalc/roll_job.h"

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/film_weight.h"
#include "arith/roll_solver.h"
#include "arith/value_range.h"
#include "calc/failure_text.h"
#include "rollcalc/materials.h"
#include "rollcalc/value_text.h"

namespace rollcalc {
namespace {

arith::UnitKind KindOf(int quantity) {
  switch (quantity) {
    case arith::RollDiameter:
    case arith::CoreDiameter: return arith::UnitKind::Diameter;
    case arith::FilmThickness: return arith::UnitKind::Thickness;
    case kWeightQuantity: return arith::UnitKind::Weight;
    default: return arith::UnitKind::Length;
  }
}

std::string_view QuantityTitle(int quantity) {
  constexpr std::array<std::string_view, 4> kTitles{"roll diameter", "core diameter",
                                                    "film thickness", "film length"};
  return kTitles[quantity - 1];
}

std::string Option(std::string_view name) { return "--" + std::string(name); }

std::string ColumnName(int quantity, const arith::Unit& unit) {
  const std::string_view unit_name = unit.name == "μm" ? "um" : unit.name;
  return std::string(QuantityName(quantity)) + "_" + std::string(unit_name);
}

// --plies: a whole number from 1 to kMaxPlies, digits only.
constexpr int kMaxPlies = 1000;
std::optional<int> ParsePlies(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kMaxPlies) return std::nullopt;
  return n;
}

std::string RefusalReason(arith::RangeRefusal refusal) {
  switch (refusal) {
    case arith::RangeRefusal::ZeroStep: return "the step of the range is zero";
    case arith::RangeRefusal::WrongSign: return "the step of the range leads away from TO";
    case arith::RangeRefusal::TooManyRows: break;
  }
  return "the range has more than " + std::to_string(arith::kMaxRangeRows) + " rows";
}

}  // namespace

// Reads the options into a RollJob; the first problem met ends it.
struct RollJobBuilder {
  RollJobBuilder(const NamedOptions& options, char inputMark) : o(options), mark(inputMark) {}

  const NamedOptions& o;
  const char mark;  // of the texts read
  RollJob job;
  std::optional<JobOutcome> problem;
  std::optional<ValueInUnit> width, density, speed, tare;
  std::array<arith::Extended, 3> values{};  // the constants, in their given units

  void Fail(JobOutcome outcome) {
    if (!problem) problem = std::move(outcome);
  }
  void Usage(std::string reason) { Fail(UsageProblem{std::move(reason)}); }

  // With the weight, the missing thickness or length is derived and the
  // missing diameter solved; without it, the one missing quantity is solved.
  void SetTarget() {
    for (int q = 4; q >= 1; --q) {
      if (o.quantities[q - 1]) continue;
      if (o.weight && q >= arith::FilmThickness) {
        job.plan_.derived = q;
      } else {
        job.plan_.target = q;
      }
    }
  }

  void ReadQuantities() {
    SetTarget();
    bool seen_range = false;
    std::size_t k = 0;
    for (int q = 1; q <= kWeightQuantity; ++q) {
      const std::optional<std::string_view>& text =
          q == kWeightQuantity ? o.weight : o.quantities[q - 1];
      if (!text) continue;
      GivenQuantity& g = job.given_[k];
      g.quantity = q;
      const std::string option = Option(QuantityName(q));
      if (IsRange(*text)) {
        if (!o.table) return Usage(option + ": a range FROM:TO:STEP needs rollcalc table");
        if (seen_range) return Usage("only one quantity of a table can be a range");
        seen_range = true;
        RangeOutcome range = ParseRange(*text, KindOf(q), mark);
        if (std::holds_alternative<NoNumber>(range)) return NoNumberIn(q, option);
        if (auto* error = std::get_if<ValueError>(&range)) {
          return Usage(option + ": " + error->reason);
        }
        const RangeInUnit& r = std::get<RangeInUnit>(range);
        const auto rows = arith::CountRangeRows(r.from, r.to, r.step);
        if (auto* refusal = std::get_if<arith::RangeRefusal>(&rows)) {
          return Usage(option + ": " + RefusalReason(*refusal));
        }
        g = {q, r.unit, {}, {}, true, r.from, r.step, std::get<std::uint32_t>(rows)};
        job.rows_ = g.rows;
      } else {
        ValueOutcome value = ParseValue(*text, KindOf(q), mark);
        if (std::holds_alternative<NoNumber>(value)) return NoNumberIn(q, option);
        if (auto* error = std::get_if<ValueError>(&value)) {
          return Usage(option + ": " + error->reason);
        }
        g.unit = std::get<ValueInUnit>(value).unit;
        values[k] = std::get<ValueInUnit>(value).value;
      }
      ++k;
    }
    if (o.table && !seen_range) Usage("a table needs one quantity as FROM:TO:STEP");
  }

  // A quantity's text that is no number answers as a field does; the weight
  // is no field of the calculator, so its text is wrong usage.
  void NoNumberIn(int q, const std::string& option) {
    if (q == kWeightQuantity) return Usage(option + ": no number");
    Fail(JobNoNumber{option});
  }

  void ReadPlies() {
    if (!o.plies || problem) return;
    const std::optional<int> plies = ParsePlies(*o.plies);
    if (!plies) {
      return Usage("--plies: '" + std::string(*o.plies) + "' is no whole number from 1 to " +
                   std::to_string(kMaxPlies));
    }
    job.plan_.figures.plies = *plies;
  }

  void ReadFigureInput(std::string_view name, const std::optional<std::string_view>& text,
                       arith::UnitKind kind, std::optional<ValueInUnit>& into) {
    if (!text || problem) return;
    if (kind == arith::UnitKind::Density) {
      if (const Material* m = FindMaterial(*text)) {
        into = ValueInUnit{m->density, &arith::BaseUnit(kind)};
        return;
      }
    }
    ValueOutcome value = ParseValue(*text, kind, mark);
    if (std::holds_alternative<NoNumber>(value) && kind == arith::UnitKind::Density) {
      return Usage("--density: '" + std::string(*text) +
                   "' is no number and no material; rollcalc --materials lists them");
    }
    // Not a field of the calculator, so no field message: wrong usage.
    if (std::holds_alternative<NoNumber>(value)) return Usage(Option(name) + ": no number");
    if (auto* error = std::get_if<ValueError>(&value)) {
      return Usage(Option(name) + ": " + error->reason);
    }
    into = std::get<ValueInUnit>(value);
  }

  void ReadAnswerUnit() {
    if (!o.unit || problem) return;
    const arith::UnitKind kind = KindOf(job.plan_.target);
    const arith::Unit* unit = arith::FindUnit(kind, *o.unit);
    if (unit == nullptr) {
      return Usage("--unit: '" + std::string(*o.unit) + "' is no unit of the " +
                   std::string(QuantityTitle(job.plan_.target)) + "; use " + UnitList(kind));
    }
    if (!arith::ext::Equal(unit->factor, arith::ext::FromInt(1))) job.plan_.answer_unit = unit;
  }

  // Every text is read: from here on only output uses a mark.
  void SetOutputMark() { job.mark_ = o.format == OutputFormat::kJson ? '.' : mark; }

  // The multiplications to the base units, in quantity order and then width,
  // density and speed; a fault ends the job before any row.
  void Convert() {
    try {
      for (std::size_t k = 0; k < job.given_.size(); ++k) {
        GivenQuantity& g = job.given_[k];
        if (g.is_range) continue;
        g.base = arith::ToBaseUnit(values[k], *g.unit);
        g.text = arith::FormatDecimal(values[k], job.mark_);
      }
      if (width) job.plan_.figures.width = arith::ToBaseUnit(width->value, *width->unit);
      if (density) job.plan_.figures.density = arith::ToBaseUnit(density->value, *density->unit);
      if (speed) job.plan_.figures.speed = arith::ToBaseUnit(speed->value, *speed->unit);
      if (tare) job.plan_.tare = arith::ToBaseUnit(tare->value, *tare->unit);
      if (o.weight) CheckWeights();
    } catch (const arith::Exception& failure) {
      Fail(JobFault{calc::FaultText(failure.Message())});
    }
  }

  // The film must weigh something: each weight, less the tare, at least a
  // gram. A range's values run one way, so its ends decide.
  void CheckWeights() {
    if (tare && !arith::ext::GreaterEqual(job.plan_.tare, arith::Extended{})) return Usage("--tare: a core weighs 0 or more");
    for (const GivenQuantity& g : job.given_) {
      if (g.quantity != kWeightQuantity) continue;
      arith::Extended least = g.base;
      if (g.is_range) {
        const arith::Extended first = arith::RangeValue(g.from, g.step, 0);
        const arith::Extended last = arith::RangeValue(g.from, g.step, g.rows - 1);
        least = arith::ToBaseUnit(arith::ext::Less(first, last) ? first : last, *g.unit);
      }
      // Judged in the figure's grams, as the record shows it: 1200 g of tare
      // on a 1.2 kg reading leaves no film, though the factor 0.001 is not
      // exact in binary. (Only a net below 1 kg is rounded: a huge weight
      // faults in its rows, not here.)
      const arith::Extended net = arith::NetWeight(least, job.plan_.tare);
      constexpr arith::Extended kOneKilogram = arith::ext::FromInt(1);
      if (!arith::ext::Greater(net, arith::Extended{}) ||
          (arith::ext::Less(net, kOneKilogram) && arith::RoundToDecimals(net, arith::kWeightDecimals).n == 0)) {
        return Usage(tare ? "--tare: the core weighs as much as the roll or more"
                          : "--weight: the film must weigh more than 0");
      }
    }
  }

  void NameColumns() {
    job.plan_.with_figures = o.table || o.format || o.width || o.speed || o.weight;
    std::size_t k = 0;
    for (int q = 1; q <= 4; ++q) {
      if (q == job.plan_.target) {
        const arith::Unit* unit = job.plan_.answer_unit;
        job.column_names_.push_back(ColumnName(q, unit ? *unit : arith::BaseUnit(KindOf(q))));
      } else if (q == job.plan_.derived) {
        job.column_names_.push_back(ColumnName(q, arith::BaseUnit(KindOf(q))));
      } else {
        job.column_names_.push_back(ColumnName(q, *job.given_[k++].unit));
      }
    }
    if (job.plan_.with_figures) {
      job.column_names_.push_back("wraps");
      if (job.plan_.figures.width) job.column_names_.push_back("area_m2");
      if (job.plan_.figures.density) job.column_names_.push_back("weight_kg");
      if (job.plan_.figures.speed) job.column_names_.push_back("run_time_min");
    }
    for (const std::string& name : job.column_names_) job.column_views_.push_back(name);
  }

  // The given quantities into the rows' plan: the range, and each constant
  // in its base unit.
  void PlanGivenQuantities() {
    arith::RowPlan& p = job.plan_;
    for (const GivenQuantity& g : job.given_) {
      if (g.is_range) {
        p.range = g.quantity;
        p.from = g.from;
        p.step = g.step;
        p.range_unit = g.unit;
      } else {
        p.base[static_cast<std::size_t>(g.quantity)] = g.base;
      }
    }
  }
};

JobOutcome MakeRollJob(const NamedOptions& options, char mark) {
  RollJobBuilder b(options, mark);
  b.ReadQuantities();
  b.ReadFigureInput("width", options.width, arith::UnitKind::Width, b.width);
  b.ReadFigureInput("density", options.density, arith::UnitKind::Density, b.density);
  b.ReadFigureInput("speed", options.speed, arith::UnitKind::Speed, b.speed);
  b.ReadFigureInput("tare", options.tare, arith::UnitKind::Weight, b.tare);
  b.ReadPlies();
  b.ReadAnswerUnit();
  if (b.problem) return std::move(*b.problem);
  b.SetOutputMark();
  b.Convert();
  if (b.problem) return std::move(*b.problem);
  b.NameColumns();
  b.PlanGivenQuantities();
  return std::move(b.job);
}

}  // namespace rollcalc
