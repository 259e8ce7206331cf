// SPDX-License-Identifier: MIT
#include "tests/settings/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace settings_test {

// Each helper forks, runs the body in the child and passes its result back as an exit status. Only
// the low eight bits survive, so a body should return 0 to 255, and gtest failures recorded inside
// it stay in the child.
int RunInChild(const std::function<int()>& body, bool asNobody) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // Groups are changed first, because setuid gives up the right to change them.
    if (asNobody && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunInChildAs(const std::function<int()>& body, uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(100);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace settings_test
