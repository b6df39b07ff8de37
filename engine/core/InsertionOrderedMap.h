#pragma once
// InsertionOrderedMap<K, V>: a map that walks its entries in the order their keys were first
// added. Setting a known key keeps its place; a new key goes to the end; erasing keeps the order of
// the rest (and re-indexes them, linear in the entries behind it). Look-ups go through a hash
// index; entries live in a vector, so a walk is a plain loop. References to values stay valid until
// the next insertion or erase.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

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

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The n-th entry in insertion order.
  const value_type& Entry(std::size_t n) const { return entries_.at(n); }

  bool contains(const K& key) const { return index_.count(key) != 0; }
  // The entry of the key, or end().
  iterator find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const_iterator find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  // The value of the key, or null.
  V* Find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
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
  V& operator[](const K& key) {
    const auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, V{});
    return entries_[it->second].second;
  }
  // Replaces the value of a known key in its place; a new key goes to the end.
  V& insert_or_assign(const K& key, V value) { return (*this)[key] = std::move(value); }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool erase(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  void reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }

  bool operator==(const InsertionOrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace engine
