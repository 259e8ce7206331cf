// SPDX-License-Identifier: MIT
// The named request's rules, in the order MakeNamedRequest applies them:
// which quantities go together, every text read in its unit, --plies and
// --unit, then the least values, the conversions to the base units and the
// film's weight. Each step reads the options and what the steps before it
// made; the first refusal met is the answer.
#include "rollcalc/named_request.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/failure_text.h"
#include "arith/failures.h"
#include "arith/film_weight.h"
#include "arith/value_range.h"
#include "rollcalc/materials.h"
#include "rollcalc/option_table.h"
#include "rollcalc/value_text.h"

namespace rollcalc {
namespace {

using enum RefusalKind;

arith::UnitKind KindOf(int quantity) { return *OptionRow(QuantityOption(quantity)).kind; }

RefusalWord QuantityTitle(int quantity) {
  const NamedOption& row = OptionRow(QuantityOption(quantity));
  return {std::string(row.title_english), std::string(row.title_japanese)};
}

Refusal Problem(Option option, RefusalKind kind, std::vector<RefusalValue> values = {}) {
  return RefuseOption(OptionName(option), kind, std::move(values));
}

// The options' texts read: each measure in its unit, and the rows' plan as
// far as the texts decide it.
struct ReadRequest {
  RollRequest request;
  char mark = '.';  // of the texts
  std::array<arith::Extended, 3> values{};                       // the given constants, in their units
  std::array<std::optional<ValueInUnit>, kOptionCount> measures;  // the tare and the figures' inputs
};

// The options that are no quantity and take a measure, in the order they
// are read, checked and converted: the figures' inputs, then the tare.
constexpr auto kMeasuresInOrder = [] {
  std::array<Option, kOptionCount> order{};
  std::size_t n = 0;
  for (OptionSets sets : {OptionSets::kFigureInput, OptionSets::kTare}) {
    for (const NamedOption& row : kNamedOptions) {
      if (row.sets == sets) order[n++] = row.option;
    }
  }
  return std::pair{order, n};
}();

// Which quantities go together: three of the five, with the weight its
// width and density, one of thickness and length and one of the diameters.
std::optional<Refusal> CheckQuantities(const NamedOptions& o) {
  const bool weight = o[Option::kWeight].has_value();
  if (weight && o[Option::kThickness] && o[Option::kLength]) return Problem(Option::kWeight, kThicknessOrLength);
  int given = 0;
  for (int q = 1; q <= kWeightQuantity; ++q) given += o.Quantity(q).has_value();
  if (given != 3) return RefuseRequest(kThreeQuantities);
  if (!weight) {
    if (o[Option::kTare]) return Problem(Option::kTare, kTareNeedsWeight);
  } else if (!o[Option::kWidth] || !o[Option::kDensity]) {
    return Problem(Option::kWeight, kWeightNeedsWidthAndDensity);
  } else if (o[Option::kRoll] && o[Option::kCore]) {
    return Problem(Option::kWeight, kWeightWithBothDiameters);
  }
  if (o[Option::kDensity] && !o[Option::kWidth]) return Problem(Option::kDensity, kDensityNeedsWidth);
  return std::nullopt;
}

// With the weight, the missing thickness or length is derived and the
// missing diameter solved; without it, the one missing quantity is solved.
void SetTarget(const NamedOptions& o, arith::RowPlan& plan) {
  for (int q = arith::FilmLength; q >= arith::RollDiameter; --q) {
    if (o.Quantity(q)) continue;
    (o[Option::kWeight] && q >= arith::FilmThickness ? plan.derived : plan.target) = q;
  }
}

Refusal RangeRefused(Option option, arith::RangeRefusal refusal) {
  switch (refusal) {
    case arith::RangeRefusal::ZeroStep: return Problem(option, kRangeZeroStep);
    case arith::RangeRefusal::WrongSign: return Problem(option, kRangeStepAway);
    case arith::RangeRefusal::TooManyRows: break;
  }
  return Problem(option, kRangeTooManyRows, {Given(std::to_string(arith::kMaxRangeRows))});
}

// A value's text refused: no number, or its ValueError.
template <typename Outcome>
std::optional<Refusal> TextRefused(Option option, const Outcome& outcome) {
  if (std::holds_alternative<NoNumber>(outcome)) return Problem(option, kNoNumber);
  if (const auto* error = std::get_if<ValueError>(&outcome)) return Problem(option, error->kind, error->values);
  return std::nullopt;
}

// The given quantities in quantity order, one of them a range in a table.
std::optional<Refusal> ReadQuantities(const NamedOptions& o, ReadRequest& r) {
  bool seen_range = false;
  std::size_t k = 0;
  for (int q = 1; q <= kWeightQuantity; ++q) {
    const std::optional<std::string_view>& text = o.Quantity(q);
    if (!text) continue;
    const Option option = QuantityOption(q);
    GivenQuantity& g = r.request.given[k];
    g.quantity = q;
    if (IsRange(*text)) {
      if (!o.table) return Problem(option, kRangeNeedsTable);
      if (seen_range) return RefuseRequest(kOneRange);
      seen_range = true;
      const RangeOutcome range = ParseRange(*text, KindOf(q), r.mark);
      if (std::optional<Refusal> refused = TextRefused(option, range)) return refused;
      const RangeInUnit& in = std::get<RangeInUnit>(range);
      const auto rows = arith::CountRangeRows(in.from, in.to, in.step);
      if (const auto* refusal = std::get_if<arith::RangeRefusal>(&rows)) return RangeRefused(option, *refusal);
      g = {q, in.unit, {}, {}, true, in.from, in.step, std::get<std::uint32_t>(rows)};
      r.request.rows = g.rows;
    } else {
      // A text that is no number is refused here as in every other
      // option, though the calculator's field would show its message.
      const ValueOutcome value = ParseValue(*text, KindOf(q), r.mark);
      if (std::optional<Refusal> refused = TextRefused(option, value)) return refused;
      g.unit = std::get<ValueInUnit>(value).unit;
      r.values[k] = std::get<ValueInUnit>(value).value;
    }
    ++k;
  }
  if (o.table && !seen_range) return RefuseRequest(kTableNeedsRange);
  return std::nullopt;
}

// A measure of no quantity; a film's name may stand for a density.
std::optional<Refusal> ReadMeasure(const NamedOptions& o, Option option, ReadRequest& r) {
  const std::optional<std::string_view>& text = o[option];
  if (!text) return std::nullopt;
  const NamedOption& row = OptionRow(option);
  std::optional<ValueInUnit>& into = r.measures[static_cast<std::size_t>(option)];
  if (row.materials) {
    if (const Material* m = FindMaterial(*text)) {
      into = ValueInUnit{m->density, &arith::BaseUnit(*row.kind)};
      return std::nullopt;
    }
  }
  const ValueOutcome value = ParseValue(*text, *row.kind, r.mark);
  if (row.materials && std::holds_alternative<NoNumber>(value)) {
    return Problem(option, kNoNumberNoMaterial, {Given(*text)});
  }
  if (std::optional<Refusal> refused = TextRefused(option, value)) return refused;
  into = std::get<ValueInUnit>(value);
  return std::nullopt;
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

std::optional<Refusal> ReadPlies(const NamedOptions& o, ReadRequest& r) {
  const std::optional<std::string_view>& text = o[Option::kPlies];
  if (!text) return std::nullopt;
  const std::optional<int> plies = ParsePlies(*text);
  if (!plies) return Problem(Option::kPlies, kPliesNotWhole, {Given(*text), Given(std::to_string(kMaxPlies))});
  r.request.plan.figures.plies = *plies;
  return std::nullopt;
}

// A quantity the job computes and where its shown unit goes (nullptr: its
// base unit).
struct Computed {
  int quantity;
  const arith::Unit** unit;
  bool chosen = false;
};

// "the roll diameter, the film length and the film weight".
RefusalValue Titles(const std::vector<Computed*>& list, ListJoin join) {
  RefusalValue titles{{}, join};
  for (const Computed* c : list) titles.words.push_back(QuantityTitle(c->quantity));
  return titles;
}

// --unit U: the computed quantity whose units hold U, or with NAME=U the
// one named; each at most once. The computed quantities: the answer always;
// with the weight the length or thickness it decides; with a density the
// film's weight.
std::optional<Refusal> ReadAnswerUnits(const NamedOptions& o, ReadRequest& r) {
  arith::RowPlan& plan = r.request.plan;
  std::vector<Computed> computed{{plan.target, &plan.answer_unit}};
  if (plan.derived != 0) computed.push_back({plan.derived, &plan.derived_unit});
  if (o[Option::kDensity]) computed.push_back({kWeightQuantity, &plan.figures.weight_unit});
  for (std::string_view text : o.units) {
    const std::size_t equals = text.find('=');
    const bool named = equals != std::string_view::npos;
    const std::string name(named ? text.substr(0, equals) : "");
    const std::string unit_name(named ? text.substr(equals + 1) : text);
    std::vector<Computed*> asked, fits;
    for (Computed& c : computed) {
      if (named && name != QuantityName(c.quantity)) continue;
      asked.push_back(&c);
      if (arith::FindUnit(KindOf(c.quantity), unit_name) != nullptr) fits.push_back(&c);
    }
    if (asked.empty()) {
      // The names as given, with the quantity each names in Japanese.
      RefusalValue names{{}, ListJoin::kList};
      for (const Computed& c : computed) {
        names.words.push_back({std::string(QuantityName(c.quantity)), QuantityTitle(c.quantity).japanese});
      }
      return RefuseOption("unit", kUnitNotComputed, {Given(name), std::move(names)});
    }
    if (fits.empty()) {
      if (asked.size() == 1) {
        return RefuseOption("unit", kNoUnitOfUse,
                            {Given(unit_name), Titles(asked, ListJoin::kOr), GivenList(UnitNames(KindOf(asked[0]->quantity)))});
      }
      return RefuseOption("unit", kNoUnitOf, {Given(unit_name), Titles(asked, ListJoin::kOr)});
    }
    if (fits.size() > 1) {
      std::vector<std::string> choices;
      for (const Computed* f : fits) choices.push_back(std::string(QuantityName(f->quantity)) + "=" + unit_name);
      return RefuseOption("unit", kUnitFitsSeveral, {Given(unit_name), Titles(fits, ListJoin::kAnd), GivenList(choices)});
    }
    Computed& c = *fits[0];
    if (c.chosen) return RefuseOption("unit", kTwoUnits, {Titles({&c}, ListJoin::kOr)});
    c.chosen = true;
    const arith::Unit* unit = arith::FindUnit(KindOf(c.quantity), unit_name);
    // A unit of factor 1 is the base unit, whatever its spelling.
    if (!arith::ext::Equal(unit->factor, arith::ext::FromInt(1))) *c.unit = unit;
  }
  return std::nullopt;
}

// Nothing for a value at or above the option's least; -0 counts as 0.
std::optional<Refusal> BelowLeast(Option option, arith::Extended value, bool in_range) {
  const Least least = OptionRow(option).least;
  const arith::Extended zero = arith::ext::FromInt(0);
  if (least == Least::kAboveZero ? arith::ext::Greater(value, zero) : !arith::ext::Less(value, zero)) {
    return std::nullopt;
  }
  if (least == Least::kAboveZero) return Problem(option, in_range ? kRangeMoreThanZero : kMoreThanZero);
  return Problem(option, in_range ? kRangeZeroOrMore : kZeroOrMore);
}

// Each measure at its least or above: the quantities, then the others. A
// range's values run one way, so its first and last decide.
std::optional<Refusal> CheckLeastValues(const ReadRequest& r) {
  for (std::size_t k = 0; k < r.request.given.size(); ++k) {
    const GivenQuantity& g = r.request.given[k];
    const Option option = QuantityOption(g.quantity);
    std::optional<Refusal> below;
    if (!g.is_range) {
      below = BelowLeast(option, r.values[k], false);
    } else if (!(below = BelowLeast(option, g.from, true))) {
      below = BelowLeast(option, arith::RangeValue(g.from, g.step, g.rows - 1), true);
    }
    if (below) return below;
  }
  for (std::size_t i = 0; i < kMeasuresInOrder.second; ++i) {
    const Option option = kMeasuresInOrder.first[i];
    const std::optional<ValueInUnit>& measure = r.measures[static_cast<std::size_t>(option)];
    if (!measure) continue;
    if (std::optional<Refusal> below = BelowLeast(option, measure->value, false)) return below;
  }
  return std::nullopt;
}

// The multiplications to the base units, in quantity order and then the
// figures' inputs and the tare; the constants' cell texts in the mark the
// job writes.
void ConvertToBaseUnits(ReadRequest& r) {
  RollRequest& request = r.request;
  for (std::size_t k = 0; k < request.given.size(); ++k) {
    GivenQuantity& g = request.given[k];
    if (g.is_range) continue;
    g.base = arith::ToBaseUnit(r.values[k], *g.unit);
    g.text = arith::FormatDecimal(r.values[k], request.mark);
  }
  for (std::size_t i = 0; i < kMeasuresInOrder.second; ++i) {
    const NamedOption& row = OptionRow(kMeasuresInOrder.first[i]);
    const std::optional<ValueInUnit>& measure = r.measures[static_cast<std::size_t>(row.option)];
    if (!measure) continue;
    const arith::Extended base = arith::ToBaseUnit(measure->value, *measure->unit);
    if (row.sets == OptionSets::kFigureInput) {
      request.plan.figures.*row.figure = base;
    } else {
      request.plan.tare = base;
    }
  }
}

// The film must weigh something: the weight, less the tare, at least a
// gram. A range's values run one way, so its ends decide.
std::optional<Refusal> CheckFilmWeighs(const NamedOptions& o, const RollRequest& request) {
  for (const GivenQuantity& g : request.given) {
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
    const arith::Extended net = arith::NetWeight(least, request.plan.tare);
    constexpr arith::Extended kOneKilogram = arith::ext::FromInt(1);
    if (!arith::ext::Greater(net, arith::Extended{}) ||
        (arith::ext::Less(net, kOneKilogram) && arith::RoundToDecimals(net, arith::kWeightDecimals).n == 0)) {
      if (o[Option::kTare]) return Problem(Option::kTare, kCoreAsHeavy);
      return Problem(Option::kWeight, kFilmWeighsNothing);
    }
  }
  return std::nullopt;
}

// The given quantities into the rows' plan: the range, and each constant
// in its base unit. A record has the figures in a table, with a format
// asked for, or with any input of the figures or the weight.
void PlanRows(const NamedOptions& o, RollRequest& request) {
  arith::RowPlan& p = request.plan;
  p.with_figures = o.table || o.format || o[Option::kWeight];
  for (const NamedOption& row : kNamedOptions) {
    if (row.sets == OptionSets::kFigureInput && o[row.option]) p.with_figures = true;
  }
  for (const GivenQuantity& g : request.given) {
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

}  // namespace

NamedRequest MakeNamedRequest(const NamedOptions& o, char localeMark) {
  if (std::optional<Refusal> refusal = CheckQuantities(o)) return *refusal;
  ReadRequest r;
  r.mark = DecimalMark(o, localeMark);
  SetTarget(o, r.request.plan);
  if (std::optional<Refusal> refusal = ReadQuantities(o, r)) return *refusal;
  for (std::size_t i = 0; i < kMeasuresInOrder.second; ++i) {
    if (std::optional<Refusal> refusal = ReadMeasure(o, kMeasuresInOrder.first[i], r)) return *refusal;
  }
  if (std::optional<Refusal> refusal = ReadPlies(o, r)) return *refusal;
  if (std::optional<Refusal> refusal = ReadAnswerUnits(o, r)) return *refusal;
  // Every text is read: from here on only output uses a mark.
  r.request.mark = o.format == OutputFormat::kJson ? '.' : r.mark;
  // A value below its least is refused, though its conversion would fault;
  // a fault ends the request before any row.
  try {
    if (std::optional<Refusal> refusal = CheckLeastValues(r)) return *refusal;
    ConvertToBaseUnits(r);
    if (std::optional<Refusal> refusal = CheckFilmWeighs(o, r.request)) return *refusal;
  } catch (const arith::Exception& failure) {
    return RequestFault{arith::FaultText(failure.Message())};
  }
  PlanRows(o, r.request);
  return RollJob(std::move(r.request));
}

}  // namespace rollcalc
