#pragma once
// TaskScheduler: the world's running tasks, resumed by the frame loop in start order.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {

class Component;

namespace detail {

struct TaskEntry {
  std::uint64_t id = 0;
  Handle<Component> host;
  Task::Handle root;
  std::coroutine_handle<> leaf;  // the innermost coroutine that waits
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::function<bool()> condition;
  std::uint64_t otherTask = 0;
  std::int64_t waitFrame = 0;
  std::uint64_t endOfFramePass = 0;
  bool running = false;
  bool stopRequested = false;
};

}  // namespace detail

class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();

  // Starts the task on `host` and runs it up to its first wait.
  TaskHandle Start(Component& host, Task task);
  void Stop(std::uint64_t id);
  void StopHostedBy(const Component& host);
  void StopAll();
  bool IsRunning(std::uint64_t id) const;
  std::size_t Count() const { return entries_.size(); }

  // The "resumed tasks" phase.
  void ResumeFrame(std::int64_t frame, double gameTime, double unscaledTime);
  // The end-of-frame phase.
  void ResumeEndOfFrame();

  // Internal: awaitables record their wait here.
  void SetWait(detail::TaskEntry& entry, std::coroutine_handle<> leaf, detail::WaitKind kind, double seconds,
               std::function<bool()> condition, std::uint64_t otherTask);

 private:
  void Resume(detail::TaskEntry& entry, std::coroutine_handle<> what);
  void Finish(std::uint64_t id);
  bool Ready(const detail::TaskEntry& e, std::int64_t frame, double gameTime, double unscaledTime) const;

  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::unique_ptr<detail::TaskEntry>> entries_;
  std::unordered_multimap<ObjectId, std::uint64_t> byHost_;
  std::uint64_t endOfFramePass_ = 0;
  std::int64_t currentFrame_ = 0;
  double gameTime_ = 0, unscaledTime_ = 0;
};

}  // namespace engine
