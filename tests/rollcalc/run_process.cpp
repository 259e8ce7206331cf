// SPDX-License-Identifier: MIT
#include "tests/rollcalc/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <tuple>

// Starts a program with its three standard streams on pipes, then feeds its input and drains both
// outputs from one poll loop, so neither side waits on a full pipe. The loop ends when both
// outputs are closed or the deadline passes; only then is the child reaped and its status read.
extern char** environ;

namespace rollcalc_test {
namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view entry(*e);
    bool replaced = false;
    for (const std::string& x : extra) {
      // The name keeps its "=", so "LC_ALL=C" replaces "LC_ALL=x" but leaves "LC_ALLX=y" alone.
      std::string_view name = std::string_view(x).substr(0, x.find('=') + 1);
      if (entry.substr(0, name.size()) == name) replaced = true;
    }
    if (!replaced) merged.emplace_back(entry);
  }
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

// The pointers borrow from `strings`, which must outlive them unchanged; the closing null ends the
// list for execve.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Close-on-exec drops the child's spare pipe ends at execve, while the dup2 copies stay open.
// Otherwise the child would hold the write end of its own input and never see it end.
void MakePipe(int fds[2]) {
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& args,
                         std::string_view input,
                         const std::vector<std::string>& env,
                         std::chrono::milliseconds timeLimit) {
  std::vector<std::string> arg_strings = args;
  std::vector<std::string> env_strings = MergedEnvironment(env);
  std::vector<char*> argv = CStrings(arg_strings);
  std::vector<char*> envp = CStrings(env_strings);

  int in[2], out[2], err[2];
  MakePipe(in);
  MakePipe(out);
  MakePipe(err);
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // Non-blocking, so that a large input cannot block the test while the
  // child waits for its output to be read.
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);

  // A child that stops reading must not kill the test with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  ProcessResult result;
  std::size_t written = 0;
  int in_fd = in[1];
  if (input.empty()) {
    ::close(in_fd);
    // poll skips a negative descriptor and sets its revents to 0, so a finished stream needs no
    // other flag.
    in_fd = -1;
  }
  int out_fd = out[0], err_fd = err[0];
  char chunk[65536];
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeLimit;
  while (out_fd >= 0 || err_fd >= 0) {
    // Rounded up, so 0.4 ms left still polls for 1 ms instead of counting as timed out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      result.timed_out = true;
      break;
    }
    pollfd fds[3] = {{in_fd, POLLOUT, 0}, {out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    if (::poll(fds, 3, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    if (in_fd >= 0 && fds[0].revents != 0) {
      ssize_t put = ::write(in_fd, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      // A full pipe or an interrupt is retried next round; other errors, such as EPIPE, end the
      // input while output is still collected.
      bool failed = put < 0 && errno != EAGAIN && errno != EINTR;
      if (failed || written == input.size()) {
        ::close(in_fd);
        in_fd = -1;
      }
    }
    for (auto [index, fd, sink] : {std::tuple{1, &out_fd, &result.out},
                                   std::tuple{2, &err_fd, &result.err}}) {
      // Hang-up also sets revents, so the read then returns 0 and closes the stream.
      if (*fd < 0 || fds[index].revents == 0) continue;
      ssize_t got = ::read(*fd, chunk, sizeof chunk);
      if (got > 0) {
        sink->append(chunk, static_cast<std::size_t>(got));
      } else if (got < 0 && errno == EINTR) {
        continue;
      } else {
        ::close(*fd);
        *fd = -1;
      }
    }
  }
  // Closing the input before waitpid lets a child still reading it see its end.
  for (int fd : {in_fd, out_fd, err_fd}) {
    if (fd >= 0) ::close(fd);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Death by a signal leaves exit_code at -1; a failed execve shows as 127.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

}  // namespace rollcalc_test
