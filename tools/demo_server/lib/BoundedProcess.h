#pragma once
// BoundedProcess: runs a program as a process of its own, bounded in time and memory, and waits
// for it. The program is started directly (no shell: its arguments are passed as they stand), in
// a process group of its own, with its address space capped (RLIMIT_AS), its standard output and
// error written to a log file and no other file of the caller open. Past its time, or when the
// caller cancels, the whole group is killed.

#include <sys/types.h>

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

// Starts `argv` as RunBounded does, without waiting: its process id (its group's too), or -1 with
// `error`. With `channel` given, the program's standard input and output are one end of a local
// stream socket pair and *channel the caller's end (its standard error alone goes to the log);
// otherwise its input is empty and both outputs go to the log. A program that cannot be executed
// ends at once with status 127.
pid_t StartBounded(const std::vector<std::string>& argv, const std::filesystem::path& log, std::size_t memoryBytes,
                   int* channel, std::string& error);

// Kills the process group of `pid` and waits for `pid`; how it ended goes to `run`.
void KillBounded(pid_t pid, BoundedRun& run);

// The end of `pid` as waitpid's `status` tells it.
void ReadEnd(int status, BoundedRun& run);

}  // namespace demo_server
