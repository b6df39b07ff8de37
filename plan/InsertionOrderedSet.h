#pragma once
// InsertionOrderedSet: a set that enumerates its elements in the order they were added (an element
// added again keeps its place). The plan's collections use it because several tie-breaks depend
// on a stable enumeration order. Removal is linear; the sets hold a few hundred elements at most.

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace DuduverudIzeriv {

template <class T, class Hash = std::hash<T>>
class InsertionOrderedSet {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  // False when the element was already there.
  bool Add(const T& item) {
    if (!index_.insert(item).second) return false;
    items_.push_back(item);
    return true;
  }
  // False when the element was not there.
  bool Remove(const T& item) {
    if (index_.erase(item) == 0) return false;
    items_.erase(std::find(items_.begin(), items_.end(), item));
    return true;
  }
  bool Contains(const T& item) const { return index_.contains(item); }
  void Clear() {
    items_.clear();
    index_.clear();
  }

  std::size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  // A copy, so callers may change the set while they walk it.
  std::vector<T> ToVector() const { return items_; }

 private:
  std::vector<T> items_;
  std::unordered_set<T, Hash> index_;
};

}  // namespace DuduverudIzeriv
