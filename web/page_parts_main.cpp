// SPDX-License-Identifier: MIT
// Writes the parts of the page that come from the form description and
// rollcalc's tables:
//   page_parts OUT_FOLDER
// form.html, planner.html, form.css, emblem.svg, icon-192.png, icon-512.png. Run at build
// time (by node: it is built with the page's own compiler).
#include "web/form_markup.h"
#include "web/planner_markup.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

void Write(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
    throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: page_parts OUT_FOLDER\n", stderr);
    return 2;
  }
  try {
    const std::string folder = argv[1];
    Write(folder + "/form.html", web::FormMarkup());
    Write(folder + "/planner.html", web::PlannerMarkup());
    Write(folder + "/form.css", web::FormStyle());
    Write(folder + "/emblem.svg", web::EmblemSvg());
    for (int size : {192, 512}) Write(folder + "/icon-" + std::to_string(size) + ".png", web::EmblemPng(size));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "page_parts: %s\n", e.what());
    return 1;
  }
  return 0;
}
