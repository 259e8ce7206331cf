// SPDX-License-Identifier: MIT
// The lists a user reads in the help text, the manual page and the README
// against the tables the program reads: the units (arith/units.cpp), the
// materials (rollcalc/materials.cpp), the named options
// (rollcalc/option_table.h) and the record's columns (rollcalc/columns.h). A unit, material or column added to a table and not
// to a text, or the other way round, fails here and names the text.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/extended.h"
#include "arith/units.h"
#include "rollcalc/columns.h"
#include "rollcalc/materials.h"
#include "rollcalc/option_table.h"
#include "rollcalc/refusal.h"
#include "rollcalc/usage.h"
#include "rollcalc/value_text.h"
#include "tests/expected/document_text.h"

namespace {

using arith::UnitKind;

using test_documents::Flat;
using test_documents::Read;

const std::string kManual = Flat(Read(TAVOLINE_SOURCE_DIR "/shell/desktop/rollcalc.1.in"));
const std::string kReadme = Flat(Read(TAVOLINE_SOURCE_DIR "/README.md"));
const std::string kHelpText = Flat(rollcalc::Help());

// The names of `kind`'s units in table order; "um" and "μm" (one unit, two
// spellings) come as one entry joined by `or`. The micro sign's "µm", a
// third spelling that looks as the Greek one, is named apart in the texts.
std::vector<std::string> UnitNames(UnitKind kind, std::string_view micro, std::string_view or_word) {
  std::vector<std::string> names;
  for (const arith::Unit& unit : arith::Units()) {
    if (unit.kind != kind || unit.name == "µm") continue;
    if (unit.name == "μm") {
      names.back() += std::string(or_word) + std::string(micro);
    } else {
      names.emplace_back(unit.name);
    }
  }
  return names;
}

std::string Joined(const std::vector<std::string>& items, std::string_view before, std::string_view after,
                   std::string_view between) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += between;
    text += std::string(before) + item + std::string(after);
  }
  return text;
}

struct KindText {
  UnitKind kind;
  const char* label;  // as the texts name the quantity
};
constexpr KindText kQuantityKinds[] = {
    {UnitKind::Diameter, "diameters"}, {UnitKind::Thickness, "thickness"}, {UnitKind::Length, "length"}};

TEST(Lists, HelpNamesEveryUnitOfTheQuantities) {
  std::string expected;
  for (const KindText& k : kQuantityKinds) {
    std::vector<std::string> names = UnitNames(k.kind, "μm", " or ");
    names[0] += " (default)";
    if (!expected.empty()) expected += "; ";
    expected += std::string(k.label) + " " + Joined(names, "", "", ", ");
  }
  EXPECT_NE(kHelpText.find(expected), std::string::npos) << "rollcalc/usage.cpp should list: " << expected;
}

TEST(Lists, ReadmeNamesEveryUnitOfTheQuantities) {
  std::string expected;
  for (const KindText& k : kQuantityKinds) {
    if (!expected.empty()) expected += "; ";
    expected += std::string(k.label) + " " + Joined(UnitNames(k.kind, "`μm", "`/"), "`", "`", " ");
  }
  // "`um`/`μm`": the or-joined entry carries its own inner quotes.
  EXPECT_NE(kReadme.find(expected), std::string::npos) << "README.md should list: " << expected;
}

TEST(Lists, ManualTableNamesEveryUnitAndFactor) {
  const KindText rows[] = {{UnitKind::Diameter, "diameters"}, {UnitKind::Thickness, "thickness"},
                           {UnitKind::Length, "length"},      {UnitKind::Density, "density"},
                           {UnitKind::Speed, "speed"},        {UnitKind::Weight, "weight"}};
  for (const KindText& k : rows) {
    std::vector<std::string> factors;
    for (const arith::Unit& unit : arith::Units()) {
      if (unit.kind == k.kind && unit.name != "μm" && unit.name != "µm") factors.push_back(arith::FormatDecimal(unit.factor, '.'));
    }
    const std::string expected =
        std::string(k.label) + " " + Joined(UnitNames(k.kind, "\\(*mm", " or "), "", "", ", ") + " " +
        Joined(factors, "", "", ", ") + " (" + std::string(arith::BaseUnit(k.kind).name == "um" ? "\\(*mm" : arith::BaseUnit(k.kind).name) + ")";
    EXPECT_NE(kManual.find(expected), std::string::npos) << "rollcalc.1.in's table of units should have: " << expected;
  }
}

