// SPDX-License-Identifier: MIT
#include "web/form_markup.h"

#include "calc/emblem.xpm"
#include "calc/form_description.h"
#include "web/form_reflow.h"
#include "web/html_text.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace web {

namespace form = calc::form;

namespace {

std::string Px(int v) { return std::to_string(v) + "px"; }

std::string Place(const form::Rect& r) {
  return "left: " + Px(r.left) + "; top: " + Px(r.top) + "; width: " + Px(r.width) + "; height: " + Px(r.height);
}

// What a control does, for a screen reader. 「終了」 has no window to close
// on the page: it empties the fields as all clear does (page_module.cpp).
std::string_view DescriptionOnPage(const form::Control& c) {
  if (c.action.kind == form::ActionKind::kExit) return "四つの欄をすべて空にします。ページは開いたままです";
  return c.accessible_description;
}

const char* KindName(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Picture: return "picture";
    case form::ControlKind::Label: return "label";
    case form::ControlKind::Button: return "button";
    case form::ControlKind::Field: return "field";
  }
  return "";
}

std::string Rgb(const form::Rgb& c) {
  return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

// The emblem's pixels as palette indices; index 0 is the transparent one.
struct Picture {
  int width = 0, height = 0;
  std::vector<form::Rgb> palette;  // palette[0] unused (transparent)
  std::vector<std::uint8_t> pixels;
};

Picture ReadEmblem() {
  Picture p;
  int colours = 0, chars = 0;
  if (std::sscanf(emblem_xpm[0], "%d %d %d %d", &p.width, &p.height, &colours, &chars) != 4 || chars != 1)
    throw std::runtime_error("emblem: one character per pixel expected");
  std::map<char, std::uint8_t> index;
  p.palette.push_back({0, 0, 0});
  for (int i = 1; i <= colours; ++i) {
    const std::string_view line = emblem_xpm[i];
    const std::string_view value = line.substr(line.rfind(' ') + 1);
    if (value == "None") {
      index[line[0]] = 0;
      continue;
    }
    unsigned rgb = 0;
    std::sscanf(std::string(value.substr(1)).c_str(), "%x", &rgb);
    index[line[0]] = static_cast<std::uint8_t>(p.palette.size());
    p.palette.push_back({int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)});
  }
  for (int y = 0; y < p.height; ++y) {
    const char* row = emblem_xpm[1 + colours + y];
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(index.at(row[x]));
  }
  return p;
}

void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::uint32_t Adler32(std::string_view bytes) {
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : bytes) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void Chunk(std::string& png, std::string_view type, const std::string& data) {
  Put32(png, static_cast<std::uint32_t>(data.size()));
  std::string body(type);
  body += data;
  png += body;
  Put32(png, Crc32(body));
}

// A zlib stream of stored (uncompressed) blocks.
std::string Stored(const std::string& raw) {
  std::string z("\x78\x01", 2);
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  Put32(z, Adler32(raw));
  return z;
}

}  // namespace

std::string FormMarkup() {
  std::string out;
  for (std::size_t i = 0; i < form::kControls.size(); ++i) {
    const form::Control& c = form::kControls[i];
    std::string common = " data-control=\"" + std::to_string(i) + "\" data-name=\"" + std::string(c.name) +
                         "\" class=\"" + KindName(c.kind) + "\"";
    if (c.tab_order != form::kNoTabStop) common += " tabindex=\"" + std::to_string(c.tab_order + 1) + "\"";
    const std::string name = Escaped(c.accessible_name);
    const std::string description = Escaped(DescriptionOnPage(c));
    if (c.action.kind == form::ActionKind::kCompute) common += " data-computes=\"" + std::to_string(c.action.field) + "\"";
    switch (c.kind) {
      case form::ControlKind::Picture:
        out += "<div" + common + " role=\"img\" aria-label=\"" + name + "\" title=\"" + description + "\">" +
               EmblemSvg() + "</div>\n";
        break;
      case form::ControlKind::Label:
        out += "<div" + common + " role=\"heading\" aria-level=\"1\">" + Escaped(c.caption) + "</div>\n";
        break;
      case form::ControlKind::Button:
        out += "<button type=\"button\"" + common + " aria-label=\"" + name + "\" aria-description=\"" + description +
               "\">" + Escaped(c.caption) + "</button>\n";
        break;
      case form::ControlKind::Field:
        out += "<input type=\"text\" inputmode=\"none\" autocomplete=\"off\" spellcheck=\"false\" data-field=\"" +
               std::to_string(c.action.field) + "\"" + common + " aria-label=\"" + name + "\" aria-description=\"" +
               description + "\">\n";
        break;
    }
  }
  return out;
}

