// SPDX-License-Identifier: MIT
// Common films and their usual densities, for --density NAME.
#pragma once

#include <span>
#include <string_view>

#include "arith/extended.h"

namespace rollcalc {

struct Material {
  std::string_view name;
  arith::Extended density;  // g/cm3
};

std::span<const Material> Materials();

// The material of that name, upper or lower case alike; nullptr if none.
const Material* FindMaterial(std::string_view name);

}  // namespace rollcalc
