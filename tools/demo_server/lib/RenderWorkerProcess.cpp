/*
 * Runs one worker process and talks to it over a socket: an order goes out as a line of JSON, and
 * the answer comes back as a prefixed line among other output. Start must succeed before Draw, and
 * one order is drawn at a time. When the worker ends or is killed, the channel and the process id
 * both go back to -1, which makes Kill and Retire harmless to repeat and lets Draw return at once.
 */
#include "tools/demo_server/lib/RenderWorkerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include <nlohmann/json.hpp>

namespace demo_server {

namespace {

// The prefix of the worker's answer lines (the application's RenderWorker writes them).
constexpr std::string_view kAnswerPrefix = "render-worker: ";

}  // namespace

RenderWorkerProcess::~RenderWorkerProcess() { Kill(); }

bool RenderWorkerProcess::Start(const std::vector<std::string>& argv, const std::filesystem::path& log,
                                std::size_t memoryBytes, std::string& error) {
  Kill();
  // Output left over from a former worker must not run into the new one's first line.
  pending_.clear();
  pid_ = StartBounded(argv, log, memoryBytes, &channel_, error);
  return pid_ > 0;
}

void RenderWorkerProcess::Kill() {
  if (channel_ >= 0) ::close(channel_);
  channel_ = -1;
  if (pid_ > 0) {
    BoundedRun run;
    KillBounded(pid_, run);
  }
  pid_ = -1;
}

void RenderWorkerProcess::Retire(std::chrono::milliseconds grace) {
  // Closing the channel first is what asks the worker to leave: its next read finds the end of
  // input. The loop below then looks for its end every 20 ms, and a grace of 0 skips straight to
  // Kill.
  if (channel_ >= 0) ::close(channel_);
  channel_ = -1;
  if (pid_ <= 0) return;
  const auto until = std::chrono::steady_clock::now() + grace;
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    // A result of 0 means it still runs. An error other than EINTR means there is no child left to
    // wait for.
    if (done == pid_ || (done < 0 && errno != EINTR)) {
      // What it may have left running in its group goes with it.
      ::kill(-pid_, SIGKILL);
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Kill();
}

void RenderWorkerProcess::Reap(RenderWorkerAnswer& answer) {
  // Its output has ended: it is ending, or has ended; past a moment it is killed.
  if (channel_ >= 0) ::close(channel_);
  channel_ = -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      ::kill(-pid_, SIGKILL);
      ReadEnd(status, answer.end);
      break;
    }
    // Bounds the wait to two seconds, so a worker that closed its output but hangs cannot hold up
    // the caller.
    if ((done < 0 && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
      KillBounded(pid_, answer.end);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
}

RenderWorkerAnswer RenderWorkerProcess::Draw(const std::string& id, const std::vector<std::string>& arguments,
                                             std::chrono::steady_clock::time_point deadline,
                                             const std::atomic<bool>* cancel) {
  RenderWorkerAnswer answer;
  answer.end.started = pid_ > 0;
  if (pid_ <= 0) return answer;
  // dump() escapes line breaks inside strings, so the newline added here is the only one and ends
  // the order.
  const std::string line = nlohmann::json{{"id", id}, {"arguments", arguments}}.dump() + "\n";
  // A socket, not a pipe: a worker that has gone raises no SIGPIPE in the server.
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t n = ::send(channel_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Reap(answer);
      return answer;
    }
    // send may take only part of the line; the loop goes on from the first byte not yet sent.
    sent += static_cast<std::size_t>(n);
  }
  char buffer[4096];
  for (;;) {
    // Every whole line so far: the answer to this order, or output that is no answer.
    for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
      const std::string text = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (text.compare(0, kAnswerPrefix.size(), kAnswerPrefix) != 0) continue;
      // With exceptions turned off, broken JSON gives a discarded value, which is no object and is
      // passed over by the next test.
      const nlohmann::json reply = nlohmann::json::parse(text.substr(kAnswerPrefix.size()), nullptr, false);
      // An answer bearing another order's id is dropped, so it cannot be taken for this one.
      if (!reply.is_object() || reply.value("id", "") != id) continue;
      answer.outcome = RenderWorkerAnswer::Outcome::Answered;
      // Missing fields count against the worker: without "exitCode" the answer is -1, a failure,
      // and without "reusable" the worker is not kept.
      answer.exitCode = reply.value("exitCode", -1);
      answer.reason = reply.value("reason", "");
      answer.reusable = reply.value("reusable", false);
      return answer;
    }
    // Checked after the buffered lines, so an answer already received still counts when the
    // deadline has just passed.
    const bool late = std::chrono::steady_clock::now() >= deadline;
    const bool stop = cancel && cancel->load();
    if (late || stop) {
      // When both hold, the cancel wins over the timeout.
      answer.outcome = stop ? RenderWorkerAnswer::Outcome::Cancelled : RenderWorkerAnswer::Outcome::TimedOut;
      if (channel_ >= 0) ::close(channel_);
      channel_ = -1;
      KillBounded(pid_, answer.end);
      pid_ = -1;
      return answer;
    }
    pollfd ready{channel_, POLLIN, 0};
    // Waits at most 20 ms at a time, which is how soon a cancel or the deadline is noticed while
    // the worker is silent.
    const int polled = ::poll(&ready, 1, 20);
    if (polled < 0 && errno != EINTR) {
      Reap(answer);
      return answer;
    }
    if (polled == 0) {
      // A worker that has ended while something it started holds its output open.
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ReadEnd(status, answer.end);
        if (channel_ >= 0) ::close(channel_);
        channel_ = -1;
        ::kill(-pid_, SIGKILL);
        pid_ = -1;
        return answer;
      }
      continue;
    }
    if (polled < 0) continue;
    const ssize_t n = ::recv(channel_, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      Reap(answer);
      return answer;
    }
    // A read may end in the middle of a line; the rest stays in pending_ until its newline
    // arrives.
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace demo_server
