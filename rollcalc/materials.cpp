// SPDX-License-Identifier: MIT
#include "rollcalc/materials.h"

#include <array>

namespace rollcalc {
namespace {

// Usual densities of the plain films; a real grade may differ in the second
// decimal, and then --density takes the figure of its data sheet.
constexpr std::array<Material, 10> kMaterials{{
    {"LDPE", 0.92L},
    {"LLDPE", 0.92L},
    {"HDPE", 0.95L},
    {"PP", 0.905L},
    {"BOPP", 0.905L},
    {"PET", 1.39L},
    {"PA", 1.14L},
    {"PVC", 1.38L},
    {"PS", 1.05L},
    {"PLA", 1.24L},
}};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const Material> Materials() { return kMaterials; }

const Material* FindMaterial(std::string_view name) {
  for (const Material& m : kMaterials) {
    if (SameName(m.name, name)) return &m;
  }
  return nullptr;
}

}  // namespace rollcalc
