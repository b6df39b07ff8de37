#include "tools/demo_server/lib/BoundedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

// A build with AddressSanitizer or ThreadSanitizer draws with a child of the same build, whose
// shadow memory reserves terabytes of address space at its start: a cap of the address space would
// stop it before it begins. Those builds bound the child by its time alone.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCapAddressSpace = false;
#else
constexpr bool kCapAddressSpace = true;
#endif

namespace demo_server {

pid_t StartBounded(const std::vector<std::string>& argv, const std::filesystem::path& log, std::size_t memoryBytes,
                   int* channel, std::string& error) {
  if (argv.empty() || argv.front().empty()) {
    error = "no program to run";
    return -1;
  }
  // Everything the child needs is made before the fork: after it, only calls safe in a copy of a
  // process with threads are made.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) {
    error = "the log " + log.string() + " cannot be written: " + std::strerror(errno);
    return -1;
  }
  int pair[2] = {-1, -1};
  if (channel && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    error = std::string("socketpair: ") + std::strerror(errno);
    ::close(out);
    return -1;
  }
  const rlimit memory{static_cast<rlim_t>(memoryBytes), static_cast<rlim_t>(memoryBytes)};
  const pid_t pid = ::fork();
  if (pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    ::close(out);
    if (channel) {
      ::close(pair[0]);
      ::close(pair[1]);
    }
    return -1;
  }
  if (pid == 0) {
    ::setpgid(0, 0);
    if (memoryBytes > 0 && kCapAddressSpace) ::setrlimit(RLIMIT_AS, &memory);
    if (channel) {
      ::dup2(pair[1], 0);
      ::dup2(pair[1], 1);
    } else {
      const int in = ::open("/dev/null", O_RDONLY);
      if (in >= 0) ::dup2(in, 0);
      ::dup2(out, 1);
    }
    ::dup2(out, 2);
    ::close_range(3, ~0U, 0);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(out);
  if (channel) {
    ::close(pair[1]);
    *channel = pair[0];
  }
  // The child's own group, whichever of the two runs first.
  ::setpgid(pid, pid);
  return pid;
}

void ReadEnd(int status, BoundedRun& run) {
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
}

void KillBounded(pid_t pid, BoundedRun& run) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ReadEnd(status, run);
}

BoundedRun RunBounded(const std::vector<std::string>& argv, const std::filesystem::path& log,
                      std::chrono::milliseconds limit, std::size_t memoryBytes, const std::atomic<bool>* cancel) {
  BoundedRun run;
  const pid_t pid = StartBounded(argv, log, memoryBytes, nullptr, run.error);
  if (pid < 0) return run;
  run.started = true;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      run.error = std::string("waitpid: ") + std::strerror(errno);
      return run;
    }
    const bool late = std::chrono::steady_clock::now() >= deadline;
    const bool stop = cancel && cancel->load();
    if (late || stop) {
      run.timedOut = late && !stop;
      run.cancelled = stop;
      KillBounded(pid, run);
      if (run.exitCode == 127 && !run.timedOut) run.error = "the program " + argv.front() + " could not be started";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // What the program may have left running in its group goes with it.
  ::kill(-pid, SIGKILL);
  ReadEnd(status, run);
  if (run.exitCode == 127) run.error = "the program " + argv.front() + " could not be started";
  return run;
}

}  // namespace demo_server
