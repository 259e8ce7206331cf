// SPDX-License-Identifier: MIT
// The decimal mark of the user's regional settings, as the platform keeps
// them (one source file per platform).
#pragma once

namespace arith {

// The one-byte decimal mark; '.' when the settings cannot be had or their
// mark is not one byte.
char UserDecimalMark();

}  // namespace arith