// "a, b and c", as the manual's sentences list.
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The width takes every unit of the diameters, each by the same factor, and
// the units the manual names beside them with their factors.
TEST(Lists, ManualNamesTheWidthsOwnUnitsAndFactors) {
  std::vector<std::string> names, factors;
  for (const arith::Unit& unit : arith::Units()) {
    if (unit.kind != UnitKind::Width) continue;
    const arith::Unit* diameter = arith::FindUnit(UnitKind::Diameter, unit.name);
    if (diameter != nullptr) {
      EXPECT_TRUE(arith::ext::SameBits(diameter->factor, unit.factor)) << unit.name;
      continue;
    }
    names.emplace_back(unit.name);
    factors.push_back(arith::FormatDecimal(unit.factor, '.'));
  }
  for (const arith::Unit& unit : arith::Units()) {
    if (unit.kind != UnitKind::Diameter) continue;
    EXPECT_NE(arith::FindUnit(UnitKind::Width, unit.name), nullptr) << unit.name;
  }
  const std::string expected = "The width takes the units of the diameters and " + Listed(names) + " (" +
                               Listed(factors) + " " + std::string(arith::BaseUnit(UnitKind::Width).name) + ").";
  EXPECT_NE(kManual.find(expected), std::string::npos) << "rollcalc.1.in's units of the width should read: " << expected;
}

// The decimals that --unit rounds to, each unit of the quantities it shows
// but their calculator's own; a name that is a unit of another of them too
// says whose it is.
TEST(Lists, ManualNamesTheDecimalsOfEveryUnitThatUnitShows) {
  const KindText shown[] = {{UnitKind::Diameter, "diameters"},
                            {UnitKind::Thickness, "thickness"},
                            {UnitKind::Length, "length"},
                            {UnitKind::Weight, "weight"}};
  std::string expected;
  for (const KindText& k : shown) {
    std::vector<std::string> items;
    for (const arith::Unit& unit : arith::Units()) {
      if (unit.kind != k.kind || arith::ext::SameBits(unit.factor, arith::BaseUnit(k.kind).factor)) continue;
      std::string item = std::string(unit.name) + " " + std::to_string(unit.decimals);
      for (const KindText& other : shown) {
        if (other.kind != k.kind && arith::FindUnit(other.kind, unit.name) != nullptr) item += " (" + std::string(k.label) + ")";
      }
      items.push_back(item);
    }
    if (!expected.empty()) expected += "; ";
    expected += Joined(items, "", "", ", ");
  }
  expected = "as the figures below are: " + expected + ".";
  EXPECT_NE(kManual.find(expected), std::string::npos) << "rollcalc.1.in's --unit should list: " << expected;
}

// The manual's example of a unit refused reads as the program refuses it,
// every unit of the diameters named.
TEST(Lists, ManualsRefusedUnitIsTheProgramsRefusal) {
  const rollcalc::ValueOutcome outcome = rollcalc::ParseValue("300um", UnitKind::Diameter, '.');
  const auto* error = std::get_if<rollcalc::ValueError>(&outcome);
  ASSERT_NE(error, nullptr);
  std::string expected = ".BR \"rollcalc: \\-\\-roll: ";
  for (char c : rollcalc::RefusalText(error->kind, error->values, rollcalc::Language::kEnglish)) {
    expected += c == '\'' ? std::string("\\(aq") : c == '-' ? std::string("\\-") : std::string(1, c);
  }
  expected += "\" .";
  EXPECT_NE(kManual.find(expected), std::string::npos) << "rollcalc.1.in's refused unit should read: " << expected;
}

