// SPDX-License-Identifier: MIT
#include "web/planner_markup.h"

#include "arith/decimal_text.h"
#include "arith/units.h"
#include "rollcalc/columns.h"
#include "rollcalc/materials.h"
#include "web/html_text.h"
#include "web/planner_fields.h"

namespace web {
namespace {

// The units of `kind`, the base unit first; a second spelling of the base
// unit ("μm" beside "um") is the same choice and is left out.
std::string UnitSelect(const PlannerField& field) {
  const arith::UnitKind kind = *field.kind;
  const arith::Unit& base = arith::BaseUnit(kind);
  std::string out = "<select class=\"unit\" data-unit-for=\"" + std::string(field.option) + "\" aria-label=\"" +
                    Escaped(field.caption) + " 単位\">";
  for (const arith::Unit& unit : arith::Units()) {
    if (unit.kind != kind) continue;
    if (&unit != &base && arith::ext::Equal(unit.factor, base.factor)) continue;
    const std::string name = Escaped(unit.name);
    out += "<option value=\"" + name + "\"" + (&unit == &base ? " data-base=\"true\" selected" : "") + ">" +
           name + "</option>";
  }
  return out + "</select>";
}

std::string FieldRow(const PlannerField& field) {
  const std::string option(field.option);
  const std::string id = "plan-" + option;
  std::string out = "<div class=\"plan-row\"><label for=\"" + id + "\">" + Escaped(field.caption) +
                    " <code>--" + option + "</code></label>";
  out += "<input type=\"text\" id=\"" + id + "\" data-option=\"" + option + "\"" +
         (field.quantity ? " data-quantity=\"true\"" : "") + (field.materials ? " list=\"plan-materials\"" : "") +
         " inputmode=\"" + (field.materials ? "text" : "decimal") +
         "\" autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"" + id + "-refusal\">";
  out += field.kind ? UnitSelect(field) : "<span class=\"unit\"></span>";
  out += "<p class=\"refusal\" id=\"" + id + "-refusal\" data-refusal-for=\"" + option +
         "\" role=\"alert\"></p></div>\n";
  return out;
}

}  // namespace

std::string PlannerMarkup() {
  std::string out = "<h2>巻取り計画 <small>rollcalc</small></h2>\n<div class=\"plan-fields\">\n";
  for (const PlannerField& field : kPlannerFields) out += FieldRow(field);
  out += "</div>\n<datalist id=\"plan-materials\">";
  for (const rollcalc::Material& m : rollcalc::Materials()) {
    out += "<option value=\"" + Escaped(m.name) + "\">" + Escaped(m.name) + " " +
           arith::FormatDecimal(m.density, '.') + " g/cm3</option>";
  }
  out += "</datalist>\n";
  out += "<div class=\"plan-actions\"><button type=\"button\" id=\"plan-compute\">計算</button>"
         "<button type=\"button\" id=\"plan-clear\">クリア</button></div>\n";
  out += "<p class=\"refusal\" data-refusal-for=\"\" role=\"alert\"></p>\n";
  out += "<table id=\"plan-record\" aria-live=\"polite\"><tbody>\n";
  for (const rollcalc::Column& column : rollcalc::kColumns) {
    out += "<tr data-column=\"" + std::string(column.name) + "\" hidden><th></th><td></td></tr>\n";
  }
  return out + "</tbody></table>\n";
}

}  // namespace web
