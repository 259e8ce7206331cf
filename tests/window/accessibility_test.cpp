// SPDX-License-Identifier: MIT
// What assistive technology reads for each control of the window.
#include "tests/window/window_fixture.h"

#include "calc/form_description.h"
#include "tests/expected/layout.h"

#include <QAccessible>

#include <map>
#include <string>

namespace {

using AccessibilityTest = WindowTest;

std::string AccessibleText(QWidget* w, QAccessible::Text which) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  return iface ? iface->text(which).toStdString() : std::string("<no interface>");
}

TEST_F(AccessibilityTest, EveryControlHasANameAndADescription) {
  for (const calc::form::Control& c : calc::form::kControls) {
    SCOPED_TRACE(c.name);
    QWidget* w = Find(std::string(c.name).c_str());
    ASSERT_NE(w, nullptr);
    // What a screen reader lists: the interface's texts, from the layout.
    const std::string name = AccessibleText(w, QAccessible::Name);
    const std::string description = AccessibleText(w, QAccessible::Description);
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(name, c.accessible_name);
    EXPECT_EQ(description, c.accessible_description);
  }
}

// The fields are named after the quantity of their row, the keypad keys
// after what they type, the other buttons and the heading after their caption.
TEST_F(AccessibilityTest, NamesSayWhatEachControlStandsFor) {
  const std::map<std::string, std::string> expected = {
      {"pic", "エンブレム"},          {"Label1", "フィルムロール計算"},
      {"Edit1", "巻き外径(mm)"},      {"Edit2", "コア外径(mm)"},
      {"Edit3", "フィルム厚さ(μ)"},   {"Edit4", "フィルム長さ(m)"},
      {"Button1", "巻き外径(mm)"},    {"Button2", "コア外径(mm)"},
      {"Button3", "フィルム厚さ(μ)"}, {"Button4", "フィルム長さ(m)"},
      {"Button9", "オールクリア"},    {"Button10", "終了"},
      {"Button22", "Ver."},           {"Button11", "7"},
      {"Button12", "8"},              {"Button13", "9"},
      {"Button14", "4"},              {"Button15", "5"},
      {"Button16", "6"},              {"Button17", "1"},
      {"Button18", "2"},              {"Button19", "3"},
      {"Button20", "0"},              {"Button21", "."},
  };
  ASSERT_EQ(expected.size(), expected::Layout().controls.size());
  for (const auto& [name, accessible] : expected) {
    EXPECT_EQ(AccessibleText(Find(name.c_str()), QAccessible::Name), accessible) << name;
  }
}

// Each keypad key's name is what it types: clicking it after a field click
// leaves exactly that text in the field.
TEST_F(AccessibilityTest, KeypadNamesMatchWhatTheKeysType) {
  for (const expected::Control& key : expected::Layout().controls) {
    if (key.types.empty()) continue;
    QTest::mouseClick(Field(2), Qt::LeftButton);
    Click(key.name.c_str());
    EXPECT_EQ(Text(2), AccessibleText(Find(key.name.c_str()), QAccessible::Name)) << key.name;
  }
}

}  // namespace
