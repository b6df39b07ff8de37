#pragma once
// OrderedMap: a map that keeps its entries in the order their keys were first inserted. Setting
// an existing key keeps its position; a new key goes to the end; erasing closes the gap. Look-ups
// go through a hash index. The price lists read from JSON and the nomenclature lines of a router
// use it, so that rows are scanned and lines leave in the order they were recorded.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& e : entries) (*this)[e.first] = e.second;
  }

  // The value of `key`, added default-made at the end when missing.
  Value& operator[](const Key& key) {
    auto found = index_.find(key);
    if (found != index_.end()) return entries_[found->second].second;
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, Value()).second;
  }
  // Sets the value: an existing key keeps its position, a new one is appended.
  void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }
  // Throws std::out_of_range when missing.
  Value& at(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("no such key");
    return entries_[found->second].second;
  }
  const Value& at(const Key& key) const {
    auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("no such key");
    return entries_[found->second].second;
  }
  iterator find(const Key& key) {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(found->second);
  }
  const_iterator find(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(found->second);
  }
  // The value of `key`, or null.
  Value* Find(const Key& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  const Value* Find(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  bool contains(const Key& key) const { return index_.contains(key); }
  // Removes `key` (nothing when missing); the entries after it move up one place.
  bool erase(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    const std::size_t at = found->second;
    index_.erase(found);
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
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The n-th entry in insertion order.
  const value_type& Entry(std::size_t n) const { return entries_.at(n); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<Key, std::size_t, Hash> index_;
};

}  // namespace DuduverudIzeriv
