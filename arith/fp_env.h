// SPDX-License-Identifier: MIT
// The floating-point environment every calculation runs in: x87 extended
// precision (64-bit significand), round to nearest with ties to even, and
// every exception condition masked. Faults are never trapped (the toolkit
// computes in floating point too); the arithmetic tests the status word
// after each step instead (see x87_steps.h). The software backend
// (soft_extended.h) has this environment built in: only its status word
// is reset.
#pragma once

namespace arith {

// Control word in force: precision 64-bit, round to nearest, all six
// conditions masked (they are detected by status tests, not traps).
inline constexpr unsigned short kControlWord = 0x137F;

// Resets the unit (no pending conditions, empty register stack) and loads
// kControlWord. The programs call it first, before any other work.
void SetupFloatingPoint();

// Back to the start state after a handled failure: conditions cleared and
// kControlWord loaded again. Safe to call at any point between statements.
void ResetFloatingPoint();

// The x87 control word currently loaded (for tests); the software
// backend's is always kControlWord.
unsigned short CurrentControlWord();

}  // namespace arith
