// SPDX-License-Identifier: MIT
// The real calculator window with field texts no one types: megabytes of
// digits, a NUL character, text that was not valid UTF-8. Pressing a compute
// button must show the result or "数値不正" and report no fault.
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "tests/window/window_fixture.h"

namespace {

constexpr int kTenMegabytes = 10 * 1024 * 1024;

// The calculator window of the window tests, with the fields filled by
// setText, since these texts cannot be typed.
class HostileWindowTest : public WindowTest {
 protected:
  QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }

  // Fills Edit2 to Edit4 and presses Button1; returns what Edit1 shows.
  std::string RollDiameter(const QString& core, const QString& thickness = "25",
                           const QString& length = "3000") {
    Field("Edit2")->setText(core);
    Field("Edit3")->setText(thickness);
    Field("Edit4")->setText(length);
    Click("Button1");
    EXPECT_TRUE(host_.faults.empty());
    return Field("Edit1")->text().toStdString();
  }
};

TEST_F(HostileWindowTest, TenMegabytesOfLeadingZerosStillComputes) {
  EXPECT_EQ(RollDiameter(QString(kTenMegabytes, '0') + "76"), "318.23");
  // The field keeps the whole text: no length limit cut it.
  EXPECT_EQ(Field("Edit2")->text().size(), kTenMegabytes + 2);
}

TEST_F(HostileWindowTest, TenMegabytesOfDigitsIsNoNumber) {
  EXPECT_EQ(RollDiameter(QString(kTenMegabytes, '9')), "数値不正");
}

TEST_F(HostileWindowTest, MillionDigitsIsNoNumber) {
  EXPECT_EQ(RollDiameter("25", QString(1000000, '1')), "数値不正");
}

TEST_F(HostileWindowTest, NulCharacterIsNoNumber) {
  EXPECT_EQ(RollDiameter(QString("76") + QChar(0)), "数値不正");
  EXPECT_EQ(RollDiameter("76", "25", QChar(0) + QString("3000")), "数値不正");
}

TEST_F(HostileWindowTest, InvalidUtf8IsNoNumber) {
  // A field holds characters, so bytes that are no UTF-8 arrive as
  // replacement characters, which no number contains.
  EXPECT_EQ(RollDiameter(QString::fromUtf8("76\xff\xfe", 4)), "数値不正");
  EXPECT_EQ(RollDiameter(QString::fromUtf8("\xc0\xae" "5", 3)), "数値不正");
}

TEST_F(HostileWindowTest, LoneSurrogateIsNoNumber) {
  EXPECT_EQ(RollDiameter(QString("76") + QChar(0xD800)), "数値不正");
}

}  // namespace
