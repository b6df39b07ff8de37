#pragma once
// InsertionOrderedMap<K, V>: a map that walks its entries in the order their keys were first
// added. Setting a known key keeps its place; a new key goes to the end; erasing keeps the order of
// the rest (and re-indexes them, linear in the entries). Look-ups go through a hash index of the
// entries' positions (open addressing, each entry's hash kept), so a key is stored once, in its
// entry; entries live in a vector, so a walk is a plain loop. A map of up to four entries is
// searched by comparing its keys in order instead, and one that never held more has no hash index
// at all (no hash made, nothing allocated beside its entries). References to values stay valid
// until the next insertion or erase.
//
// Stamp() changes with every call that may change the map: each non-const member (which hands out
// a way to change a value, or changes the map) touches it, and a copied, assigned or moved map
// draws a new one (engine::ChangeStamp), so that what was derived from the map is known to hold
// while the stamp is the one it was derived under.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/ChangeStamp.h"

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  InsertionOrderedMap() = default;
  InsertionOrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& e : entries) (*this)[e.first] = e.second;
  }

  iterator begin() {
    stamp_.Touch();
    return entries_.begin();
  }
  iterator end() {
    stamp_.Touch();
    return entries_.end();
  }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The n-th entry in insertion order.
  const value_type& Entry(std::size_t n) const { return entries_.at(n); }

  bool contains(const K& key) const { return Locate(key) != kNone; }
  // The entry of the key, or end().
  iterator find(const K& key) {
    stamp_.Touch();
    const std::size_t at = Locate(key);
    return at == kNone ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(at);
  }
  const_iterator find(const K& key) const {
    const std::size_t at = Locate(key);
    return at == kNone ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(at);
  }
  // The value of the key, or null.
  V* Find(const K& key) {
    stamp_.Touch();
    const std::size_t at = Locate(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  const V* Find(const K& key) const {
    const std::size_t at = Locate(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  // Throws std::out_of_range when the key is missing.
  V& at(const K& key) {
    if (V* value = Find(key)) return *value;
    throw std::out_of_range("no such key");
  }
  const V& at(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("no such key");
  }
  // The value of the key, a default one appended at the end when the key is new.
  V& operator[](const K& key) { return Get(key, slots_.empty() ? 0 : hash_(key)); }
  // The hash the map makes of a key, for the look-ups below that take it made beforehand: a key
  // looked up again and again is hashed once.
  std::size_t HashOf(const K& key) const { return hash_(key); }
  // Find and operator[] of a key whose hash is `hash` (HashOf).
  V* FindHashed(const K& key, std::size_t hash) {
    stamp_.Touch();
    const std::size_t at = slots_.empty() ? Locate(key) : Locate(key, hash);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  V& GetHashed(const K& key, std::size_t hash) { return Get(key, hash); }
  // GetHashed that also tells whether the key was new: a find-or-add in one search.
  std::pair<V*, bool> TryEmplaceHashed(const K& key, std::size_t hash) {
    const std::size_t before = entries_.size();
    const std::size_t at = GetPosition(key, hash);
    return {&entries_[at].second, entries_.size() != before};
  }
  // The position in the order of the key's entry (operator[]'s: a default one appended at the end
  // when the key is new), and the value at a position: a key written again and again is looked up
  // once and then reached by its position, which holds until an erase.
  std::size_t PositionOf(const K& key) { return GetPosition(key, slots_.empty() ? 0 : hash_(key)); }
  // The same, the key moved into the new entry when it is new (and left as it is when found).
  std::size_t PositionOf(K&& key) { return GetPosition(std::move(key), slots_.empty() ? 0 : hash_(key)); }
  V& ValueAt(std::size_t n) {
    stamp_.Touch();
    return entries_.at(n).second;
  }
  // Replaces the value of a known key in its place; a new key goes to the end.
  V& insert_or_assign(const K& key, V value) { return (*this)[key] = std::move(value); }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool erase(const K& key) {
    stamp_.Touch();
    const std::size_t at = Locate(key);
    if (at == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    if (slots_.empty()) return true;
    hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(at));
    Rebuild(entries_.size());
    return true;
  }
  // The entries in their order, moved out; the map is left empty (as clear()). For keys whose
  // storage another map is to take over.
  std::vector<value_type> TakeEntries() {
    stamp_.Touch();
    std::vector<value_type> out = std::move(entries_);
    clear();
    return out;
  }
  void clear() {
    stamp_.Touch();
    // A map cleared to be filled again (a router's lines, priced anew) is indexed once at the
    // size it had, rather than rebuilt at every doubling on the way there.
    refillSize_ = std::max(refillSize_, entries_.size());
    entries_.clear();
    hashes_.clear();
    slots_.clear();
  }
  void reserve(std::size_t n) {
    stamp_.Touch();
    entries_.reserve(n);
    if (slots_.empty() && n <= kScanAtMost) return;
    if (slots_.empty()) Index();
    hashes_.reserve(n);
    if ((n + 1) * 4 > slots_.size() * 3) Rebuild(n);
  }

  bool operator==(const InsertionOrderedMap& other) const { return entries_ == other.entries_; }
  // Changed by every change (see above); never the same for two maps.
  std::uint64_t Stamp() const { return stamp_.Value(); }

 private:
  // operator[] with the key's hash (read only once the map is indexed).
  V& Get(const K& key, std::size_t hash) { return entries_[GetPosition(key, hash)].second; }
  // The position of the key's entry, appended when the key is new (copied, or moved from an
  // rvalue).
  template <class Key>
  std::size_t GetPosition(Key&& key, std::size_t hash) {
    stamp_.Touch();
    if (slots_.empty()) {
      // Not indexed: at most kScanAtMost entries, compared in order.
      if (const std::size_t at = Locate(key); at != kNone) return at;
      entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)), std::forward_as_tuple());
      if (entries_.size() > kScanAtMost) Index();
      return entries_.size() - 1;
    }
    if (const std::size_t at = Locate(key, hash); at != kNone) return at;
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)), std::forward_as_tuple());
    hashes_.push_back(hash);
    if ((entries_.size() + 1) * 4 > slots_.size() * 3)
      Rebuild(entries_.size());
    else
      Place(entries_.size() - 1);
    return entries_.size() - 1;
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // A map of a few entries compares the keys in order: no hash is made and only the entries are
  // read.
  static constexpr std::size_t kScanAtMost = 4;
  std::size_t Locate(const K& key) const {
    if (entries_.size() <= kScanAtMost) {
      for (std::size_t at = 0; at < entries_.size(); ++at)
        if (entries_[at].first == key) return at;
      return kNone;
    }
    return Locate(key, hash_(key));
  }
  // The position of the key's entry, or kNone.
  std::size_t Locate(const K& key, std::size_t hash) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::size_t slot = slots_[i];
      if (slot == 0) return kNone;
      if (hashes_[slot - 1] == hash && entries_[slot - 1].first == key) return slot - 1;
    }
  }
  // Puts the entry at `at` into the first free slot of its probe.
  void Place(std::size_t at) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hashes_[at] & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = at + 1;
  }
  // The hash index of the entries there are, made when a map first outgrows kScanAtMost.
  void Index() {
    hashes_.clear();
    hashes_.reserve(entries_.size());
    for (const value_type& e : entries_) hashes_.push_back(hash_(e.first));
    Rebuild(std::max(entries_.size(), refillSize_));
  }
  // A new index with room for `n` entries at most three quarters full, every entry placed again.
  void Rebuild(std::size_t n) {
    std::size_t size = 8;
    while ((n + 1) * 4 > size * 3) size *= 2;
    slots_.assign(size, 0);
    for (std::size_t at = 0; at < entries_.size(); ++at) Place(at);
  }

  std::vector<value_type> entries_;
  // Both empty while the map has never held more than kScanAtMost entries.
  std::vector<std::size_t> hashes_;  // each entry's hash, by position
  std::vector<std::size_t> slots_;   // a position + 1, or 0 for a free slot; a power of two long
  Hash hash_;
  ChangeStamp stamp_;
  std::size_t refillSize_ = 0;  // the most entries the map held before a clear()
};

}  // namespace engine
