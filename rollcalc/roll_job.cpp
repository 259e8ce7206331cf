// SPDX-License-Identifier: MIT
// A job from a checked request: which columns its record has, the unit of
// each, and where the answer's cell is.
#include "rollcalc/roll_job.h"

#include <optional>
#include <utility>

#include "arith/extended.h"
#include "rollcalc/option_table.h"

namespace rollcalc {
namespace {

arith::UnitKind KindOf(int quantity) { return *OptionRow(QuantityOption(quantity)).kind; }

// A unit of factor 1 is the base unit, whatever its spelling ("μm", "µm"):
// a column names it by the base unit's ASCII name.
std::string_view ColumnUnit(const arith::Unit& unit) {
  const bool base = arith::ext::Equal(unit.factor, arith::ext::FromInt(1));
  return base ? arith::BaseUnit(unit.kind).name : unit.name;
}

// Which of the given quantities is `quantity`, or nothing.
std::optional<std::size_t> GivenIndex(const RollRequest& r, int quantity) {
  for (std::size_t k = 0; k < r.given.size(); ++k) {
    if (r.given[k].quantity == quantity) return k;
  }
  return std::nullopt;
}

bool HasColumn(const Column& column, const RollRequest& r) {
  const arith::FigureInputs& f = r.plan.figures;
  switch (column.when) {
    case ColumnWhen::kAlways: return true;
    case ColumnWhen::kWithFigures: return r.plan.with_figures;
    case ColumnWhen::kWithWidth: return r.plan.with_figures && f.width.has_value();
    case ColumnWhen::kWithDensity: return r.plan.with_figures && f.density.has_value();
    case ColumnWhen::kWithSpeed: return r.plan.with_figures && f.speed.has_value();
    case ColumnWhen::kWithWeight: return GivenIndex(r, kWeightQuantity).has_value();
  }
  return false;
}

}  // namespace

// A column's cells have one unit: a quantity's the answer's or the derived
// quantity's (as --unit chose, else the base unit) or the one it was given
// in; the gross weight's as given; the film weight's as chosen.
RollJob::RollJob(RollRequest request) : request_(std::move(request)) {
  const arith::RowPlan& p = request_.plan;
  for (const Column& column : kColumns) {
    if (!HasColumn(column, request_)) continue;
    std::string_view unit = column.unit;
    const std::size_t k = columns_.size();
    if (column.value == ColumnValue::kGross) {
      given_of_[k] = *GivenIndex(request_, kWeightQuantity);
      unit = ColumnUnit(*request_.given[given_of_[k]].unit);
    } else if (column.value == ColumnValue::kWeight && p.figures.weight_unit != nullptr) {
      unit = ColumnUnit(*p.figures.weight_unit);
    } else if (column.value == ColumnValue::kQuantity) {
      const int q = ColumnQuantity(column);
      if (q == p.target) target_cell_ = k;
      const arith::Unit* chosen = q == p.target ? p.answer_unit : q == p.derived ? p.derived_unit : nullptr;
      if (q == p.target || q == p.derived) {
        unit = ColumnUnit(chosen ? *chosen : arith::BaseUnit(KindOf(q)));
      } else {
        given_of_[k] = *GivenIndex(request_, q);
        unit = ColumnUnit(*request_.given[given_of_[k]].unit);
      }
    }
    std::string header(column.name);
    if (!unit.empty()) header += "_" + std::string(unit);
    columns_.push_back({&column, unit, std::move(header)});
  }
  for (const JobColumn& column : columns_) headers_.push_back(column.header);
}

}  // namespace rollcalc
