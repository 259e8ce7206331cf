// SPDX-License-Identifier: MIT
// The words of every refusal, by its kind: rollcalc prints the English, the
// planner shows the Japanese beside its field.
#include <array>
#include <cstddef>

#include "rollcalc/refusal.h"

namespace rollcalc {
namespace {

// Turns the kind of a refusal and its values into a sentence in either language. RefusalText takes
// the row at the kind's own index, copies its text and puts a value, joined as the language joins
// lists, wherever a placeholder stands. RefuseOption stores the English sentence together with the
// kind and values, so the Japanese can still be made later from the same refusal. The lookup by
// index holds only while the rows stand in the enum's order, which is checked when the file is
// compiled.
struct RefusalTexts {
  RefusalKind kind;
  std::string_view english;
  std::string_view japanese;
};

using enum RefusalKind;

// The array takes its size from the rows, so a forgotten row makes it shorter instead of leaving
// an empty one, and the size check below catches it. The two texts of a row may name their values
// in different places, since each is found by its number.
constexpr auto kRefusalTexts = std::to_array<RefusalTexts>({
    {kExpectedFourTexts, "expected TARGET and three texts", "TARGET と3つのテキストを指定してください"},
    {kBadTarget, "TARGET must be 1 to 4, roll, core, thickness or length",
     "TARGET は 1～4、roll、core、thickness、length のいずれかです"},
    {kTakesNothingElse, "{1} takes no other arguments", "{1} にはほかの引数を付けられません"},
    {kUnexpectedArgument, "unexpected argument '{1}'", "余分な引数「{1}」があります"},
    {kUnknownOption, "unknown option --{1}", "不明なオプション --{1} です"},
    {kGivenTwice, "given twice", "2回指定されています"},
    {kNeedsValue, "needs a value", "値がありません"},
    {kFormatChoice, "use tsv, csv or json", "tsv、csv、json のいずれかを指定してください"},
    {kMarkChoice, "use . or ,", "小数点は「.」か「,」を指定してください"},
    {kMaterialsAlone, "--materials takes no other options", "--materials にはほかのオプションを付けられません"},
    {kBatchAlone, "--batch takes only --format and --mark", "--batch に付けられるのは --format と --mark だけです"},

    {kThreeQuantities, "give three of --roll, --core, --thickness, --length and --weight",
     "巻き外径、コア外径、フィルム厚さ、フィルム長さ、重量のうち3つを入力してください"},
    {kThicknessOrLength, "give --thickness or --length, not both: with the weight one decides the other",
     "重量があると厚さと長さは一方から他方が決まります。フィルム厚さかフィルム長さの一方だけを入力してください"},
    {kWeightNeedsWidthAndDensity, "needs --width and --density too", "幅と密度・材質も入力してください"},
    {kWeightWithBothDiameters,
     "with --roll and --core no thickness or length follows; give --thickness or --length",
     "巻き外径とコア外径からは厚さも長さも決まりません。フィルム厚さかフィルム長さを入力してください"},
    {kTareNeedsWeight, "the core's weight needs --weight too", "コア重量には重量も入力してください"},
    {kDensityNeedsWidth, "the weight needs --width too", "重量の計算には幅も入力してください"},

    {kRangeNeedsTable, "a range FROM:TO:STEP needs rollcalc table", "範囲 FROM:TO:STEP は rollcalc table でだけ使えます"},
    {kOneRange, "only one quantity of a table can be a range", "表で範囲にできる量は1つだけです"},
    {kTableNeedsRange, "a table needs one quantity as FROM:TO:STEP", "表には FROM:TO:STEP の範囲の量が1つ必要です"},
    {kRangeForm, "a range is FROM:TO:STEP", "範囲は FROM:TO:STEP の形で入力してください"},
    {kRangeOneUnit, "the three parts of a range need one unit", "範囲の3つの値には同じ単位を付けてください"},
    {kRangeZeroStep, "the step of the range is zero", "範囲の刻みが0です"},
    {kRangeStepAway, "the step of the range leads away from TO", "範囲の刻みが終わりの値から離れる向きです"},
    {kRangeTooManyRows, "the range has more than {1} rows", "範囲の行数が{1}を超えます"},

    {kNoNumber, "no number", "数値ではありません"},
    {kUnknownUnit, "unknown unit '{1}'; use {2}", "単位「{1}」は使えません。{2}のいずれかを使ってください"},
    {kNoNumberNoMaterial, "'{1}' is no number and no material; rollcalc --materials lists them",
     "「{1}」は数値でも材質名でもありません。材質名は一覧から選べます"},
    {kPliesNotWhole, "'{1}' is no whole number from 1 to {2}", "「{1}」は1から{2}までの整数ではありません"},
    {kMoreThanZero, "must be more than 0", "0より大きい値を入力してください"},
    {kZeroOrMore, "must be 0 or more", "0以上の値を入力してください"},
    {kRangeMoreThanZero, "every value of the range must be more than 0", "範囲の値はすべて0より大きくしてください"},
    {kRangeZeroOrMore, "every value of the range must be 0 or more", "範囲の値はすべて0以上にしてください"},
    {kCoreAsHeavy, "the core weighs as much as the roll or more", "コア重量がロールの重量以上です"},
    {kFilmWeighsNothing, "the film must weigh more than 0", "フィルムの重量が0より大きくなりません"},

    {kUnitNotComputed, "'{1}' is not computed here; use {2}", "「{1}」はここでは計算されません。{2}のいずれかにしてください"},
    {kNoUnitOf, "'{1}' is no unit of {2}", "「{1}」は{2}の単位ではありません"},
    {kNoUnitOfUse, "'{1}' is no unit of {2}; use {3}", "「{1}」は{2}の単位ではありません。{3}のいずれかを使ってください"},
    {kUnitFitsSeveral, "'{1}' fits {2}; give {3}", "「{1}」は{2}のどれにも使えます。{3}のいずれかで指定してください"},
    {kTwoUnits, "two units for {1}", "{1}に単位が2つ指定されています"},
});

constexpr std::size_t kKinds = static_cast<std::size_t>(kCount);

// The values "{1}".."{9}" a text names, as bits.
constexpr unsigned Placeholders(std::string_view text) {
  unsigned bits = 0;
  // Written as i + 2 < size because size - 2 would wrap around for a text shorter than two bytes.
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
      // "{1}" sets bit 0 and "{2}" bit 1, so "'{1}' is no whole number from 1 to {2}" gives 3. A
      // number named twice sets its bit once.
      bits |= 1u << (text[i + 1] - '1');
    }
  }
  return bits;
}

