// SPDX-License-Identifier: MIT
#include "web/planner_markup.h"

#include "arith/decimal_text.h"
#include "arith/units.h"
#include "rollcalc/columns.h"
#include "rollcalc/materials.h"
#include "rollcalc/option_table.h"
#include "web/html_text.h"
#include "web/unit_text.h"

namespace web {
namespace {

std::string Attr(std::string_view text) { return "\"" + Escaped(text) + "\""; }

// The units of `kind`, the base unit first; a second spelling of the base
// unit ("μm" beside "um") is the same choice and is left out. The value is
// rollcalc's spelling, the text the one people write.
std::string UnitSelect(const rollcalc::NamedOption& field) {
  const arith::UnitKind kind = *field.kind;
  const arith::Unit& base = arith::BaseUnit(kind);
  std::string out = "<select class=\"unit\" data-unit-for=\"" + std::string(field.name) +
                    "\" aria-label=" + Attr(std::string(field.caption) + " 単位") + ">";
  for (const arith::Unit& unit : arith::Units()) {
    if (unit.kind != kind) continue;
    if (&unit != &base && arith::ext::Equal(unit.factor, base.factor)) continue;
    out += "<option value=" + Attr(unit.name) + (&unit == &base ? " data-base=\"true\" selected" : "") + ">" +
           Escaped(UnitShown(unit.name)) + "</option>";
  }
  return out + "</select>";
}

// rollcalc's option stays in the tooltip, for those who know the tool.
std::string FieldRow(const rollcalc::NamedOption& field) {
  const std::string option(field.name);
  const std::string id = "plan-" + option;
  std::string out = "<div class=\"plan-row\"><label for=\"" + id + "\" title=\"rollcalc --" + option + "\">" +
                    Escaped(field.caption) + "</label>";
  out += "<input type=\"text\" id=\"" + id + "\" data-option=\"" + option + "\"" +
         (field.sets == rollcalc::OptionSets::kQuantity ? " data-quantity=\"true\"" : "") + (field.materials ? " list=\"plan-materials\"" : "") +
         " inputmode=\"" + (field.materials ? "text" : "decimal") +
         "\" autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"" + id + "-refusal\">";
  out += field.kind ? UnitSelect(field) : "<span class=\"unit\"></span>";
  if (field.materials) out += "<p class=\"plan-hint\" data-material-for=\"" + option + "\" aria-live=\"polite\"></p>";
  out += "<p class=\"refusal\" id=\"" + id + "-refusal\" data-refusal-for=\"" + option +
         "\" role=\"alert\"></p></div>\n";
  return out;
}

// The materials by name, each with its density in the density's base unit.
std::string MaterialList() {
  const std::string unit = UnitShown(arith::BaseUnit(arith::UnitKind::Density).name);
  std::string out = "<datalist id=\"plan-materials\">";
  for (const rollcalc::Material& m : rollcalc::Materials()) {
    const std::string density = arith::FormatDecimal(m.density, '.');
    out += "<option value=" + Attr(m.name) + " label=" + Attr(std::string(m.name) + "（" + density + " " + unit + "）") +
           " data-density=" + Attr(density) + " data-unit=" + Attr(unit) + "></option>";
  }
  return out + "</datalist>\n";
}

// A row per column of the record: caption, value, unit (rollcalc's header
// in the row's tooltip, written with the answer).
std::string RecordTable() {
  std::string out = "<table id=\"plan-record\" aria-label=\"計算結果\"><tbody>\n";
  for (const rollcalc::Column& column : rollcalc::kColumns) {
    out += "<tr data-column=\"" + std::string(column.name) + "\" hidden><th>" + Escaped(rollcalc::ColumnCaption(column)) +
           "</th><td class=\"value\"></td><td class=\"unit\"></td></tr>\n";
  }
  return out + "</tbody></table>\n";
}

// The chart of a table: one of the given quantities as a range across,
// a column of the record up.
std::string ChartPanel() {
  std::string out = "<section class=\"plan-chart\" aria-label=\"グラフ\"><h3>グラフ</h3>\n<div class=\"chart-fields\">";
  out += "<label>横軸<select id=\"chart-x\">";
  for (const rollcalc::NamedOption& field : rollcalc::kNamedOptions) {
    if (field.sets == rollcalc::OptionSets::kQuantity)
      out += "<option value=\"" + std::string(field.name) + "\">" + Escaped(field.caption) + "</option>";
  }
  out += "</select></label>";
  for (auto [id, caption] : {std::pair{"chart-from", "から"}, {"chart-to", "まで"}, {"chart-step", "刻み"}}) {
    out += std::string("<label>") + caption + "<input type=\"text\" id=\"" + id +
           "\" inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\"></label>";
  }
  out += "<label>縦軸<select id=\"chart-y\">";
  for (const rollcalc::Column& c : rollcalc::kColumns) {
    const bool length = c.option == rollcalc::Option::kLength;
    out += "<option value=\"" + std::string(c.name) + "\"" + (length ? " selected" : "") + ">" +
           Escaped(rollcalc::ColumnCaption(c)) + "</option>";
  }
  out += "</select></label><button type=\"button\" id=\"chart-draw\">グラフを描く</button></div>\n";
  out += "<p class=\"refusal\" data-refusal-for=\"chart\" role=\"alert\"></p>\n";
  out += "<div id=\"plan-chart\"></div><p id=\"chart-readout\" aria-live=\"polite\"></p></section>\n";
  return out;
}

}  // namespace

std::string PlannerMarkup() {
  std::string out = "<h2>巻取り計画</h2>\n<div class=\"plan-fields\">\n";
  for (const rollcalc::NamedOption& field : rollcalc::kNamedOptions) out += FieldRow(field);
  out += "</div>\n" + MaterialList();
  out += "<div class=\"plan-actions\"><button type=\"button\" id=\"plan-compute\">計算</button>"
         "<button type=\"button\" id=\"plan-clear\">クリア</button>"
         "<p class=\"refusal\" data-refusal-for=\"\" role=\"alert\"></p></div>\n";
  out += "<div class=\"plan-answer\" aria-live=\"polite\">\n<p class=\"label-title\">ロールラベル</p>\n" + RecordTable();
  out += "<div class=\"plan-answer-actions\"><button type=\"button\" id=\"plan-print\" hidden>ラベル印刷</button>"
         "<details class=\"plan-command\"><summary>rollcalc コマンド</summary>"
         "<code id=\"plan-command-text\"></code><button type=\"button\" id=\"plan-copy\">コピー</button></details></div>\n"
         "</div>\n";
  return out + ChartPanel();
}

}  // namespace web
