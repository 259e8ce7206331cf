// SPDX-License-Identifier: MIT
// Runs part of a test in a child process, for conditions that must not touch
// the test process itself: another user's permissions, a file size limit.
#pragma once

#include <functional>

namespace settings_test {

// Runs `body` in a forked child (as the unprivileged user "nobody" when
// `asNobody` and the test runs as root) and returns the child's exit code,
// which is what `body` returned; -1 when the child died otherwise.
int RunInChild(const std::function<int()>& body, bool asNobody);

}  // namespace settings_test
