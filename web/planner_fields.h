// SPDX-License-Identifier: MIT
// The planner's fields: rollcalc's named options as a form, one row each, in
// the order shown, and the captions of the record's columns. The panel's
// markup (planner_markup), the module's answers (planner_module) and the
// script read these tables; the request and its rules are rollcalc's own
// (rollcalc::ParseNamedOptions, rollcalc::MakeNamedRequest), so the option
// a refusal names is the field it is shown beside.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "arith/units.h"
#include "rollcalc/columns.h"

namespace web {

struct PlannerField {
  std::string_view option;   // rollcalc's option, without "--"
  std::string_view caption;  // what the panel shows before the field
  // The units the field takes (a select of the unit table's); none for a count.
  std::optional<arith::UnitKind> kind;
  bool quantity;   // one of the five of which three are given: empty, it is computed
  bool materials;  // a film's name may stand for its density
};

inline constexpr auto kPlannerFields = std::to_array<PlannerField>({
    {"roll", "巻き外径", arith::UnitKind::Diameter, true, false},
    {"core", "コア外径", arith::UnitKind::Diameter, true, false},
    {"thickness", "フィルム厚さ（1枚）", arith::UnitKind::Thickness, true, false},
    {"length", "フィルム長さ", arith::UnitKind::Length, true, false},
    {"weight", "重量（計量値）", arith::UnitKind::Weight, true, false},
    {"tare", "コア重量（風袋）", arith::UnitKind::Weight, false, false},
    {"plies", "枚数（プライ）", std::nullopt, false, false},
    {"width", "幅", arith::UnitKind::Width, false, false},
    {"density", "密度・材質", arith::UnitKind::Density, false, true},
    {"speed", "ライン速度", arith::UnitKind::Speed, false, false},
});

// The caption of the field of `option` (empty for no field's).
constexpr std::string_view FieldCaption(std::string_view option) {
  for (const PlannerField& field : kPlannerFields)
    if (field.option == option) return field.caption;
  return {};
}

// What the panel calls each column of rollcalc's record (rollcalc's header
// stays in the row's tooltip): a quantity as its field, the gross weight as
// the scale's reading the weight field holds.
struct ColumnCaption {
  std::string_view column;  // rollcalc::Column::name
  std::string_view caption;
};

inline constexpr auto kColumnCaptions = std::to_array<ColumnCaption>({
    {"roll", FieldCaption("roll")},
    {"core", FieldCaption("core")},
    {"thickness", FieldCaption("thickness")},
    {"length", FieldCaption("length")},
    {"gross", FieldCaption("weight")},
    {"wraps", "巻数"},
    {"area", "面積"},
    {"weight", "フィルム正味重量"},
    {"run_time", "巻取り時間"},
});

constexpr bool CaptionsFollowColumns() {
  if (kColumnCaptions.size() != rollcalc::kColumns.size()) return false;
  for (std::size_t i = 0; i < kColumnCaptions.size(); ++i)
    if (kColumnCaptions[i].column != rollcalc::kColumns[i].name || kColumnCaptions[i].caption.empty()) return false;
  return true;
}
static_assert(CaptionsFollowColumns(), "a caption for each of rollcalc's columns, in their order");

// The caption of column `name` (empty for no column's).
constexpr std::string_view ColumnCaptionOf(std::string_view name) {
  for (const ColumnCaption& c : kColumnCaptions)
    if (c.column == name) return c.caption;
  return {};
}

}  // namespace web
