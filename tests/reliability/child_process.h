#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace darvelo {

// How a child process ended.
struct ChildEnd {
  bool exited = false;  // by exit(); `code` holds its status
  int code = -1;
  int signal = 0;          // the signal that ended it, 0 if none
  bool timed_out = false;  // still running after the limit: killed
  std::string out;         // its standard output (or what the body returned)
  std::string err;         // its standard error

  // "exit 2", "signal 11", "timed out": for failure messages.
  std::string Describe() const;
};

// A run of the built darvelo-lookup.
struct LookupRun {
  std::vector<std::string> args;
  std::vector<std::string> env;  // "NAME=value", added to the test's environment
  // Without the capabilities that let root read any file, so that a file
  // without read permission is unreadable to this process even under root.
  bool respect_permissions = false;
  // A limit on the size of the files it writes (RLIMIT_FSIZE, bytes); 0: none.
  unsigned long file_size_limit = 0;
  // Its standard input; empty: /dev/null.
  std::filesystem::path input;
};

// Starts darvelo-lookup with standard input from /dev/null and its output
// in `out_file` and `err_file`; returns its process id.
pid_t StartLookup(const LookupRun& run, const std::filesystem::path& out_file,
                  const std::filesystem::path& err_file);

// Waits for `pid` at most `limit_seconds`, then kills it; reads back the
// output files when they are given.
ChildEnd WaitForChild(pid_t pid, int limit_seconds, const std::filesystem::path& out_file = {},
                      const std::filesystem::path& err_file = {});

// Runs darvelo-lookup to its end (at most a minute).
ChildEnd RunLookup(const LookupRun& run, const std::filesystem::path& scratch);

// Runs `body` in a forked copy of this process and returns what it
// returned as `out`, so that a crash or a hang of the code under test ends
// only that copy. With `respect_permissions` as for LookupRun.
ChildEnd RunInChild(const std::function<std::string()>& body, bool respect_permissions);

// True when `path` stays readable to a process (and the programs it runs)
// after giving up the capabilities as `respect_permissions` does (asked in
// a child).
bool ReadableWithoutOverride(const std::filesystem::path& path);

}  // namespace darvelo
