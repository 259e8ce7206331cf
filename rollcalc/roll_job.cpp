// SPDX-License-Identifier: MIT
#include "rollcalc/roll_job.h"

#include <array>
#include <utility>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/failure_text.h"
#include "arith/failures.h"
#include "arith/film_weight.h"
#include "arith/roll_solver.h"
#include "arith/value_range.h"
#include "rollcalc/materials.h"
#include "rollcalc/named_request.h"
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

// What a refusal calls quantity 1..5, in each language.
RefusalWord QuantityTitle(int quantity) {
  struct Title {
    std::string_view english, japanese;
  };
  constexpr auto kTitles = std::to_array<Title>({{"the roll diameter", "巻き外径"},
                                                        {"the core diameter", "コア外径"},
                                                        {"the film thickness", "フィルム厚さ"},
                                                        {"the film length", "フィルム長さ"},
                                                        {"the film weight", "フィルム重量"}});
  static_assert(kTitles.size() == kWeightQuantity, "a title for each quantity");
  const Title& title = kTitles[static_cast<std::size_t>(quantity - 1)];
  return {std::string(title.english), std::string(title.japanese)};
}

// A unit of factor 1 is the base unit, whatever its spelling ("μm", "µm"):
// a column names it by the base unit's ASCII name.
bool IsBaseFactor(const arith::Unit& unit) {
  return arith::ext::Equal(unit.factor, arith::ext::FromInt(1));
}

std::string_view ColumnUnit(const arith::Unit& unit) {
  return IsBaseFactor(unit) ? arith::BaseUnit(unit.kind).name : unit.name;
}

std::string ColumnName(std::string_view prefix, const arith::Unit& unit) {
  return std::string(prefix) + "_" + std::string(ColumnUnit(unit));
}

std::string ColumnName(int quantity, const arith::Unit& unit) {
  return ColumnName(QuantityName(quantity), unit);
}

// The least value of an option's measure: no roll has a negative one, and
// a roll, a film thickness or length, a width, a density or a speed of 0
// admits no roll; a roll may be wound without a core, a core weigh nothing.
enum class Least { kAboveZero, kZero };
struct LeastValue {
  std::string_view option;
  Least least;
};
constexpr auto kLeastValues = std::to_array<LeastValue>({
    {"roll", Least::kAboveZero},
    {"core", Least::kZero},
    {"thickness", Least::kAboveZero},
    {"length", Least::kAboveZero},
    {"weight", Least::kAboveZero},
    {"width", Least::kAboveZero},
    {"density", Least::kAboveZero},
    {"speed", Least::kAboveZero},
    {"tare", Least::kZero},
});

// The least value of `option`'s measure, found while compiling.
consteval Least LeastOf(std::string_view option) {
  for (const LeastValue& l : kLeastValues) {
    if (l.option == option) return l.least;
  }
  throw "a measure with no least value in kLeastValues";
}

// An option's measure with its least value: a measure whose option is not in
// kLeastValues does not build.
struct Measure {
  consteval Measure(std::string_view name) : option(name), least(LeastOf(name)) {}
  std::string_view option;
  Least least;
};

// The measure of each quantity 1..kWeightQuantity, by number - 1.
template <std::size_t... I>
consteval std::array<Measure, sizeof...(I)> QuantityMeasures(std::index_sequence<I...>) {
  return {Measure(QuantityName(static_cast<int>(I) + 1))...};
}
constexpr auto kQuantityMeasures = QuantityMeasures(std::make_index_sequence<kWeightQuantity>{});
// The figures' inputs that have a least value.
constexpr Measure kWidth{"width"}, kDensity{"density"}, kSpeed{"speed"}, kTare{"tare"};

