// SPDX-License-Identifier: MIT
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// Checks the two text functions beneath the settings file, FindIniValue and SetIniValue, on
// strings alone, without touching the disk. Each table row holds a whole text and the result
// expected for form/left, and its name becomes part of the test's name. The edit rows compare the
// complete text, so a change to a comment, a blank or a line end outside the edited place fails
// too.
struct FindCase {
  const char* name;
  std::string text;
  // An empty string means that the key is there without a value; nullopt means that it was not
  // found in the first [form] section.
  std::optional<std::string> left;  // value of form/left
};

class FindIniValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindIniValueTest, FindsFormLeft) {
  EXPECT_EQ(settings::FindIniValue(GetParam().text, "form", "left"), GetParam().left);
}

// In OddLinesIgnored the unclosed "[form" opens no section, so left=1 does not count and 2 is
// found. The NulBytes row needs the s suffix, because a plain literal would end at its first zero
// byte. LongValueCut expects 2000 digits to come back as the first kMaxIniValueBytes of them.
INSTANTIATE_TEST_SUITE_P(
    ReadRules, FindIniValueTest,
    testing::Values(
        FindCase{"CrLf", "[form]\r\nleft=207\r\ntop=142\r\n", "207"},
        FindCase{"LfOnly", "[form]\nleft=207\ntop=142\n", "207"},
        FindCase{"NoFinalLineEnd", "[form]\r\nleft=207", "207"},
        FindCase{"BlanksAroundEverything", " \t[ form ]\t\r\n \tleft \t= \t207 \t\r\n", "207"},
        FindCase{"BlanksInsideValueKept", "[form]\nleft= 2 0 \n", "2 0"},
        FindCase{"LetterCase", "[FoRm]\r\nLEFT=5\r\n", "5"},
        FindCase{"EmptyValue", "[form]\r\nleft=\r\n", ""},
        FindCase{"ValueWithEquals", "[form]\r\nleft=a=b\r\n", "a=b"},
        FindCase{"FirstKeyWins", "[form]\r\nleft=1\r\nleft=2\r\n", "1"},
        FindCase{"FirstSectionWins", "[form]\r\nleft=1\r\n[form]\r\nleft=2\r\n", "1"},
        FindCase{"OnlyFirstSectionCounts", "[form]\r\ntop=1\r\n[form]\r\nleft=2\r\n", std::nullopt},
        FindCase{"KeyInOtherSection", "[other]\r\nleft=1\r\n[form]\r\ntop=2\r\n", std::nullopt},
        FindCase{"KeyBeforeAnySection", "left=1\r\n[form]\r\n", std::nullopt},
        FindCase{"CommentedOut", "[form]\r\n;left=1\r\n  ; left=2\r\nleft=3\r\n", "3"},
        FindCase{"CommentedSection", ";[form]\r\nleft=1\r\n", std::nullopt},
        FindCase{"OddLinesIgnored", "[form\r\nleft=1\r\n[form]\r\ngarbage\r\nleft=2\r\n", "2"},
        FindCase{"PrefixIsNoMatch", "[forms]\r\nleft=1\r\n[form]\r\nlefty=2\r\n", std::nullopt},
        FindCase{"MissingSection", "[other]\r\nx=1\r\n", std::nullopt},
        FindCase{"EmptyText", "", std::nullopt},
        // Notepad starts a UTF-8 file with a byte order mark; later in the
        // text the same bytes are the line's own.
        FindCase{"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[form]\r\nleft=207\r\n", "207"},
        FindCase{"ByteOrderMarkBeforeBlanks", "\xEF\xBB\xBF \t[form]\nleft=207\n", "207"},
        FindCase{"ByteOrderMarkLaterIsNoMark", "[a]\r\n\xEF\xBB\xBF[form]\r\nleft=207\r\n", std::nullopt},
        FindCase{"NulBytes", "\0\0[form]\0\r\n[form]\r\nleft=\0x\r\n"s, "\0x"s},
        FindCase{"LongValueCut", "[form]\r\nleft=" + std::string(2000, '7') + "\r\n",
                 std::string(settings::kMaxIniValueBytes, '7')}),
    [](const testing::TestParamInfo<FindCase>& row) { return row.param.name; });

struct SetCase {
  const char* name;
  // Held as std::string so that rows can be put together at run time, as the one with 2000 digits
  // is.
  std::string before;
  std::string after;  // after setting form/left to 300
};

class SetIniValueTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetIniValueTest, SetsFormLeftAndKeepsTheRest) {
  EXPECT_EQ(settings::SetIniValue(GetParam().before, "form", "left", "300"), GetParam().after);
}

