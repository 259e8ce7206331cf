// SPDX-License-Identifier: MIT
// Writes the parts of the page that come from the form description and
// rollcalc's tables:
//   page_parts OUT_FOLDER EMBLEM.svg
// form.html (with the emblem, as the build wrote it, in its picture),
// planner.html, form.css. Run at build time (by node: it is built with the
// page's own compiler).
#include "web/form_markup.h"
#include "web/planner_markup.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in || !bytes) throw std::runtime_error("cannot read " + path);
  return bytes.str();
}

void Write(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
    throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: page_parts OUT_FOLDER EMBLEM.svg\n", stderr);
    return 2;
  }
  try {
    const std::string folder = argv[1];
    Write(folder + "/form.html", web::FormMarkup(Read(argv[2])));
    Write(folder + "/planner.html", web::PlannerMarkup());
    Write(folder + "/form.css", web::FormStyle());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "page_parts: %s\n", e.what());
    return 1;
  }
  return 0;
}
