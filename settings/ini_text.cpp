// SPDX-License-Identifier: MIT
#include "settings/ini_text.h"

#include <algorithm>
#include <utility>

namespace settings {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The length of the byte order mark that starts `text`, or 0.
std::size_t ByteOrderMarkLength(std::string_view text) {
  return text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

enum class LineKind { kOther, kSection, kKey };

// What one line (without its LF) says.
struct LineParts {
  LineKind kind = LineKind::kOther;  // blank, comment and odd lines are kOther
  std::string_view name;             // section name or key, trimmed
  std::size_t valueBegin = 0;        // key lines: the trimmed value, as
  std::size_t valueEnd = 0;          // offsets into the line
};

LineParts ParseLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  LineParts parts;
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == ';') return parts;
  if (line[first] == '[') {
    const std::size_t close = line.find(']', first);
    if (close != std::string_view::npos) {
      parts.kind = LineKind::kSection;
      parts.name = Trim(line.substr(first + 1, close - first - 1));
    }
    return parts;
  }
  const std::size_t equals = line.find('=', first);
  if (equals == std::string_view::npos) return parts;
  parts.kind = LineKind::kKey;
  parts.name = Trim(line.substr(first, equals - first));
  const std::string_view value = Trim(line.substr(equals + 1));
  parts.valueBegin = value.data() - line.data();
  parts.valueEnd = parts.valueBegin + value.size();
  return parts;
}

// One line of a whole text, by offsets into it.
struct TextLine {
  std::size_t begin = 0;
  std::size_t next = 0;     // offset of the following line
  bool terminated = false;  // ends in LF
  LineParts parts;
};

TextLine LineAt(std::string_view text, std::size_t begin) {
  TextLine line;
  line.begin = begin;
  const std::size_t lf = text.find('\n', begin);
  line.terminated = lf != std::string_view::npos;
  line.next = line.terminated ? lf + 1 : text.size();
  line.parts = ParseLine(text.substr(begin, (line.terminated ? lf : text.size()) - begin));
  return line;
}

// Where the first section named `section` is, and what it holds.
struct SectionScan {
  bool found = false;
  std::size_t keyInsertAt = 0;     // after the header or the last key line
  bool keyInsertNeedsEol = false;  // that line has no line end yet
  std::optional<TextLine> key;     // first line of the wanted key
};

SectionScan ScanSection(std::string_view text, std::string_view section, std::string_view key) {
  SectionScan scan;
  bool inSection = false;
  for (std::size_t at = ByteOrderMarkLength(text); at < text.size();) {
    const TextLine line = LineAt(text, at);
    at = line.next;
    if (line.parts.kind == LineKind::kSection) {
      if (inSection) break;  // the first section of the name ends here
      inSection = scan.found = SameName(line.parts.name, section);
    } else if (!inSection || line.parts.kind != LineKind::kKey) {
      continue;
    } else if (SameName(line.parts.name, key)) {
      scan.key = line;
      return scan;
    }
    if (inSection) {
      scan.keyInsertAt = line.next;
      scan.keyInsertNeedsEol = !line.terminated;
    }
  }
  return scan;
}

std::string_view LineEndOf(std::string_view text) {
  const bool hasLf = text.find('\n') != std::string_view::npos;
  const bool hasCrLf = text.find("\r\n") != std::string_view::npos;
  return hasLf && !hasCrLf ? "\n" : "\r\n";
}

}  // namespace

IniValueFinder::IniValueFinder(std::string_view section, std::string_view key)
    : section_(section), key_(key) {}

bool IniValueFinder::TakeLine(std::string_view line) {
  if (done_) return true;
  if (std::exchange(firstLine_, false)) line.remove_prefix(ByteOrderMarkLength(line));
  const LineParts parts = ParseLine(line);
  if (parts.kind == LineKind::kSection) {
    done_ = inSection_;  // the first section of the name has ended
    inSection_ = SameName(parts.name, section_);
  } else if (inSection_ && parts.kind == LineKind::kKey && SameName(parts.name, key_)) {
    const std::size_t length = std::min(parts.valueEnd - parts.valueBegin, kMaxIniValueBytes);
    value_ = std::string(line.substr(parts.valueBegin, length));
    done_ = true;
  }
  return done_;
}

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
  IniValueFinder finder(section, key);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t lf = text.find('\n', at);
    const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
    if (finder.TakeLine(text.substr(at, end - at))) break;
    at = end + 1;
  }
  return finder.value();
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  const SectionScan scan = ScanSection(text, section, key);
  std::string result;
  result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  if (scan.key) {
    const std::size_t valueBegin = scan.key->begin + scan.key->parts.valueBegin;
    const std::size_t valueEnd = scan.key->begin + scan.key->parts.valueEnd;
    result.append(text.substr(0, valueBegin));
    result.append(value);
    result.append(text.substr(valueEnd));
    return result;
  }
  const std::string_view eol = LineEndOf(text);
  // An unterminated last line gets a line end before anything follows it;
  // after a CR of its own, a LF completes that (a CR LF would put the CR into
  // the line's value).
  const std::string_view closing = !text.empty() && text.back() == '\r' ? "\n" : eol;
  if (scan.found) {
    result.append(text.substr(0, scan.keyInsertAt));
    if (scan.keyInsertNeedsEol) result.append(closing);
  } else {
    result.append(text);
    // A byte order mark alone is no line to end.
    if (text.size() > ByteOrderMarkLength(text) && text.back() != '\n') result.append(closing);
    result.append("[").append(section).append("]").append(eol);
  }
  result.append(key).append("=").append(value).append(eol);
  if (scan.found) result.append(text.substr(scan.keyInsertAt));
  return result;
}

}  // namespace settings
