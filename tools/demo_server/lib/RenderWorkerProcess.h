#pragma once
// RenderWorkerProcess: the render service's warm worker, the application started once with
// `--render-worker` (see app/lib/RenderWorker.h) as a process of its own, bounded in memory
// (BoundedProcess), that draws order after order handed to it over its standard input and answers
// each on its standard output. Each order is bounded in time: past its deadline, or when the caller
// cancels, the worker is killed and the order is not answered; a worker that ends or is killed
// mid-order is seen as ended. One thread drives it.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/demo_server/lib/BoundedProcess.h"

namespace demo_server {

struct RenderWorkerAnswer {
  enum class Outcome { Answered, TimedOut, Cancelled, Ended };
  Outcome outcome = Outcome::Ended;
  // An answer's: the exit code of the order as a render-only run (0 drawn), why it failed, and
  // whether the worker takes more orders.
  int exitCode = -1;
  std::string reason;
  bool reusable = false;
  BoundedRun end;  // how a worker that ended (or was killed) ended
};

class RenderWorkerProcess {
 public:
  RenderWorkerProcess() = default;
  ~RenderWorkerProcess();
  RenderWorkerProcess(const RenderWorkerProcess&) = delete;
  RenderWorkerProcess& operator=(const RenderWorkerProcess&) = delete;

  // Starts the worker (`argv` ends with --render-worker); false with `error` when it cannot be.
  bool Start(const std::vector<std::string>& argv, const std::filesystem::path& log, std::size_t memoryBytes,
             std::string& error);
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // Hands over the order `id` with the render-only arguments `arguments` and waits until the
  // worker answers it, until `deadline`, or until `cancel` is set. A worker that did not answer
  // is no longer running afterwards.
  RenderWorkerAnswer Draw(const std::string& id, const std::vector<std::string>& arguments,
                          std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* cancel);

  // Ends the worker: its input is closed, it is given `grace` to end by itself, then killed.
  void Retire(std::chrono::milliseconds grace);
  // Kills the worker's group at once.
  void Kill();

 private:
  void Reap(RenderWorkerAnswer& answer);

  pid_t pid_ = -1;
  int channel_ = -1;
  std::string pending_;  // what the worker has written of a line not yet ended
};

}  // namespace demo_server
