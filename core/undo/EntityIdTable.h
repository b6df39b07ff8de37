#pragma once
// EntityIdTable: the saveable entities by id, in flat arrays (open addressing, linear probing, no
// tombstones: an erase shifts the entries after it back). A project of tens of thousands of
// entities registers and removes each once per open, so no entry is an allocation of its own, and
// a probe reads a small array of hash tags (an entry only when its tag matches), which stays in
// the cache while the entries do not.
// Not thread-safe: the entities are registered and removed on the main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class EntityIdTable {
 public:
  EntityIdTable() = default;
  ~EntityIdTable();
  EntityIdTable(const EntityIdTable&) = delete;
  EntityIdTable& operator=(const EntityIdTable&) = delete;

  // The entity of an id, or null when the id is not in the table (the empty id never is).
  // The pointer is good until the next insert or erase.
  const engine::Handle<engine::Object>* Find(const engine::Guid& id) const;
  bool Contains(const engine::Guid& id) const { return Find(id) != nullptr; }
  // False (and nothing changed) when the id is empty or already in the table.
  bool TryInsert(const engine::Guid& id, const engine::Handle<engine::Object>& entity);
  // The same for a live object, its handle made in place (counted once).
  bool TryInsert(const engine::Guid& id, engine::Object* entity);
  // False when the id is not in the table; otherwise the entity it held goes to `taken`.
  bool Erase(const engine::Guid& id, engine::Handle<engine::Object>& taken);

  std::size_t Size() const { return count_; }
  // Asks for the memory a later insert or erase of `id` reads first (its home slot's tag and
  // entry), so that it is there by then; changes nothing.
  void Prefetch(const engine::Guid& id) const;
  // Room for `count` entries without growing.
  void Reserve(std::size_t count);

 private:
  struct Entry {
    engine::Guid id;
    engine::Handle<engine::Object> entity;
  };
  // Raw room for one entry; an entry lives in it while its slot's tag is not 0. An entry moves
  // between rooms (and its handle out to an erase's caller) bitwise: a handle is an id and a
  // pointer, and so moved it keeps the one count it holds instead of counting a copy and
  // uncounting the original.
  struct Room {
    alignas(Entry) unsigned char bytes[sizeof(Entry)];
  };

  // Never 0 (the lowest bit is set); the bits above it give the home slot.
  static std::uint32_t TagOf(const engine::Guid& id);
  std::size_t HomeOf(std::uint32_t tag) const { return (tag >> 1) & mask_; }
  Entry& At(std::size_t slot) const { return *std::launder(reinterpret_cast<Entry*>(rooms_[slot].bytes)); }
  // The slot holding `id`, or the free slot where its probe ends.
  std::size_t Probe(const engine::Guid& id, std::uint32_t tag) const;
  // The slot where a new entry for `id` goes (growing the table first when it is crowded), or
  // none when the id is empty or taken.
  std::optional<std::size_t> SlotForNew(const engine::Guid& id);
  void Rehash(std::size_t slots);
  void Clear();

  std::vector<std::uint32_t> tags_;  // per slot, 0 when free
  std::unique_ptr<Room[]> rooms_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace DuduverudIzeriv
