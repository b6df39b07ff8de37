/*
 * Keeps started coroutine tasks in a map ordered by id and resumes each one when its recorded wait
 * is over. Start runs a task at once; an awaitable reached inside it finds the entry on top of the
 * resume stack and stores its wait there through SetWait. The frame loop then calls ResumeFrame
 * for most waits and ResumeEndOfFrame for end-of-frame ones, and both go through Resume. A task
 * that is running can only be flagged for stopping; Finish removes the entry and destroys its
 * coroutine frames once it has suspended.
 */
#include "engine/tasks/TaskScheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {
namespace {
// The entries being resumed, innermost last (a task may start another one).
std::vector<TaskEntry*>& ResumeStack() {
  static std::vector<TaskEntry*> stack;
  return stack;
}
}  // namespace

TaskEntry* CurrentTaskEntry() { return ResumeStack().empty() ? nullptr : ResumeStack().back(); }

void SetWait(TaskEntry* entry, std::coroutine_handle<> leaf, WaitKind kind, double until,
             std::function<bool()> condition, std::uint64_t otherTask) {
  World::Current().Tasks().SetWait(*entry, leaf, kind, until, std::move(condition), otherTask);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) const {
  TaskEntry* entry = CurrentTaskEntry();
  // An exception thrown while suspending surfaces in the awaiting coroutine at its co_await.
  if (!entry) throw std::logic_error("a task wait was awaited outside a started task");
  // `h` may be a nested coroutine while `entry` belongs to the started task, so the entry has to
  // remember which coroutine to resume.
  detail::SetWait(entry, h, kind, seconds, condition, 0);
}

}  // namespace detail

using detail::TaskEntry;
using detail::WaitKind;

detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Zero or negative seconds still wait for the next frame, because Ready also requires a later
// frame number.
detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::GameSeconds, seconds, {}}; }
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::UnscaledSeconds, seconds, {}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, std::move(condition)};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }};
}

bool TaskHandle::IsRunning() const {
  World* w = World::CurrentOrNull();
  return id_ != 0 && w && w->Tasks().IsRunning(id_);
}

void TaskHandle::Stop() const {
  if (World* w = World::CurrentOrNull(); w && id_ != 0) w->Tasks().Stop(id_);
}

bool TaskHandle::Awaiter::await_ready() const { return !TaskHandle(id).IsRunning(); }

void TaskHandle::Awaiter::await_suspend(std::coroutine_handle<> h) const {
  TaskEntry* entry = detail::CurrentTaskEntry();
  if (!entry) throw std::logic_error("a task was awaited outside a started task");
  detail::SetWait(entry, h, WaitKind::TaskEnd, 0, {}, id);
}

TaskScheduler::TaskScheduler() = default;
TaskScheduler::~TaskScheduler() { StopAll(); }

// An invalid task gives an empty handle. A task that ends before its first wait gives a handle
// with an id that is no longer running.
TaskHandle TaskScheduler::Start(Component& host, Task task) {
  if (!task.Valid()) return {};
  auto entry = std::make_unique<TaskEntry>();
  entry->id = nextId_++;
  entry->host = &host;
  entry->root = task.Release();
  entry->leaf = entry->root;
  // Copied now because Resume may finish the task and free the entry.
  const std::uint64_t id = entry->id;
  byHost_.emplace(host.GetId(), id);
  TaskEntry& ref = *entry;
  // Both maps must hold the task before it first runs, since its body may already stop itself or
  // its host's tasks.
  entries_.emplace(id, std::move(entry));
  Resume(ref, ref.leaf);
  return TaskHandle(id);
}

void TaskScheduler::SetWait(TaskEntry& entry, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                            std::function<bool()> condition, std::uint64_t otherTask) {
  entry.leaf = leaf;
  entry.kind = kind;
  entry.condition = std::move(condition);
  entry.otherTask = otherTask;
  // Frame and pass are stamped so that a wait is measured from where it began. Seconds become a
  // deadline on the matching clock: 0.5 s awaited at time 10 gives `until` 10.5.
  entry.waitFrame = World::Current().GetTimeState().frameCount;
  entry.endOfFramePass = endOfFramePass_;
  const TimeState& t = World::Current().GetTimeState();
  if (kind == WaitKind::GameSeconds) entry.until = t.time + seconds;
  if (kind == WaitKind::UnscaledSeconds) entry.until = t.unscaledTime + seconds;
}