// Nothing for a value at or above the measure's least; -0 counts as 0.
std::optional<Refusal> BelowLeast(const Measure& measure, arith::Extended value, bool in_range) {
  const Least least = measure.least;
  const arith::Extended zero = arith::ext::FromInt(0);
  if (least == Least::kAboveZero ? arith::ext::Greater(value, zero) : !arith::ext::Less(value, zero)) {
    return std::nullopt;
  }
  using enum RefusalKind;
  if (least == Least::kAboveZero) return RefuseOption(measure.option, in_range ? kRangeMoreThanZero : kMoreThanZero);
  return RefuseOption(measure.option, in_range ? kRangeZeroOrMore : kZeroOrMore);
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

Refusal RangeRefused(std::string_view option, arith::RangeRefusal refusal) {
  switch (refusal) {
    case arith::RangeRefusal::ZeroStep: return RefuseOption(option, RefusalKind::kRangeZeroStep);
    case arith::RangeRefusal::WrongSign: return RefuseOption(option, RefusalKind::kRangeStepAway);
    case arith::RangeRefusal::TooManyRows: break;
  }
  return RefuseOption(option, RefusalKind::kRangeTooManyRows, {Given(std::to_string(arith::kMaxRangeRows))});
}

}  // namespace

// Reads the options into a RollJob; the first problem met ends it.
struct RollJobBuilder {
  RollJobBuilder(const NamedOptions& options, char inputMark) : o(options), mark(inputMark) {}

  const NamedOptions& o;
  const char mark;  // of the texts read
  RollJob job;
  std::optional<NamedRequest> problem;
  std::optional<ValueInUnit> width, density, speed, tare;
  std::array<arith::Extended, 3> values{};  // the constants, in their given units
  const arith::Unit* gross_unit = nullptr;  // the weight's given unit, with --weight

