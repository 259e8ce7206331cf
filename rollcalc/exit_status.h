// SPDX-License-Identifier: MIT
// The exit statuses of rollcalc.
#pragma once

namespace rollcalc {

inline constexpr int kExitOk = 0;
inline constexpr int kExitIoError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFault = 3;  // an arithmetic fault, whether or not its text was written

}  // namespace rollcalc
