#pragma once
// PartsDictionary: key to text in insertion order, as the description dictionary that a placed
// piece hands to its price calculator and the parts names of an estimate line.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

class PartsDictionary {
 public:
  using value_type = std::pair<std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  PartsDictionary() = default;
  PartsDictionary(std::initializer_list<value_type> entries);

  // The value of `key`, added empty at the end when missing.
  std::string& operator[](const std::string& key);
  // Throws std::out_of_range when missing.
  const std::string& at(const std::string& key) const;
  iterator find(const std::string& key);
  const_iterator find(const std::string& key) const;
  bool contains(const std::string& key) const { return find(key) != end(); }
  iterator erase(const_iterator it) { return entries_.erase(it); }
  // Removes every entry the predicate holds for, keeping the order of the others.
  template <class Predicate>
  void EraseIf(Predicate&& predicate) {
    std::erase_if(entries_, predicate);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  bool operator==(const PartsDictionary& other) const = default;

 private:
  std::vector<value_type> entries_;
};

inline PartsDictionary::PartsDictionary(std::initializer_list<value_type> entries) {
  for (const value_type& e : entries) (*this)[e.first] = e.second;
}

inline std::string& PartsDictionary::operator[](const std::string& key) {
  auto it = find(key);
  if (it != end()) return it->second;
  return entries_.emplace_back(key, std::string()).second;
}

inline const std::string& PartsDictionary::at(const std::string& key) const {
  auto it = find(key);
  if (it == end()) throw std::out_of_range("PartsDictionary: no key " + key);
  return it->second;
}

inline PartsDictionary::iterator PartsDictionary::find(const std::string& key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) return it;
  }
  return entries_.end();
}

inline PartsDictionary::const_iterator PartsDictionary::find(const std::string& key) const {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) return it;
  }
  return entries_.end();
}

}  // namespace DuduverudIzeriv
