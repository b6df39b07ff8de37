#pragma once
// BoundedProcess: runs a program as a process of its own, bounded in time and memory, and waits
// for it. The program is started directly (no shell: its arguments are passed as they stand), in
// a process group of its own, with its address space capped (RLIMIT_AS), its standard output and
// error written to a log file and no other file of the caller open. Past its time, or when the
// caller cancels, the whole group is killed.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace demo_server {

struct BoundedRun {
  bool started = false;   // false: the program could not be started (`error` says why)
  bool timedOut = false;  // killed past its time
  bool cancelled = false; // killed because the caller asked
  int exitCode = -1;      // the exit status of a process that ended by itself
  int signal = 0;         // the signal that ended it otherwise
  std::string error;
};

// Runs `argv` (argv[0] the program's path) and waits at most `limit`; `cancel`, when given, is
// polled while it runs.
BoundedRun RunBounded(const std::vector<std::string>& argv, const std::filesystem::path& log,
                      std::chrono::milliseconds limit, std::size_t memoryBytes,
                      const std::atomic<bool>* cancel = nullptr);

}  // namespace demo_server