  void Fail(NamedRequest outcome) {
    if (!problem) problem = std::move(outcome);
  }
  void Refuse(std::string_view option, RefusalKind kind, std::vector<RefusalValue> texts = {}) {
    Fail(RefuseOption(option, kind, std::move(texts)));
  }
  void RefuseAll(RefusalKind kind) { Fail(RefuseRequest(kind)); }
  // A value's text refused: no number, or its ValueError.
  void Refuse(std::string_view option, const ValueError& error) { Fail(RefuseOption(option, error.kind, error.values)); }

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
      const std::string_view option = QuantityName(q);
      if (IsRange(*text)) {
        if (!o.table) return Refuse(option, RefusalKind::kRangeNeedsTable);
        if (seen_range) return RefuseAll(RefusalKind::kOneRange);
        seen_range = true;
        RangeOutcome range = ParseRange(*text, KindOf(q), mark);
        if (std::holds_alternative<NoNumber>(range)) return Refuse(option, RefusalKind::kNoNumber);
        if (auto* error = std::get_if<ValueError>(&range)) return Refuse(option, *error);
        const RangeInUnit& r = std::get<RangeInUnit>(range);
        const auto rows = arith::CountRangeRows(r.from, r.to, r.step);
        if (auto* refusal = std::get_if<arith::RangeRefusal>(&rows)) {
          return Fail(RangeRefused(option, *refusal));
        }
        g = {q, r.unit, {}, {}, true, r.from, r.step, std::get<std::uint32_t>(rows)};
        job.rows_ = g.rows;
      } else {
        // A text that is no number is refused here as in every other
        // option, though the calculator's field would show its message.
        ValueOutcome value = ParseValue(*text, KindOf(q), mark);
        if (std::holds_alternative<NoNumber>(value)) return Refuse(option, RefusalKind::kNoNumber);
        if (auto* error = std::get_if<ValueError>(&value)) return Refuse(option, *error);
        g.unit = std::get<ValueInUnit>(value).unit;
        values[k] = std::get<ValueInUnit>(value).value;
      }
      if (q == kWeightQuantity) gross_unit = g.unit;
      ++k;
    }
    if (o.table && !seen_range) RefuseAll(RefusalKind::kTableNeedsRange);
  }

  void ReadPlies() {
    if (!o.plies || problem) return;
    const std::optional<int> plies = ParsePlies(*o.plies);
    if (!plies) {
      return Refuse("plies", RefusalKind::kPliesNotWhole, {Given(*o.plies), Given(std::to_string(kMaxPlies))});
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
      return Refuse(name, RefusalKind::kNoNumberNoMaterial, {Given(*text)});
    }
    if (std::holds_alternative<NoNumber>(value)) return Refuse(name, RefusalKind::kNoNumber);
    if (auto* error = std::get_if<ValueError>(&value)) return Refuse(name, *error);
    into = std::get<ValueInUnit>(value);
  }

  // A quantity the job computes and the unit it is shown in (nullptr: its
  // base unit).
  struct Computed {
    int quantity;
    const arith::Unit** unit;
    bool chosen = false;
  };

  // The answer always; with the weight the length or thickness it decides;
  // with a density the film's weight.
  std::vector<Computed> ComputedQuantities() {
    std::vector<Computed> computed{{job.plan_.target, &job.plan_.answer_unit}};
    if (job.plan_.derived != 0) computed.push_back({job.plan_.derived, &job.plan_.derived_unit});
    if (o.density) computed.push_back({kWeightQuantity, &job.plan_.figures.weight_unit});
    return computed;
  }

  // "the roll diameter, the film length and the film weight".
  static RefusalValue Titles(const std::vector<Computed*>& list, ListJoin join) {
    RefusalValue titles{{}, join};
    for (const Computed* c : list) titles.words.push_back(QuantityTitle(c->quantity));
    return titles;
  }

  // --unit U: the computed quantity whose units hold U, or with NAME=U the
  // one named; each at most once.
  void ReadAnswerUnits() {
    if (o.units.empty() || problem) return;
    std::vector<Computed> computed = ComputedQuantities();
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
        return Refuse("unit", RefusalKind::kUnitNotComputed, {Given(name), std::move(names)});
      }
      if (fits.empty()) {
        if (asked.size() == 1) {
          return Refuse("unit", RefusalKind::kNoUnitOfUse,
                        {Given(unit_name), Titles(asked, ListJoin::kOr), GivenList(UnitNames(KindOf(asked[0]->quantity)))});
        }
        return Refuse("unit", RefusalKind::kNoUnitOf, {Given(unit_name), Titles(asked, ListJoin::kOr)});
      }
      if (fits.size() > 1) {
        std::vector<std::string> choices;
        for (const Computed* f : fits) choices.push_back(std::string(QuantityName(f->quantity)) + "=" + unit_name);
        return Refuse("unit", RefusalKind::kUnitFitsSeveral,
                      {Given(unit_name), Titles(fits, ListJoin::kAnd), GivenList(choices)});
      }
      Computed& c = *fits[0];
      if (c.chosen) return Refuse("unit", RefusalKind::kTwoUnits, {Titles({&c}, ListJoin::kOr)});
      c.chosen = true;
      const arith::Unit* unit = arith::FindUnit(KindOf(c.quantity), unit_name);
      if (!IsBaseFactor(*unit)) *c.unit = unit;
    }
  }

  // Every text is read: from here on only output uses a mark.
  void SetOutputMark() { job.mark_ = o.format == OutputFormat::kJson ? '.' : mark; }

  // The multiplications to the base units, in quantity order and then width,
  // density and speed; a fault ends the job before any row.
  void Convert() {
    try {
      // A value below its least is refused, though its conversion would fault.
      CheckLeastValues();
      if (problem) return;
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
      Fail(RequestFault{arith::FaultText(failure.Message())});
    }
  }

  // Each measure at its least or above (kLeastValues), in the order of the
  // options' reading. A range's values run one way, so its first and last
  // decide.
  void CheckLeastValues() {
    for (std::size_t k = 0; k < job.given_.size(); ++k) {
      const GivenQuantity& g = job.given_[k];
      const Measure& measure = kQuantityMeasures[static_cast<std::size_t>(g.quantity - 1)];
      std::optional<Refusal> below;
      if (!g.is_range) {
        below = BelowLeast(measure, values[k], false);
      } else if (!(below = BelowLeast(measure, g.from, true))) {
        below = BelowLeast(measure, arith::RangeValue(g.from, g.step, g.rows - 1), true);
      }
      if (below) return Fail(*below);
    }
    for (const auto& [measure, value] : {std::pair{&kWidth, &width}, {&kDensity, &density},
                                         {&kSpeed, &speed}, {&kTare, &tare}}) {
      if (!*value) continue;
      if (std::optional<Refusal> below = BelowLeast(*measure, (*value)->value, false)) {
        return Fail(*below);
      }
    }
  }

  // The film must weigh something: each weight, less the tare, at least a
  // gram. A range's values run one way, so its ends decide.
  void CheckWeights() {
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
        if (tare) return Refuse("tare", RefusalKind::kCoreAsHeavy);
        return Refuse("weight", RefusalKind::kFilmWeighsNothing);
      }
    }
  }

  bool Has(const Column& column) const {
    const arith::FigureInputs& f = job.plan_.figures;
    switch (column.when) {
      case ColumnWhen::kAlways: return true;
      case ColumnWhen::kWithFigures: return job.plan_.with_figures;
      case ColumnWhen::kWithWidth: return job.plan_.with_figures && f.width.has_value();
      case ColumnWhen::kWithDensity: return job.plan_.with_figures && f.density.has_value();
      case ColumnWhen::kWithSpeed: return job.plan_.with_figures && f.speed.has_value();
      case ColumnWhen::kWithWeight: return gross_unit != nullptr;
    }
    return false;
  }

  // A header has the unit of its cells: a quantity's the answer's or the
  // derived quantity's (as --unit chose, else the base unit) or the one it
  // was given in; the gross weight's as given; the film weight's as chosen.
  std::string Header(const Column& column) const {
    if (column.value == ColumnValue::kGross) return ColumnName(column.name, *gross_unit);
    if (column.value == ColumnValue::kWeight && job.plan_.figures.weight_unit != nullptr) {
      return ColumnName(column.name, *job.plan_.figures.weight_unit);
    }
    if (column.value != ColumnValue::kQuantity) {
      return column.unit.empty() ? std::string(column.name) : std::string(column.name) + "_" + std::string(column.unit);
    }
    const int q = column.quantity;
    const arith::Unit* chosen = q == job.plan_.target    ? job.plan_.answer_unit
                                : q == job.plan_.derived ? job.plan_.derived_unit
                                                         : nullptr;
    if (q == job.plan_.target || q == job.plan_.derived) {
      return ColumnName(q, chosen ? *chosen : arith::BaseUnit(KindOf(q)));
    }
    return ColumnName(q, *job.given_[job.given_of_[static_cast<std::size_t>(q - 1)]].unit);
  }

  void NameColumns() {
    job.plan_.with_figures = o.table || o.format || o.width || o.speed || o.weight;
    for (std::size_t k = 0; k < job.given_.size(); ++k) {
      const int q = job.given_[k].quantity;
      if (q <= arith::FilmLength) job.given_of_[static_cast<std::size_t>(q - 1)] = k;
      if (q == kWeightQuantity) job.gross_of_ = k;
    }
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      if (!Has(kColumns[i])) continue;
      job.columns_[job.column_count_++] = i;
      job.column_names_.push_back(Header(kColumns[i]));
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

NamedRequest MakeNamedRequest(const NamedOptions& options, char localeMark) {
  if (std::optional<Refusal> refusal = CheckQuantities(options)) return *refusal;
  RollJobBuilder b(options, DecimalMark(options, localeMark));
  b.ReadQuantities();
  b.ReadFigureInput("width", options.width, arith::UnitKind::Width, b.width);
  b.ReadFigureInput("density", options.density, arith::UnitKind::Density, b.density);
  b.ReadFigureInput("speed", options.speed, arith::UnitKind::Speed, b.speed);
  b.ReadFigureInput("tare", options.tare, arith::UnitKind::Weight, b.tare);
  b.ReadPlies();
  b.ReadAnswerUnits();
  if (b.problem) return std::move(*b.problem);
  b.SetOutputMark();
  b.Convert();
  if (b.problem) return std::move(*b.problem);
  b.NameColumns();
  b.PlanGivenQuantities();
  return std::move(b.job);
}

}  // namespace rollcalc
