#include "scene/records/RecordsReadAhead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/core/JsonReadBudget.h"
#include "scene/records/BoxObjectData.h"

namespace DuduverudIzeriv::Serialization {

namespace {

// The cores this process may run on (a pinned process gets no more threads than its cores).
unsigned UsableCores() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}

}  // namespace

RecordsReadAhead::RecordsReadAhead(std::span<const ObjectData> objects)
    : objects_(objects), slots_(std::make_unique<Slot[]>(objects.size())) {
  // A budget bounds the reads of its own thread only, so a bounded read stays on this thread.
  if (objects_.size() < kMinObjects || engine::JsonReadBudget::Active()) return;
  const unsigned cores = UsableCores();
  const unsigned workers = std::min(kMaxWorkers, cores > 1 ? cores - 1 : 0u);
  workers_.reserve(workers);
  try {
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // No more threads: the ones started, or the caller alone, read the rest.
  }
}

RecordsReadAhead::~RecordsReadAhead() {
  stop_.store(true, std::memory_order_relaxed);
  for (std::thread& worker : workers_) worker.join();
}

void RecordsReadAhead::Work() {
  while (!stop_.load(std::memory_order_relaxed)) {
    const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
    if (index >= objects_.size()) return;
    int expected = kWaiting;
    if (slots_[index].state.compare_exchange_strong(expected, kReading, std::memory_order_acquire)) Read(index);
  }
}

void RecordsReadAhead::Read(std::size_t index) {
  Slot& slot = slots_[index];
  try {
    slot.record = objects_[index].ReadBoxObjectData(slot.problem);
  } catch (...) {
    slot.failure = std::current_exception();
  }
  slot.state.store(kRead, std::memory_order_release);
  slot.state.notify_all();
}

const BoxObjectData* RecordsReadAhead::Peek(std::size_t index) const {
  if (index >= objects_.size()) return nullptr;
  const Slot& slot = slots_[index];
  // Once read, only the taking thread touches the slot again.
  return slot.state.load(std::memory_order_acquire) == kRead ? slot.record.get() : nullptr;
}

std::shared_ptr<BoxObjectData> RecordsReadAhead::Take(std::size_t index) {
  if (index >= objects_.size()) return nullptr;
  Slot& slot = slots_[index];
  int state = kWaiting;
  if (slot.state.compare_exchange_strong(state, kReading, std::memory_order_acquire)) {
    Read(index);  // no worker has started on it
    state = kRead;
  }
  while (state == kReading) {
    slot.state.wait(kReading, std::memory_order_acquire);
    state = slot.state.load(std::memory_order_acquire);
  }
  if (state != kRead) return nullptr;  // taken before
  slot.state.store(kTaken, std::memory_order_relaxed);
  slot.problem.Log();
  if (slot.failure) std::rethrow_exception(std::exchange(slot.failure, nullptr));
  return std::move(slot.record);
}

}  // namespace DuduverudIzeriv::Serialization
