#include "engine/core/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/SecretMask.h"

namespace engine {

namespace {

struct Entry {
  std::string message;
  std::string stack;
  LogType type;
};

// While the log batches, the unwritten texts are written once either sink's passes this size.
constexpr std::size_t kBatchBytes = 64 * 1024;

struct LogState {
  std::mutex mutex;  // guards the file, stderr, the unwritten texts and the pending queue
  int file = -1;     // the log file's descriptor, opened for appending; -1 without a file
  std::filesystem::path path;
  bool toStderr = true;
  bool quiet = false;
  // Info entries wait in the unwritten texts until a flush (the frame's end, a more important
  // entry, the size above, a sink changed, the program's exit or a fatal signal).
  bool batching = false;
  std::atomic<bool> anySink{true};  // stderr or the file is on; written under the mutex
  std::thread::id mainThread = std::this_thread::get_id();
  std::deque<Entry> pending;
  std::atomic<std::size_t> pendingCount{0};  // pending.size(), readable without the mutex
  bool dispatching = false;
  // The main thread's entry while it is delivered straight away; its buffers are kept.
  Entry current;
  // The entries' texts as stderr gets them and as the file gets them, not written yet: one entry,
  // made whole before its one write, or while the log batches all since the last flush. Their
  // storage is kept between writes. Changed under the mutex.
  std::string stderrText, fileText;
  // The file's timestamp text of the second `stampSecond`; made again when the second moves on.
  std::time_t stampSecond = -1;
  std::string stamp;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging works during exit
  return *state;
}

// The caller holds s.mutex.
const std::string& TimestampLocked(LogState& s) {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (t != s.stampSecond) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    s.stamp.assign(buf, n);
    s.stampSecond = t;
  }
  return s.stamp;
}

// Writes all of `size` bytes at `data` to descriptor `fd`; stops at an error other than an
// interrupted call. Safe in a signal handler.
void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Writes the unwritten texts, one write a sink. The caller holds s.mutex.
void FlushLocked(LogState& s) {
  if (!s.stderrText.empty()) {
    // stderr has no buffer of its own: one fwrite is one write, in order with the program's
    // other stderr output.
    std::fwrite(s.stderrText.data(), 1, s.stderrText.size(), stderr);
    s.stderrText.clear();
  }
  if (!s.fileText.empty()) {
    if (s.file >= 0) WriteAll(s.file, s.fileText.data(), s.fileText.size());
    s.fileText.clear();
  }
}

// The caller holds s.mutex.
void EmitLocked(LogState& s, const Entry& e) {
  const bool important = e.type != LogType::Log;
  const std::string_view kind = LogTypeName(e.type);
  if (s.toStderr && (!s.quiet || important)) {
    std::string& text = s.stderrText;
    text.append(1, '[').append(kind).append("] ").append(e.message).append(1, '\n');
    if (!e.stack.empty()) text.append(e.stack).append(1, '\n');
  }
  if (s.file >= 0) {
    std::string& text = s.fileText;
    text.append(TimestampLocked(s)).append(" [").append(kind).append("] ").append(e.message).append(1, '\n');
    if (!e.stack.empty()) text.append(e.stack).append(1, '\n');
  }
  // A warning or worse goes out at once, what waited before it first, in the same write.
  if (!s.batching || important || s.stderrText.size() >= kBatchBytes || s.fileText.size() >= kBatchBytes)
    FlushLocked(s);
}

void Emit(LogState& s, const Entry& e) {
  std::lock_guard lock(s.mutex);
  EmitLocked(s, e);
}

// The caller holds s.mutex.
void UpdateSinksLocked(LogState& s) { s.anySink.store(s.toStderr || s.file >= 0, std::memory_order_relaxed); }

// The fatal signals whose handler writes what the log has not written yet before the handler
// that was there before sees the signal.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gPreviousActions[std::size(kFatalSignals)];

void FlushOnFatalSignal(int signal, siginfo_t* info, void* context) {
  (void)context;
  LogState& s = State();
  // Not if the signal came while the log was busy: its texts may be half made.
  if (s.mutex.try_lock()) {
    WriteAll(STDERR_FILENO, s.stderrText.data(), s.stderrText.size());
    s.stderrText.clear();
    if (s.file >= 0) WriteAll(s.file, s.fileText.data(), s.fileText.size());
    s.fileText.clear();
    s.mutex.unlock();
  }
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    if (kFatalSignals[i] == signal) sigaction(signal, &gPreviousActions[i], nullptr);
  // A signal sent (abort's, kill's) is sent again to the handler before; after a fault the
  // faulting instruction runs again under it, so that it sees the fault as it was.
  if (!info || info->si_code <= 0) raise(signal);
}

// Once a run: the exit and the fatal signals write what waits.
void InstallBatchFlushes() {
  static const bool installed = [] {
    std::atexit([] { Log::Flush(); });
    struct sigaction action {};
    action.sa_sigaction = FlushOnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
      sigaction(kFatalSignals[i], &action, &gPreviousActions[i]);
    return true;
  }();
  (void)installed;
}

void Deliver(LogState& s, const Entry& e) {
  try {
    Log::OnMessage().Invoke(e.message, e.stack, e.type);
  } catch (const std::exception& ex) {
    Emit(s, {std::string("log handler failed: ") + ex.what(), {}, LogType::Exception});
  } catch (...) {
    Emit(s, {"log handler failed", {}, LogType::Exception});
  }
}

// Marks the main thread as delivering: what handlers log meanwhile waits in the queue.
struct Delivering {
  explicit Delivering(LogState& s) : s(s) { s.dispatching = true; }
  ~Delivering() { s.dispatching = false; }
  Delivering(const Delivering&) = delete;
  Delivering& operator=(const Delivering&) = delete;
  LogState& s;
};

void Dispatch(LogState& s) {
  // Handlers that log push to the queue; the outer call delivers them in order.
  if (s.dispatching) return;
  Delivering scope(s);
  while (s.pendingCount.load(std::memory_order_acquire) > 0) {
    Entry e;
    {
      std::lock_guard lock(s.mutex);
      if (s.pending.empty()) break;
      e = std::move(s.pending.front());
      s.pending.pop_front();
      s.pendingCount.store(s.pending.size(), std::memory_order_release);
    }
    Deliver(s, e);
  }
}

std::string Describe(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
  return "no exception";
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Warning: return "warning";
    case LogType::Log: return "info";
    case LogType::Exception: return "exception";
  }
  return "info";
}

