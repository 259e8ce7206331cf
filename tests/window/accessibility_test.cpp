// SPDX-License-Identifier: MIT
// What assistive technology reads for each control of the window.
#include "tests/window/window_fixture.h"

#include "calc/form_description.h"
#include "tests/expected/layout.h"

#include <QAccessible>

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
    EXPECT_EQ(name, calc::form::AccessibleNameOf(c));
    EXPECT_EQ(description, c.accessible_description);
  }
}

// The fields are named after the quantity of their row, the keypad keys
// after what they type, the other buttons and the heading after their
// caption, as the expected table has them: a caption changed leaves no
// name behind. The picture has no caption; its name is the description's.
TEST_F(AccessibilityTest, NamesSayWhatEachControlStandsFor) {
  const expected::Window& layout = expected::Layout();
  for (const expected::Control& c : layout.controls) {
    const std::string name = layout.NameByDesign(c);
    if (c.kind == "picture") {
      EXPECT_EQ(name, "") << c.name;
      continue;
    }
    EXPECT_NE(name, "") << c.name;
    EXPECT_EQ(AccessibleText(Find(c.name.c_str()), QAccessible::Name), name) << c.name;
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
