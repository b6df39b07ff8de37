#include "core/undo/EntityIdTable.h"

#include <bit>
#include <cstring>
#include <utility>

namespace DuduverudIzeriv {

namespace {

constexpr std::size_t kFirstSlots = 64;

// Up to half full, so a probe ends after about two slots.
constexpr bool Crowded(std::size_t count, std::size_t slots) { return count * 2 > slots; }

}  // namespace

std::uint64_t EntityIdTable::Hash(const engine::Guid& id) {
  // Ids read from a project need not be random, so both halves are mixed (murmur's finaliser).
  std::uint64_t a = 0, b = 0;
  std::memcpy(&a, id.bytes.data(), 8);
  std::memcpy(&b, id.bytes.data() + 8, 8);
  std::uint64_t h = a ^ std::rotl(b, 29) ^ (b >> 7);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

std::size_t EntityIdTable::Probe(const engine::Guid& id) const {
  std::size_t i = Home(id);
  while (!slots_[i].id.IsEmpty() && slots_[i].id != id) i = (i + 1) & mask_;
  return i;
}

const engine::Handle<engine::Object>* EntityIdTable::Find(const engine::Guid& id) const {
  if (count_ == 0 || id.IsEmpty()) return nullptr;
  const Entry& e = slots_[Probe(id)];
  return e.id.IsEmpty() ? nullptr : &e.entity;
}

bool EntityIdTable::TryInsert(const engine::Guid& id, const engine::Handle<engine::Object>& entity) {
  if (id.IsEmpty()) return false;
  if (slots_.empty() || Crowded(count_ + 1, slots_.size())) {
    if (Find(id)) return false;
    Rehash(slots_.empty() ? kFirstSlots : slots_.size() * 2);
  }
  Entry& e = slots_[Probe(id)];
  if (!e.id.IsEmpty()) return false;
  e.id = id;
  e.entity = entity;
  ++count_;
  return true;
}

bool EntityIdTable::Erase(const engine::Guid& id, engine::Handle<engine::Object>& taken) {
  if (count_ == 0 || id.IsEmpty()) return false;
  std::size_t hole = Probe(id);
  if (slots_[hole].id.IsEmpty()) return false;
  taken = slots_[hole].entity;
  // Entries after the hole whose probe passes through it move back into it, so every probe still
  // ends at its entry or at a free slot.
  for (std::size_t next = (hole + 1) & mask_; !slots_[next].id.IsEmpty(); next = (next + 1) & mask_) {
    const std::size_t home = Home(slots_[next].id);
    // The entry stays when its home lies cyclically in (hole, next].
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (stays) continue;
    slots_[hole].id = slots_[next].id;
    slots_[hole].entity = slots_[next].entity;
    hole = next;
  }
  slots_[hole].id = engine::Guid::Empty();
  slots_[hole].entity.Reset();
  --count_;
  return true;
}

void EntityIdTable::Reserve(std::size_t count) {
  std::size_t slots = slots_.empty() ? kFirstSlots : slots_.size();
  while (Crowded(count, slots)) slots *= 2;
  if (slots != slots_.size()) Rehash(slots);
}

void EntityIdTable::Rehash(std::size_t slots) {
  std::vector<Entry> old = std::exchange(slots_, std::vector<Entry>(slots));
  mask_ = slots - 1;
  for (Entry& e : old) {
    if (e.id.IsEmpty()) continue;
    Entry& to = slots_[Probe(e.id)];
    to.id = e.id;
    to.entity = e.entity;
  }
}

}  // namespace DuduverudIzeriv
