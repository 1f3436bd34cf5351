/*
 * Runs code under test in separate processes so that a crash, a hang or a change of permissions
 * affects only the child. StartLookup forks and executes the lookup program with its streams
 * redirected to files. WaitForChild polls until that child ends or a deadline kills it, then reads
 * the files back, and RunLookup wraps both around scratch files. RunInChild forks a copy of this
 * process and sends a callable's result back through a pipe. Both paths can drop root's
 * read-override capabilities in the child only.
 */
#include "tests/reliability/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace darvelo {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Root reads every file through CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH.
// Dropping them from the bounding, inheritable, permitted and effective
// sets keeps them away from this process and from whatever it executes.
// False when root keeps them for the programs it executes (the bounding set
// could not be changed); a process that is not root has nothing to drop.
bool DropReadOverride() {
  constexpr int kCaps[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
  bool gone = true;
  for (const int cap : kCaps) {
    ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    // Only the bounding set decides the result. It is read back after the drop because the drop's
    // own result is ignored, and a process that is not root always counts as done.
    gone = gone && (::geteuid() != 0 || ::prctl(PR_CAPBSET_READ, cap, 0, 0, 0) == 0);
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) {
    return gone;
  }
  for (const int cap : kCaps) {
    // Capability n is bit n % 32 of word n / 32; capability 33, for example, would be bit 1 of
    // data[1].
    const unsigned bit = 1u << (cap % 32);
    data[cap / 32].effective &= ~bit;
    data[cap / 32].permitted &= ~bit;
    data[cap / 32].inheritable &= ~bit;
  }
  ::syscall(SYS_capset, &header, data);
  // The capset outcome is ignored, so the per-process sets may stay unchanged while true is
  // returned.
  return gone;
}

}  // namespace

// A timed-out child was killed with SIGKILL, so that check comes first. If waitpid failed, nothing
// is set and this gives "exit -1".
std::string ChildEnd::Describe() const {
  if (timed_out) {
    return "timed out";
  }
  if (signal != 0) {
    return "signal " + std::to_string(signal);
  }
  return "exit " + std::to_string(code);
}

pid_t StartLookup(const LookupRun& run, const std::filesystem::path& out_file,
                  const std::filesystem::path& err_file) {
  // Strings and pointers are built before fork so the child only has to exec; argv_text must
  // outlive execv because argv points into it.
  std::vector<std::string> argv_text = {DARVELO_LOOKUP_EXE};
  argv_text.insert(argv_text.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) {
    return pid;
  }
  // The child: only async-signal-safe work until exec.
  const int in = ::open(run.input.empty() ? "/dev/null" : run.input.c_str(), O_RDONLY);
  const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) {
    ::_exit(126);
  }
  ::dup2(in, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  for (const std::string& e : run.env) {
    ::putenv(const_cast<char*>(e.c_str()));
  }
  if (run.respect_permissions) {
    DropReadOverride();
  }
  if (run.file_size_limit != 0) {
    const rlimit limit{run.file_size_limit, run.file_size_limit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

ChildEnd WaitForChild(pid_t pid, int limit_seconds, const std::filesystem::path& out_file,
                      const std::filesystem::path& err_file) {
  ChildEnd end;
  int status = 0;
  // With a limit of 0 the deadline is already due, so a child still running at the first check is
  // killed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      break;
    }
    // On a failure such as ECHILD the result stays default: not exited, code -1, no output read.
    if (r < 0 && errno != EINTR) {
      return end;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      end.timed_out = true;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) {
    end.exited = true;
    end.code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  }
  if (!out_file.empty()) {
    end.out = ReadAll(out_file);
  }
  if (!err_file.empty()) {
    end.err = ReadAll(err_file);
  }
  return end;
}

ChildEnd RunLookup(const LookupRun& run, const std::filesystem::path& scratch) {
  const auto out = scratch / "stdout.txt";
  const auto err = scratch / "stderr.txt";
  const pid_t pid = StartLookup(run, out, err);
  ChildEnd end = WaitForChild(pid, 60, out, err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return end;
}

ChildEnd RunInChild(const std::function<std::string()>& body, bool respect_permissions) {
  int fds[2];
  if (::pipe(fds) != 0) {
    return ChildEnd{};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (respect_permissions) {
      DropReadOverride();
    }
    // A failed write ends the loop early and the parent receives shorter text. _exit then skips
    // the atexit handlers and static destructors the copy inherited.
    const std::string text = body();
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) {
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool open = true;
  while (open && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) {
      continue;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else {
      open = false;
    }
  }
  ::close(fds[0]);
  // If the pipe never reached end of file, a zero limit kills the child at once; otherwise it has
  // up to 60 seconds to be reaped.
  ChildEnd end = WaitForChild(pid, open ? 0 : 60);
  end.out = std::move(text);
  return end;
}

bool ReadableWithoutOverride(const std::filesystem::path& path) {
  // respect_permissions is false because the body drops the capabilities itself and needs the
  // outcome. When they cannot be dropped it answers yes without trying, and O_NONBLOCK keeps a
  // FIFO from waiting for a writer.
  const ChildEnd end = RunInChild(
      [&path] {
        if (!DropReadOverride()) {
          return std::string("yes");
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0) {
          ::close(fd);
        }
        return std::string(fd >= 0 ? "yes" : "no");
      },
      false);
  return end.out == "yes";
}

}  // namespace darvelo
