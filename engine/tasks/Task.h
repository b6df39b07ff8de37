#pragma once
// Frame-driven tasks as C++20 coroutines.
//
//   engine::Task Blink(Handle<SceneObject> lamp) {
//     while (true) {
//       co_await engine::WaitForSeconds(0.5f);
//       if (!lamp.Exists()) co_return;   // check handles again after every wait
//       lamp->SetActive(!lamp->ActiveSelf());
//     }
//   }
//   TaskHandle h = component.StartTask(Blink(lamp));
//
// A task runs at once up to its first wait, then resumes in the "resumed tasks" phase of the frame
// (end-of-frame waits after rendering). `co_await OtherTask()` runs a nested task to its end.
// Stopping a task destroys its coroutine frames, so local destructors run. An exception that
// escapes a task ends that task and is logged. Lambda coroutines must not capture: the captures
// die with the lambda; pass values as parameters instead.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Task;

namespace detail {

struct TaskEntry;

// The entry being resumed right now (awaitables attach their wait to it).
TaskEntry* CurrentTaskEntry();

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, UnscaledSeconds, Condition, TaskEnd };

void SetWait(TaskEntry* entry, std::coroutine_handle<> leaf, WaitKind kind, double until = 0,
             std::function<bool()> condition = {}, std::uint64_t otherTask = 0);

struct TaskPromise {
  std::coroutine_handle<> continuation;  // the awaiting parent task, if nested
  std::exception_ptr error;

  Task get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept {
      if (auto c = h.promise().continuation) return c;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace detail

// The coroutine type. Owns its frame; move-only.
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return handle_ && handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a task runs it as a nested task; its exception is rethrown in the awaiting one.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

inline Task detail::TaskPromise::get_return_object() { return Task(Task::Handle::from_promise(*this)); }

// A started task. Empty when the start failed.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::uint64_t id) : id_(id) {}
  bool IsNull() const { return id_ == 0; }
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // Stops the task (destructors run); a no-op when it has ended.
  void Stop() const;
  std::uint64_t Id() const { return id_; }
  bool operator==(const TaskHandle&) const = default;

  // Waits until this task has ended.
  struct Awaiter {
    std::uint64_t id;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{id_}; }

 private:
  std::uint64_t id_ = 0;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
// Resumes at the end of this frame, after rendering.
detail::WaitAwaiter EndOfFrame();
// Resumes once `seconds` of game time have passed (scaled by the time scale).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once `seconds` of unscaled time have passed.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Checks the condition once per frame from the next frame on; resumes when it holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace engine
