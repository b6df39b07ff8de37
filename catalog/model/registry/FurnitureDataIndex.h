#pragma once
// Flat indexes the registry's merges keep between files: names held by the entries of a list, and
// positions by address. Each is one array probed in place (no allocation per entry), so a merge
// pays for what the file adds, not for copies of every name.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace DuduverudIzeriv::detail {

inline std::size_t IndexCapacity(std::size_t entries) {
  std::size_t capacity = 16;
  while (capacity < entries * 2) capacity *= 2;  // at most half full
  return capacity;
}

// The names held by the entries of a list: each name's hash and its entry's position, not the
// text. A look-up compares the name of the entry at that position as it is now, through
// `nameAt(position)`, which answers null for a position past the list's end; so an entry renamed
// or a list changed behind the index is missed, never read out of bounds.
class NamePositions {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  void Clear() {
    slots_.clear();
    size_ = 0;
  }
  std::size_t Size() const { return size_; }
  void Reserve(std::size_t entries) {
    if (IndexCapacity(entries) > slots_.size()) Rehash(IndexCapacity(entries));
  }

  // The position of the first entry added under `name`, or npos.
  template <class NameAt>
  std::size_t Find(std::string_view name, const NameAt& nameAt) const {
    if (slots_.empty()) return npos;
    const std::uint64_t hash = Hash(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && Named(slot.position - 1, name, nameAt)) return slot.position - 1;
    }
  }

  // Adds `position` under `name` unless an entry of that name is there; the position kept.
  template <class NameAt>
  std::size_t Insert(std::string_view name, std::size_t position, const NameAt& nameAt) {
    return Insert(Hash(name), name, position, nameAt);
  }
  // The same with the name's Hash taken before (a run of inserts hashes its names in one pass).
  template <class NameAt>
  std::size_t Insert(std::uint64_t hash, std::string_view name, std::size_t position, const NameAt& nameAt) {
    if ((size_ + 1) * 2 > slots_.size()) Rehash(IndexCapacity(size_ + 1));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.position == 0) {
        slot = {hash, position + 1};
        ++size_;
        return position;
      }
      if (slot.hash == hash && Named(slot.position - 1, name, nameAt)) return slot.position - 1;
    }
  }

  static std::uint64_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }
  // Asks the cache for the slot a name of this hash is looked for first (no effect on the index).
  void Prefetch(std::uint64_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)], 1);
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t position = 0;  // plus one; 0: empty
  };

  template <class NameAt>
  static bool Named(std::size_t position, std::string_view name, const NameAt& nameAt) {
    const std::string* held = nameAt(position);
    return held && *held == name;
  }

  void Rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (const Slot& slot : old) {
      if (slot.position == 0) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].position != 0) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

// Positions by address; the addresses are only compared.
class PositionsByAddress {
 public:
  void Clear() {
    slots_.clear();
    size_ = 0;
  }
  std::size_t Size() const { return size_; }
  void Reserve(std::size_t entries) {
    if (IndexCapacity(entries) > slots_.size()) Rehash(IndexCapacity(entries));
  }

  // The position of `key`, or null.
  const std::size_t* Find(const void* key) const {
    if (slots_.empty() || !key) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (!slot.key) return nullptr;
      if (slot.key == key) return &slot.position;
    }
  }

  // Asks the cache for the slot `key` is looked for first (no effect on the index).
  void Prefetch(const void* key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Hash(key) & (slots_.size() - 1)], 1);
  }

  // Adds `key` at `position`; false, and nothing changed, when it is there already.
  bool Insert(const void* key, std::size_t position) {
    if (!key) return false;
    if ((size_ + 1) * 2 > slots_.size()) Rehash(IndexCapacity(size_ + 1));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (!slot.key) {
        slot = {key, position};
        ++size_;
        return true;
      }
      if (slot.key == key) return false;
    }
  }

 private:
  struct Slot {
    const void* key = nullptr;
    std::size_t position = 0;
  };

  static std::size_t Hash(const void* key) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 16);
  }

  void Rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (const Slot& slot : old) {
      if (!slot.key) continue;
      std::size_t i = Hash(slot.key) & mask;
      while (slots_[i].key) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace DuduverudIzeriv::detail
