// SPDX-License-Identifier: MIT
#include "rollcalc/materials.h"

#include <array>

#include "arith/extended.h"

namespace rollcalc {
namespace {

using arith::ext::FromBits;

// Usual densities of the plain films, by the bits of the extended value
// nearest each (as ParseDecimal reads it); a real grade may differ in the
// second decimal, and then --density takes the figure of its data sheet.
constexpr auto kMaterials = std::to_array<Material>({
    {"LDPE", FromBits(0x3ffe, 0xeb851eb851eb851f)},
    {"LLDPE", FromBits(0x3ffe, 0xeb851eb851eb851f)},
    {"HDPE", FromBits(0x3ffe, 0xf333333333333333)},
    {"PP", FromBits(0x3ffe, 0xe7ae147ae147ae14)},
    {"BOPP", FromBits(0x3ffe, 0xe7ae147ae147ae14)},
    {"PET", FromBits(0x3fff, 0xb1eb851eb851eb85)},
    {"PA", FromBits(0x3fff, 0x91eb851eb851eb85)},
    {"PVC", FromBits(0x3fff, 0xb0a3d70a3d70a3d7)},
    {"PS", FromBits(0x3fff, 0x8666666666666666)},
    {"PLA", FromBits(0x3fff, 0x9eb851eb851eb852)},
});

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
