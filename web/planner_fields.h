// SPDX-License-Identifier: MIT
// The planner's fields: rollcalc's named options as a form, one row each, in
// the order shown. The panel's markup (planner_markup) and the script read
// this table; the request and its rules are rollcalc's own
// (rollcalc::ParseNamedOptions, rollcalc::MakeNamedRequest), so the option
// a refusal names is the field it is shown beside.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "arith/units.h"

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
    {"roll", "ロール外径", arith::UnitKind::Diameter, true, false},
    {"core", "巻芯外径", arith::UnitKind::Diameter, true, false},
    {"thickness", "フィルム厚さ（1枚）", arith::UnitKind::Thickness, true, false},
    {"length", "フィルム長さ", arith::UnitKind::Length, true, false},
    {"weight", "重量（計量値）", arith::UnitKind::Weight, true, false},
    {"tare", "巻芯重量（風袋）", arith::UnitKind::Weight, false, false},
    {"plies", "枚数（プライ）", std::nullopt, false, false},
    {"width", "幅", arith::UnitKind::Width, false, false},
    {"density", "密度・材質", arith::UnitKind::Density, false, true},
    {"speed", "ライン速度", arith::UnitKind::Speed, false, false},
});

}  // namespace web