std::string FormStyle() {
  std::string faces;
  for (std::string_view face : form::kFaces) faces += "\"" + std::string(face) + "\", ";
  // Japanese Gothic faces of phones and Macs after the desktop's own.
  faces += "\"Hiragino Kaku Gothic ProN\", \"Hiragino Sans\", \"Noto Sans JP\", \"Droid Sans Fallback\", sans-serif";
  std::string out = "#form { width: " + Px(form::kClientWidth) + "; height: " + Px(form::kClientHeight) +
                    "; background: " + Rgb(form::kSilver) + "; color: " + Rgb(form::kBlack) +
                    "; font-family: " + faces + "; font-size: " + Px(form::kWindowFontHeight) + "; }\n";
  out += "#form { --client-width: " + std::to_string(form::kClientWidth) + "; --client-height: " +
         std::to_string(form::kClientHeight) + "; --narrowest-scaled-width: " + std::to_string(NarrowestScaledWidth()) +
         "; }\n";
  out += "#form, dialog { --silver: " + Rgb(form::kSilver) + "; --white: " + Rgb(form::kWhite) + "; }\n";
  out += "dialog, #planner, #roll-picture { font-family: " + faces + "; }\n";
  for (form::ControlKind kind : {form::ControlKind::Label, form::ControlKind::Button, form::ControlKind::Field}) {
    const form::Font font = form::FontOf(kind);
    out += std::string("#form .") + KindName(kind) + " { font-size: " + Px(font.height) +
           "; font-weight: " + (font.bold ? "bold" : "normal") + "; }\n";
  }
  out += "#form .field.clWhite { background: " + Rgb(form::kWhite) + "; }\n";
  out += "#form .field.clSilver { background: " + Rgb(form::kSilver) + "; }\n";
  // Each control at its designed place; a narrow screen re-flows them.
  for (const form::Control& c : form::kControls)
    out += "#form > [data-name=\"" + std::string(c.name) + "\"] { " + Place(c.rect) + "; }\n";
  return out + ReflowStyle();
}

std::string EmblemSvg() {
  const Picture p = ReadEmblem();
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(p.width) + " " +
                    std::to_string(p.height) + "\" width=\"100%\" height=\"100%\" shape-rendering=\"crispEdges\">";
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width;) {
      const std::uint8_t v = p.pixels[static_cast<std::size_t>(y * p.width + x)];
      int run = 1;
      while (x + run < p.width && p.pixels[static_cast<std::size_t>(y * p.width + x + run)] == v) ++run;
      if (v != 0) {
        out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(run) +
               "\" height=\"1\" fill=\"" + Rgb(p.palette[v]) + "\"/>";
      }
      x += run;
    }
  }
  return out + "</svg>";
}

std::string EmblemPng(int size) {
  const Picture p = ReadEmblem();
  if (size % p.width != 0) throw std::invalid_argument("icon size: a multiple of the emblem's width");
  const int k = size / p.width;
  std::string ihdr;
  Put32(ihdr, static_cast<std::uint32_t>(size));
  Put32(ihdr, static_cast<std::uint32_t>(size));
  ihdr += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, no interlace
  std::string plte, trns;
  for (std::size_t i = 0; i < p.palette.size(); ++i) {
    plte += static_cast<char>(p.palette[i].red);
    plte += static_cast<char>(p.palette[i].green);
    plte += static_cast<char>(p.palette[i].blue);
    trns += static_cast<char>(i == 0 ? 0 : 255);
  }
  std::string raw;
  for (int y = 0; y < size; ++y) {
    raw += '\0';
    for (int x = 0; x < size; ++x) raw += static_cast<char>(p.pixels[static_cast<std::size_t>((y / k) * p.width + x / k)]);
  }
  std::string png("\x89PNG\r\n\x1a\n", 8);
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "PLTE", plte);
  Chunk(png, "tRNS", trns);
  Chunk(png, "IDAT", Stored(raw));
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace web