// Each kind once, in the enum's order, its two texts naming the same values.
constexpr bool TableIsWhole() {
  if (kRefusalTexts.size() != kKinds) return false;
  for (std::size_t i = 0; i < kRefusalTexts.size(); ++i) {
    const RefusalTexts& row = kRefusalTexts[i];
    // With the size already equal to the number of kinds, this also rules out a kind listed twice.
    if (static_cast<std::size_t>(row.kind) != i) return false;
    if (row.english.empty() || row.japanese.empty()) return false;
    if (Placeholders(row.english) != Placeholders(row.japanese)) return false;
  }
  return true;
}
static_assert(TableIsWhole(), "every refusal kind has one row, in order, both texts naming the same values");

std::string_view WordIn(const RefusalWord& word, Language language) {
  return language == Language::kJapanese ? word.japanese : word.english;
}

// "a", "a or b", "a, b or c" (or "a, b and c", "a, b, c"); in Japanese
// "a、b、c" (or "a、bとc").
std::string_view LastJoin(ListJoin join, Language language) {
  const bool japanese = language == Language::kJapanese;
  switch (join) {
    case ListJoin::kOr: return japanese ? "、" : " or ";
    case ListJoin::kAnd: return japanese ? "と" : " and ";
    // A plain list has no special last joint: it gets the separator used between the other words.
    case ListJoin::kList: break;
  }
  return japanese ? "、" : ", ";
}

std::string Joined(const RefusalValue& value, Language language) {
  const std::string_view between = language == Language::kJapanese ? "、" : ", ";
  const std::string_view last = LastJoin(value.join, language);
  std::string text;
  for (std::size_t i = 0; i < value.words.size(); ++i) {
    // The last joint is tested first, so two words get it alone ("mm or in"), while four give "mm,
    // cm, m or in". One word gets no separator and an empty list gives an empty text.
    if (i > 0) text += i + 1 == value.words.size() ? last : between;
    text += WordIn(value.words[i], language);
  }
  return text;
}

}  // namespace

// The join stays at its default, which a single word never uses.
RefusalValue Given(std::string_view text) { return {{{std::string(text), std::string(text)}}}; }

RefusalValue GivenList(const std::vector<std::string>& names, ListJoin join) {
  RefusalValue value{{}, join};
  for (const std::string& name : names) value.words.push_back({name, name});
  return value;
}

// kPliesNotWhole with the values "2.5" and "1000" gives "'2.5' is no whole number from 1 to 1000".
// Values beyond those the text names are ignored.
std::string RefusalText(RefusalKind kind, const std::vector<RefusalValue>& values, Language language) {
  const std::size_t index = static_cast<std::size_t>(kind);
  // kCount, or a number cast from beyond it, has no row and gives an empty text.
  if (index >= kRefusalTexts.size()) return {};
  const RefusalTexts& row = kRefusalTexts[index];
  const std::string_view text = language == Language::kJapanese ? row.japanese : row.english;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The window of three bytes yields a bit only when it is exactly one placeholder. Near the end
    // substr returns fewer bytes, which yield 0 and are copied as they are.
    const unsigned n = Placeholders(text.substr(i, 3));
    if (n == 0) {
      out += text[i];
      continue;
    }
    // Placeholders count from 1 and the vector from 0.
    const std::size_t value = static_cast<std::size_t>(text[i + 1] - '1');
    if (value < values.size()) out += Joined(values[value], language);  // a missing value: nothing
    // Together with the loop's own step this passes the three bytes of the placeholder. The value
    // went straight to the output and is not scanned, so an argument that itself reads "{2}"
    // appears unchanged.
    i += 2;
  }
  return out;
}

Refusal RefuseOption(std::string_view option, RefusalKind kind, std::vector<RefusalValue> values) {
  // Made before the values are moved into the refusal, since the text is built from them.
  std::string message = RefusalText(kind, values, Language::kEnglish);
  return {kind, std::string(option), std::move(values), std::move(message)};
}

// The empty option marks the request as a whole, so Reason() gives the message without an option
// before it.
Refusal RefuseRequest(RefusalKind kind, std::vector<RefusalValue> values) {
  return RefuseOption({}, kind, std::move(values));
}

}  // namespace rollcalc