// The manual's synopsis of the named form, as the help's: the quantities,
// the options of the rows, then --unit and the figures' inputs.
TEST(Lists, ManualSynopsisNamesEveryNamedOption) {
  std::string quantities, rows, figures;
  for (const rollcalc::NamedOption& row : rollcalc::kNamedOptions) {
    std::string value(row.metavar);
    for (std::size_t bar = value.find('|'); bar != std::string::npos; bar = value.find('|', bar + 3))
      value.replace(bar, 1, " | ");
    const std::string option = "\\-\\-" + std::string(row.name);
    if (row.sets == rollcalc::OptionSets::kQuantity) {
      quantities += ".BI " + option + " \" " + value + "\" ";
    } else {
      (row.sets == rollcalc::OptionSets::kFigureInput ? figures : rows) += ".RB [ " + option + " .IR " + value + " ] ";
    }
  }
  const std::string expected =
      quantities + "(three of them) " + rows + ".RB [ \\-\\-unit .RI [ NAME =] U ]... " + figures + ".RB [";
  EXPECT_NE(kManual.find(expected), std::string::npos) << "rollcalc.1.in's synopsis should read: " << expected;
}

// The help's sentences and the refusal that list the quantities' options.
TEST(Lists, TextsNameEveryQuantitysOption) {
  std::vector<std::string> options, names;
  for (const rollcalc::NamedOption& row : rollcalc::kNamedOptions) {
    if (row.sets != rollcalc::OptionSets::kQuantity) continue;
    options.push_back("--" + std::string(row.name));
    names.emplace_back(row.name);
  }
  const std::string last = options.back();
  options.pop_back();
  const std::string three = "three of " + Joined(options, "", "", ", ") + " and " + last;
  EXPECT_NE(kHelpText.find(three), std::string::npos) << "rollcalc/usage.cpp should say: " << three;
  const std::string named = "NAME=U (" + Joined(names, "", "", ", ") + ")";
  EXPECT_NE(kHelpText.find(named), std::string::npos) << "rollcalc/usage.cpp should say: " << named;
  const std::string refusal = rollcalc::RefuseRequest(rollcalc::RefusalKind::kThreeQuantities).message;
  EXPECT_NE(refusal.find(three), std::string::npos) << "rollcalc/refusal_texts.cpp should say: " << three;
}

TEST(Lists, ManualAndMaterialsAgree) {
  std::vector<std::string> items;
  for (const rollcalc::Material& m : rollcalc::Materials()) {
    items.push_back(std::string(m.name) + " " + arith::FormatDecimal(m.density, '.'));
  }
  const std::string expected = "g/cm3: " + Joined(items, "", "", ", ") + ".";
  EXPECT_NE(kManual.find(expected), std::string::npos) << "rollcalc.1.in's --materials should list: " << expected;
}

// A name found as an earlier material (upper or lower case alike) is there
// twice.
TEST(Lists, NoMaterialTwice) {
  for (const rollcalc::Material& m : rollcalc::Materials()) {
    EXPECT_EQ(rollcalc::FindMaterial(m.name), &m) << m.name << " is in rollcalc/materials.cpp twice";
  }
}

TEST(Lists, NoUnitTwiceInAKind) {
  const auto units = arith::Units();
  for (std::size_t i = 0; i < units.size(); ++i) {
    for (std::size_t j = i + 1; j < units.size(); ++j) {
      EXPECT_FALSE(units[i].kind == units[j].kind && units[i].name == units[j].name) << units[i].name << " twice";
    }
  }
}

// Each figure's header, in the columns' order, as an entry of the manual's
// list of figures.
TEST(Lists, ManualDescribesEveryFigureInOrder) {
  std::size_t at = 0;
  for (const rollcalc::Column& column : rollcalc::kColumns) {
    if (column.value == rollcalc::ColumnValue::kQuantity) continue;
    const std::string header = column.unit.empty() ? std::string(column.name)
                                                   : std::string(column.name) + "_" + std::string(column.unit);
    // The gross weight is in the unit the weight was given in.
    const std::string entry = column.value == rollcalc::ColumnValue::kGross
                                  ? ".BI " + header + "_ UNIT "
                                  : ".B " + header + " ";
    const std::size_t found = kManual.find(entry, at);
    EXPECT_NE(found, std::string::npos) << "rollcalc.1.in's list of figures should have " << entry
                                        << " after the figures before it";
    if (found != std::string::npos) at = found;
  }
}

}  // namespace