void TaskScheduler::Resume(TaskEntry& entry, std::coroutine_handle<> what) {
  const std::uint64_t id = entry.id;
  // Cleared first, so only a wait recorded during this resume can wake the task again.
  entry.kind = WaitKind::None;
  entry.running = true;
  detail::ResumeStack().push_back(&entry);
  what.resume();
  detail::ResumeStack().pop_back();
  entry.running = false;
  if (entry.root.done()) {
    // Checking the root is enough: a nested task's exception is rethrown in its parent, and
    // reaches the root promise if nobody catches it.
    if (auto error = entry.root.promise().error) {
      std::string context = "Task";
      if (Component* host = entry.host.Get()) context += " on " + host->GetTypeName();
      Log::Exception(error, context);
    }
    Finish(id);
  } else if (entry.stopRequested) {
    Finish(id);
  }
}

void TaskScheduler::Finish(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  // The entry leaves both maps before its frame is destroyed, so destructors of task locals that
  // call back into the scheduler no longer find this id.
  std::unique_ptr<TaskEntry> entry = std::move(it->second);
  entries_.erase(it);
  auto range = byHost_.equal_range(entry->host.Id());
  for (auto h = range.first; h != range.second; ++h) {
    if (h->second == id) {
      byHost_.erase(h);
      break;
    }
  }
  // Destroying the root frame destroys nested frames too, running their destructors.
  if (entry->root) entry->root.destroy();
}

void TaskScheduler::Stop(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second->running) {
    it->second->stopRequested = true;  // destroyed once it suspends
    return;
  }
  Finish(id);
}

void TaskScheduler::StopHostedBy(const Component& host) {
  // Ids are copied first because Stop can erase from the map being walked.
  std::vector<std::uint64_t> ids;
  auto range = byHost_.equal_range(host.GetId());
  for (auto h = range.first; h != range.second; ++h) ids.push_back(h->second);
  for (std::uint64_t id : ids) Stop(id);
}

void TaskScheduler::StopAll() {
  std::vector<std::uint64_t> ids;
  for (auto& [id, e] : entries_) ids.push_back(id);
  for (std::uint64_t id : ids) Stop(id);
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
  auto it = entries_.find(id);
  // A task flagged to stop counts as ended already, even while its frame still exists.
  return it != entries_.end() && !it->second->stopRequested;
}

bool TaskScheduler::Ready(const TaskEntry& e, std::int64_t frame, double gameTime, double unscaledTime) const {
  if (e.running || e.stopRequested) return false;
  switch (e.kind) {
    case WaitKind::NextFrame: return e.waitFrame < frame;
    // The frame check keeps a task from resuming twice in one frame, however short its wait.
    case WaitKind::GameSeconds: return e.waitFrame < frame && gameTime >= e.until;
    case WaitKind::UnscaledSeconds: return e.waitFrame < frame && unscaledTime >= e.until;
    case WaitKind::Condition: return e.waitFrame < frame && (!e.condition || e.condition());
    // No frame check here: ids are visited in ascending order, so task 5 waiting for task 3 can go
    // on in the same pass in which 3 ends, while task 3 waiting for 5 goes on a frame later.
    case WaitKind::TaskEnd: return !IsRunning(e.otherTask);
    case WaitKind::None:
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void TaskScheduler::ResumeFrame(std::int64_t frame, double gameTime, double unscaledTime) {
  currentFrame_ = frame;
  gameTime_ = gameTime;
  unscaledTime_ = unscaledTime;
  // Resumed tasks may start or stop others, so the walk uses a snapshot of ids and looks each one
  // up again. Tasks started meanwhile have already run to their first wait.
  std::vector<std::uint64_t> ids;
  ids.reserve(entries_.size());
  for (auto& [id, e] : entries_) ids.push_back(id);
  for (std::uint64_t id : ids) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    TaskEntry& e = *it->second;
    bool ready = false;
    try {
      ready = Ready(e, frame, gameTime, unscaledTime);
    } catch (...) {
      Log::Exception(std::current_exception(), "Task wait condition");
      // A condition that throws ends its task without resuming it; the other tasks still get their
      // turn.
      Finish(id);
      continue;
    }
    if (ready) Resume(e, e.leaf);
  }
}

void TaskScheduler::ResumeEndOfFrame() {
  // A wait recorded after pass 4 carries 4 and is resumed in pass 5. A task that waits again
  // during pass 5 carries 5 and is resumed in pass 6.
  const std::uint64_t pass = ++endOfFramePass_;
  std::vector<std::uint64_t> ids;
  for (auto& [id, e] : entries_)
    if (e->kind == WaitKind::EndOfFrame && e->endOfFramePass < pass) ids.push_back(id);
  for (std::uint64_t id : ids) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    TaskEntry& e = *it->second;
    if (e.kind == WaitKind::EndOfFrame && !e.running && !e.stopRequested) Resume(e, e.leaf);
  }
}

}  // namespace engine
