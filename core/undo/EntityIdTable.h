#pragma once
// EntityIdTable: the saveable entities by id, in one flat array (open addressing, linear probing,
// no tombstones: an erase shifts the entries after it back). A project of tens of thousands of
// entities registers and removes each once per open, so no entry is an allocation of its own.
// Not thread-safe: the entities are registered and removed on the main thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class EntityIdTable {
 public:
  // The entity of an id, or null when the id is not in the table (the empty id never is).
  // The pointer is good until the next insert or erase.
  const engine::Handle<engine::Object>* Find(const engine::Guid& id) const;
  bool Contains(const engine::Guid& id) const { return Find(id) != nullptr; }
  // False (and nothing changed) when the id is empty or already in the table.
  bool TryInsert(const engine::Guid& id, const engine::Handle<engine::Object>& entity);
  // False when the id is not in the table; otherwise the entity it held goes to `taken`.
  bool Erase(const engine::Guid& id, engine::Handle<engine::Object>& taken);

  std::size_t Size() const { return count_; }
  // Room for `count` entries without growing.
  void Reserve(std::size_t count);

 private:
  struct Entry {
    engine::Guid id;  // empty: a free slot
    engine::Handle<engine::Object> entity;
  };

  static std::uint64_t Hash(const engine::Guid& id);
  std::size_t Home(const engine::Guid& id) const { return static_cast<std::size_t>(Hash(id)) & mask_; }
  // The slot holding `id`, or the free slot where its probe ends.
  std::size_t Probe(const engine::Guid& id) const;
  void Rehash(std::size_t slots);

  std::vector<Entry> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace DuduverudIzeriv