Log::MessageEvent& Log::OnMessage() {
  static MessageEvent* event = new MessageEvent();
  return *event;
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Assert(std::string_view message) { Write(LogType::Assert, message); }
void Log::Exception(std::string_view message, std::string_view stack) { Write(LogType::Exception, message, stack); }

void Log::Exception(const std::exception_ptr& error, std::string_view context) {
  std::string stack;
  if (!context.empty()) stack = "at " + std::string(context);
  Write(LogType::Exception, Describe(error), stack);
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
  LogState& s = State();
  const bool main = std::this_thread::get_id() == s.mainThread;
  if (main && !s.dispatching && s.pendingCount.load(std::memory_order_acquire) == 0) {
    // Nothing waits before it: delivered now from buffers kept for it, the mutex taken only to
    // write to stderr or the file. Masked once here, so every sink and listener sees the same
    // safe text.
    Entry& e = s.current;
    SecretMask::ApplyTo(message, e.message);
    SecretMask::ApplyTo(stack, e.stack);
    e.type = type;
    if (s.anySink.load(std::memory_order_relaxed)) Emit(s, e);
    {
      Delivering scope(s);
      Deliver(s, e);
    }
    Dispatch(s);  // what the handlers logged meanwhile
    return;
  }
  Entry e{SecretMask::Apply(message), stack.empty() ? std::string() : SecretMask::Apply(stack), type};
  {
    std::lock_guard lock(s.mutex);
    EmitLocked(s, e);
    s.pending.push_back(std::move(e));
    s.pendingCount.store(s.pending.size(), std::memory_order_release);
  }
  if (main) Dispatch(s);
}

bool Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
  if (s.file >= 0) ::close(s.file);
  s.file = -1;
  s.path.clear();
  UpdateSinksLocked(s);
  if (path.empty()) return true;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  do {
    s.file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  } while (s.file < 0 && errno == EINTR);
  UpdateSinksLocked(s);
  if (s.file < 0) return false;
  s.path = path;
  return true;
}

std::filesystem::path Log::File() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.path;
}

void Log::SetStderr(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
  s.toStderr = enabled;
  UpdateSinksLocked(s);
}

void Log::SetStderrQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
  s.quiet = quiet;
}

void Log::SetBatching(bool enabled) {
  if (enabled) InstallBatchFlushes();
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
  s.batching = enabled;
}

bool Log::Batching() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.batching;
}

void Log::Flush() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
}

void Log::DeliverPending() {
  LogState& s = State();
  if (std::this_thread::get_id() == s.mainThread) Dispatch(s);
}

namespace detail {

void ReportHandlerException(std::exception_ptr error, std::string_view context) { Log::Exception(error, context); }

std::uint64_t NextDelegateId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

}  // namespace engine