// New lines end in CR LF if the text has at least one such end or no line end at all, and in LF if
// it has only those. An unterminated last line is closed first; one that ends in a lone CR gets
// just the LF, so "k=v\r" becomes "k=v\r\n" even in an LF text. The length limit for reading does
// not apply here: all 2000 digits are replaced. A byte order mark stays in front, even when it is
// the whole text.
INSTANTIATE_TEST_SUITE_P(
    EditRules, SetIniValueTest,
    testing::Values(
        SetCase{"EmptyText", "", "[form]\r\nleft=300\r\n"},
        SetCase{"ValueOnlyChanges", "[form]\r\nleft=5\r\ntop=6\r\n", "[form]\r\nleft=300\r\ntop=6\r\n"},
        SetCase{"BlanksAndCaseKept", "[ Form ]\r\n  LEFT\t=  5  \r\n", "[ Form ]\r\n  LEFT\t=  300  \r\n"},
        SetCase{"OwnLineEndKept", "[form]\r\nleft=5\ntop=6\r\n", "[form]\r\nleft=300\ntop=6\r\n"},
        SetCase{"EmptyValueFilled", "[form]\r\nleft=\r\n", "[form]\r\nleft=300\r\n"},
        SetCase{"LongValueReplacedWhole", "[form]\r\nleft=" + std::string(2000, '7') + "\r\n",
                "[form]\r\nleft=300\r\n"},
        SetCase{"FirstKeyChanges", "[form]\r\nleft=1\r\nleft=2\r\n", "[form]\r\nleft=300\r\nleft=2\r\n"},
        SetCase{"KeyAfterLastKeyLine",
                "[form]\r\ntop=6\r\n; note\r\n\r\n[b]\r\nleft=1\r\n",
                "[form]\r\ntop=6\r\nleft=300\r\n; note\r\n\r\n[b]\r\nleft=1\r\n"},
        SetCase{"KeyAfterHeaderOfEmptySection", "[form]\r\n\r\n[b]\r\n",
                "[form]\r\nleft=300\r\n\r\n[b]\r\n"},
        SetCase{"KeyAfterUnterminatedLastLine", "[form]\r\ntop=6", "[form]\r\ntop=6\r\nleft=300\r\n"},
        SetCase{"KeyAfterLastLineEndingInCr", "[form]\r\ntop=6\r", "[form]\r\ntop=6\r\nleft=300\r\n"},
        SetCase{"KeyIntoFirstOfDuplicateSections", "[form]\r\ntop=1\r\n[form]\r\nleft=2\r\n",
                "[form]\r\ntop=1\r\nleft=300\r\n[form]\r\nleft=2\r\n"},
        SetCase{"SectionAppended", "; c\r\n[a]\r\nk=v\r\n\r\n",
                "; c\r\n[a]\r\nk=v\r\n\r\n[form]\r\nleft=300\r\n"},
        SetCase{"SectionAfterUnterminatedLine", "[a]\r\nk=v", "[a]\r\nk=v\r\n[form]\r\nleft=300\r\n"},
        SetCase{"SectionAfterLastLineEndingInCr", "[a]\nk=v\r", "[a]\nk=v\r\n[form]\nleft=300\n"},
        SetCase{"LfOnlyText", "[a]\nk=v\n", "[a]\nk=v\n[form]\nleft=300\n"},
        SetCase{"LfOnlyInsert", "[form]\ntop=6", "[form]\ntop=6\nleft=300\n"},
        SetCase{"MixedLineEndsUseCrLf", "[a]\nk=v\r\n", "[a]\nk=v\r\n[form]\r\nleft=300\r\n"},
        SetCase{"NoLineEndAtAllUsesCrLf", "[a]", "[a]\r\n[form]\r\nleft=300\r\n"},
        SetCase{"ByteOrderMarkKeptValueChanges", "\xEF\xBB\xBF[form]\r\nleft=5\r\n",
                "\xEF\xBB\xBF[form]\r\nleft=300\r\n"},
        SetCase{"ByteOrderMarkKeptKeyAdded", "\xEF\xBB\xBF[form]\r\ntop=6\r\n",
                "\xEF\xBB\xBF[form]\r\ntop=6\r\nleft=300\r\n"},
        SetCase{"ByteOrderMarkAloneThenSection", "\xEF\xBB\xBF", "\xEF\xBB\xBF[form]\r\nleft=300\r\n"}),
    [](const testing::TestParamInfo<SetCase>& row) { return row.param.name; });

TEST(SetIniValueTest, FirstSaveGivesThreeCrLfLines) {
  std::string text = settings::SetIniValue("", "form", "left", "207");
  // Works on the result of the first call, so the section already exists and top is added after
  // left rather than under a second header.
  text = settings::SetIniValue(text, "form", "top", "142");
  EXPECT_EQ(text, "[form]\r\nleft=207\r\ntop=142\r\n");
}

}  // namespace
