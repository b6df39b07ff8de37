#pragma once
// RecordsReadAhead: reads the records of a list of wrappers on worker threads, ahead of the one
// thread that takes them in order. Reading a record touches nothing but the new record and its
// text, so a project's records read side by side while the caller destroys the old objects and
// builds the new ones. The caller gets each record, its problem logged and its exception rethrown,
// exactly as ToBoxObjectData() would give it, in the list's order.

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "scene/records/ObjectData.h"

namespace DuduverudIzeriv::Serialization {

class RecordsReadAhead {
 public:
  // Shorter lists are read by the caller alone: starting threads would cost more than it saves.
  static constexpr std::size_t kMinObjects = 64;
  static constexpr unsigned kMaxWorkers = 4;

  // The wrappers must outlive this object and stay unchanged.
  explicit RecordsReadAhead(std::span<const ObjectData> objects);
  // Waits for the records being read; those not taken are dropped.
  ~RecordsReadAhead();
  RecordsReadAhead(const RecordsReadAhead&) = delete;
  RecordsReadAhead& operator=(const RecordsReadAhead&) = delete;

  std::span<const ObjectData> Objects() const { return objects_; }
  std::size_t Workers() const { return workers_.size(); }

  // The record of Objects()[index], once; what reading it found wrong is logged now, and what it
  // threw is thrown now. The caller reads it itself when no worker has started on it.
  std::shared_ptr<BoxObjectData> Take(std::size_t index);
  // The record of Objects()[index] when a worker has finished it and it is not taken yet, else
  // null; it stays in place for Take. For the taking thread only, to fetch the memory of the
  // records it takes next while it still works on the one before.
  const BoxObjectData* Peek(std::size_t index) const;

 private:
  enum State : int { kWaiting, kReading, kRead, kTaken };
  struct Slot {
    std::atomic<int> state{kWaiting};
    std::shared_ptr<BoxObjectData> record;
    ObjectData::ReadProblem problem;
    std::exception_ptr failure;
  };

  void Work();
  // Reads the slot this thread claimed.
  void Read(std::size_t index);

  std::span<const ObjectData> objects_;
  std::unique_ptr<Slot[]> slots_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::thread> workers_;
};

}  // namespace DuduverudIzeriv::Serialization
