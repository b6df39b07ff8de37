#include "core/undo/EntityIdTable.h"

#include <bit>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace DuduverudIzeriv {

namespace {

constexpr std::size_t kFirstSlots = 64;

// Up to half full, so a probe ends after about two slots.
constexpr bool Crowded(std::size_t count, std::size_t slots) { return count * 2 > slots; }

// Two ids compared as two words (a byte-wise compare is a library call).
bool SameId(const engine::Guid& a, const engine::Guid& b) {
  std::uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a.bytes.data(), 8);
  std::memcpy(&a1, a.bytes.data() + 8, 8);
  std::memcpy(&b0, b.bytes.data(), 8);
  std::memcpy(&b1, b.bytes.data() + 8, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Handles and entries are moved bitwise (see Room): no member points into its own object.
static_assert(sizeof(engine::Handle<engine::Object>) == sizeof(engine::ObjectId) + sizeof(engine::Object*));
static_assert(std::is_trivially_copyable_v<engine::Guid>);

void MoveBitwise(void* to, const void* from, std::size_t size) { std::memcpy(to, from, size); }

}  // namespace

EntityIdTable::~EntityIdTable() { Clear(); }

std::uint32_t EntityIdTable::TagOf(const engine::Guid& id) {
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
  return static_cast<std::uint32_t>(h) | 1u;
}

std::size_t EntityIdTable::Probe(const engine::Guid& id, std::uint32_t tag) const {
  std::size_t i = HomeOf(tag);
  while (tags_[i] != 0 && (tags_[i] != tag || !SameId(At(i).id, id))) i = (i + 1) & mask_;
  return i;
}

const engine::Handle<engine::Object>* EntityIdTable::Find(const engine::Guid& id) const {
  if (count_ == 0 || id.IsEmpty()) return nullptr;
  const std::size_t slot = Probe(id, TagOf(id));
  return tags_[slot] == 0 ? nullptr : &At(slot).entity;
}

std::optional<std::size_t> EntityIdTable::SlotForNew(const engine::Guid& id) {
  if (id.IsEmpty()) return std::nullopt;
  if (tags_.empty() || Crowded(count_ + 1, tags_.size())) {
    if (Find(id)) return std::nullopt;
    Rehash(tags_.empty() ? kFirstSlots : tags_.size() * 2);
  }
  const std::size_t slot = Probe(id, TagOf(id));
  if (tags_[slot] != 0) return std::nullopt;
  return slot;
}

bool EntityIdTable::TryInsert(const engine::Guid& id, const engine::Handle<engine::Object>& entity) {
  const std::optional<std::size_t> slot = SlotForNew(id);
  if (!slot) return false;
  ::new (rooms_[*slot].bytes) Entry{id, entity};
  tags_[*slot] = TagOf(id);
  ++count_;
  return true;
}

bool EntityIdTable::TryInsert(const engine::Guid& id, engine::Object* entity) {
  const std::optional<std::size_t> slot = SlotForNew(id);
  if (!slot) return false;
  ::new (rooms_[*slot].bytes) Entry{id, engine::Handle<engine::Object>(entity)};
  tags_[*slot] = TagOf(id);
  ++count_;
  return true;
}

bool EntityIdTable::Erase(const engine::Guid& id, engine::Handle<engine::Object>& taken) {
  if (count_ == 0 || id.IsEmpty()) return false;
  std::size_t hole = Probe(id, TagOf(id));
  if (tags_[hole] == 0) return false;
  // The entry's handle, with its count, goes to `taken`; the room is then raw again.
  taken.Reset();
  MoveBitwise(static_cast<void*>(&taken), &At(hole).entity, sizeof(taken));
  // Entries after the hole whose probe passes through it move back into it, so every probe still
  // ends at its entry or at a free slot.
  for (std::size_t next = (hole + 1) & mask_; tags_[next] != 0; next = (next + 1) & mask_) {
    const std::size_t home = HomeOf(tags_[next]);
    // The entry stays when its home lies cyclically in (hole, next].
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (stays) continue;
    MoveBitwise(rooms_[hole].bytes, rooms_[next].bytes, sizeof(Entry));
    tags_[hole] = tags_[next];
    hole = next;
  }
  tags_[hole] = 0;
  --count_;
  return true;
}

void EntityIdTable::Prefetch(const engine::Guid& id) const {
  if (tags_.empty()) return;
  const std::size_t slot = HomeOf(TagOf(id));
  __builtin_prefetch(&tags_[slot]);
  __builtin_prefetch(rooms_[slot].bytes);
}

void EntityIdTable::Reserve(std::size_t count) {
  std::size_t slots = tags_.empty() ? kFirstSlots : tags_.size();
  while (Crowded(count, slots)) slots *= 2;
  if (slots != tags_.size()) Rehash(slots);
}

void EntityIdTable::Rehash(std::size_t slots) {
  std::vector<std::uint32_t> oldTags = std::exchange(tags_, std::vector<std::uint32_t>(slots, 0));
  std::unique_ptr<Room[]> oldRooms = std::exchange(rooms_, std::make_unique<Room[]>(slots));
  mask_ = slots - 1;
  for (std::size_t i = 0; i < oldTags.size(); ++i) {
    if (oldTags[i] == 0) continue;
    Entry& from = *std::launder(reinterpret_cast<Entry*>(oldRooms[i].bytes));
    const std::size_t slot = Probe(from.id, oldTags[i]);
    MoveBitwise(rooms_[slot].bytes, oldRooms[i].bytes, sizeof(Entry));
    tags_[slot] = oldTags[i];
  }
}

void EntityIdTable::Clear() {
  for (std::size_t i = 0; i < tags_.size(); ++i)
    if (tags_[i] != 0) At(i).~Entry();
  tags_.clear();
  rooms_.reset();
  count_ = 0;
}

}  // namespace DuduverudIzeriv
