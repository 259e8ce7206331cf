// SPDX-License-Identifier: MIT
// The materials' densities against their decimal texts: the table holds
// each as the bits of an extended value, and a bit off there would show in
// no printed figure of the lists.
#include <gtest/gtest.h>

#include <string_view>

#include "arith/decimal_text.h"
#include "arith/extended.h"
#include "rollcalc/materials.h"

namespace {

struct MaterialCase {
  std::string_view name;
  std::string_view density;  // g/cm3, as the usual figure is written
};

// Every material once.
constexpr MaterialCase kMaterialCases[] = {
    {"LDPE", "0.92"}, {"LLDPE", "0.92"}, {"HDPE", "0.95"}, {"PP", "0.905"}, {"BOPP", "0.905"},
    {"PET", "1.39"},  {"PA", "1.14"},    {"PVC", "1.38"},  {"PS", "1.05"},  {"PLA", "1.24"},
};

TEST(Materials, EveryMaterialIsInTheCases) {
  EXPECT_EQ(rollcalc::Materials().size(), std::size(kMaterialCases));
  for (const rollcalc::Material& m : rollcalc::Materials()) {
    bool found = false;
    for (const MaterialCase& c : kMaterialCases) found |= c.name == m.name;
    EXPECT_TRUE(found) << m.name;
  }
}

TEST(Materials, DensityIsTheNearestExtendedValue) {
  for (const MaterialCase& c : kMaterialCases) {
    SCOPED_TRACE(c.name);
    const rollcalc::Material* m = rollcalc::FindMaterial(c.name);
    ASSERT_NE(m, nullptr);
    // ParseDecimal gives the nearest extended value of so short a decimal.
    const arith::Extended nearest = arith::ParseDecimal(c.density, '.');
    const arith::ext::Bits want = arith::ext::BitsOf(nearest), have = arith::ext::BitsOf(m->density);
    EXPECT_TRUE(arith::ext::SameBits(m->density, nearest))
        << std::hex << "bits " << have.sign_exponent << " " << have.significand << ", nearest "
        << want.sign_exponent << " " << want.significand;
  }
}

}  // namespace
