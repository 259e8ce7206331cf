// SPDX-License-Identifier: MIT
// The captions a user reads in README.md and the window's manual page
// against the form description (calc/form_description.h): a caption changed
// in the form and not in a text, or a text naming a button the window has
// no longer, fails here and names the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arith/failure_text.h"
#include "calc/form_description.h"
#include "tests/expected/document_text.h"

namespace {

namespace form = calc::form;

using test_documents::Flat;
using test_documents::Read;

// The part of `text` from the line `from` to the first line after it that
// starts with `to` (to the end when there is none).
std::string_view Section(std::string_view text, std::string_view from, std::string_view to) {
  const std::size_t start = text.find(from);
  if (start == std::string_view::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The list of items (lines "- …") after the line `heading`, to its first
// paragraph that is no item.
std::string_view ListAfter(std::string_view text, std::string_view heading) {
  const std::size_t start = text.find(heading);
  if (start == std::string_view::npos) return {};
  std::size_t end = text.find("\n\n", start + heading.size());
  while (end != std::string_view::npos && text.substr(end + 2, 2) == "- ") end = text.find("\n\n", end + 2);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// A caption as roff writes it: the Greek mu as its named glyph.
std::string Roff(std::string_view text) {
  std::string out(text);
  const std::string mu = "μ";
  for (std::size_t at = out.find(mu); at != std::string::npos; at = out.find(mu, at + 4)) out.replace(at, mu.size(), "\\(*m");
  return out;
}

// The texts of the window a user's text may name: every caption and the
// field's message.
std::set<std::string> WindowTexts() {
  std::set<std::string> texts{std::string(arith::kFieldMessage)};
  for (const form::Control& c : form::kControls)
    if (!c.caption.empty()) texts.emplace(c.caption);
  return texts;
}

// What each text names, by control (the field message as "message").
struct Naming {
  const char* file;  // below the source folder
  std::vector<std::string_view> names;
  std::string (*written)(std::string_view text);  // how the file writes a caption
};

std::string Quoted(std::string_view text) { return "「" + std::string(text) + "」"; }
std::string RoffWord(std::string_view text) { return " " + Roff(text) + " "; }

const Naming kNamings[] = {
    {"README.md", {"Button1", "Button11", "Button20", "Button21", "Button9", "Button10", "message"}, Quoted},
    {"shell/desktop/tavoline32.1.in",
     {"Button1", "Button2", "Button3", "Button4", "Button11", "Button20", "Button21", "Button9", "Button10",
      "Button22", "message"},
     RoffWord},
};

std::string_view TextOf(std::string_view name) {
  if (name == "message") return arith::kFieldMessage;
  const form::Control* control = form::ControlNamed(name);
  EXPECT_NE(control, nullptr) << name << " is no control of the form";
  return control == nullptr ? std::string_view{} : control->caption;
}

TEST(CaptionTexts, EachTextNamesTheCaptionsOfTheForm) {
  for (const Naming& naming : kNamings) {
    const std::string text = Flat(Read(std::string(TAVOLINE_SOURCE_DIR "/") + naming.file));
    for (std::string_view name : naming.names) {
      const std::string expected = naming.written(TextOf(name));
      EXPECT_NE(text.find(expected), std::string::npos)
          << naming.file << " should name " << name << "'s caption as " << expected;
    }
  }
}

// Every 「…」 of the parts of README.md that describe the window and the
// page's differences is a caption, the field message or the program's name.
TEST(CaptionTexts, ReadmeQuotesOnlyTextsOfTheWindow) {
  const std::string readme = Read(TAVOLINE_SOURCE_DIR "/README.md");
  std::set<std::string> known = WindowTexts();
  known.emplace(TAVOLINE_PROGRAM_NAME);
  for (std::string_view part : {Section(readme, "\n## Using it", "\n## "),
                                ListAfter(readme, "\nHow the page differs from the windows:")}) {
    ASSERT_FALSE(part.empty()) << "README.md has no such section";
    int quotes = 0;
    for (std::size_t open = part.find("「"); open != std::string_view::npos; open = part.find("「", open + 1)) {
      const std::size_t close = part.find("」", open);
      ASSERT_NE(close, std::string_view::npos);
      const std::string quoted(part.substr(open + 3, close - open - 3));
      EXPECT_TRUE(known.count(quoted)) << "README.md quotes 「" << quoted << "」, which the window has not";
      ++quotes;
    }
    EXPECT_GT(quotes, 0) << part.substr(0, 60);
  }
}

// Every word in bold in the manual page's description that is no ASCII
// text is a caption or the field message.
TEST(CaptionTexts, ManualBoldsOnlyTextsOfTheWindow) {
  const std::string manual = Read(TAVOLINE_SOURCE_DIR "/shell/desktop/tavoline32.1.in");
  std::set<std::string> known;
  for (const std::string& text : WindowTexts()) known.insert(Roff(text));
  std::istringstream lines(std::string(Section(manual, "\n.SH DESCRIPTION", "\n.SH FILES")));
  int bold = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0 && line.rfind(".RB ", 0) != 0) continue;
    std::istringstream words(line.substr(line.find(' ') + 1));
    for (std::string word; words >> word;) {
      const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return (c & 0x80) == 0; });
      if (ascii) continue;
      EXPECT_TRUE(known.count(word)) << "tavoline32.1.in sets " << word << " in bold, which the window has not";
      ++bold;
    }
  }
  EXPECT_GT(bold, 0);
}

}  // namespace
