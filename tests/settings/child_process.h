// SPDX-License-Identifier: MIT
// Runs part of a test in a child process, for conditions that must not touch
// the test process itself: another user's permissions, a file size limit.
#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

namespace settings_test {

// Runs `body` in a forked child (as the unprivileged user "nobody" when
// `asNobody` and the test runs as root) and returns the child's exit code,
// which is what `body` returned; -1 when the child died otherwise.
int RunInChild(const std::function<int()>& body, bool asNobody);

// Runs `body` in a forked child with the user, group and supplementary
// groups given, as setpriv --reuid --regid --groups would; only root may do
// this (the child exits 100 when the change is refused).
int RunInChildAs(const std::function<int()>& body, uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {});

}  // namespace settings_test
