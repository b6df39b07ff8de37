#pragma once
// InsertionOrderedSet: a set that enumerates its elements in the order they were added (an element
// added again keeps its place). The plan's collections use it because several tie-breaks depend
// on a stable enumeration order. Adding, removing and looking up take constant time: a removed
// element leaves a gap that enumeration skips, and the gaps are closed once they are as many as
// the elements left, so a floor of a hundred thousand walls can be torn down wall by wall.

#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

template <class T, class Hash = std::hash<T>>
class InsertionOrderedSet {
  struct Slot {
    T item;
    bool live;
  };

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    reference operator*() const { return at_->item; }
    pointer operator->() const { return &at_->item; }
    const_iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    friend class InsertionOrderedSet;
    const_iterator(const Slot* at, const Slot* end) : at_(at), end_(end) { Skip(); }
    void Skip() {
      while (at_ != end_ && !at_->live) ++at_;
    }
    const Slot* at_ = nullptr;
    const Slot* end_ = nullptr;
  };

  // False when the element was already there.
  bool Add(const T& item) {
    if (!index_.emplace(item, slots_.size()).second) return false;
    slots_.push_back({item, true});
    return true;
  }
  // False when the element was not there.
  bool Remove(const T& item) {
    auto it = index_.find(item);
    if (it == index_.end()) return false;
    Slot& slot = slots_[it->second];
    slot.live = false;
    slot.item = T();  // no reference is kept past removal
    index_.erase(it);
    ++gaps_;
    if (gaps_ > 16 && gaps_ >= index_.size()) Compact();
    return true;
  }
  bool Contains(const T& item) const { return index_.contains(item); }
  void Clear() {
    slots_.clear();
    index_.clear();
    gaps_ = 0;
  }

  std::size_t Size() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }
  const_iterator begin() const { return const_iterator(slots_.data(), slots_.data() + slots_.size()); }
  const_iterator end() const {
    const Slot* e = slots_.data() + slots_.size();
    return const_iterator(e, e);
  }
  // A copy, so callers may change the set while they walk it.
  std::vector<T> ToVector() const {
    std::vector<T> out;
    out.reserve(index_.size());
    for (const Slot& s : slots_)
      if (s.live) out.push_back(s.item);
    return out;
  }

 private:
  void Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < slots_.size(); ++r) {
      if (!slots_[r].live) continue;
      if (w != r) slots_[w] = std::move(slots_[r]);
      index_[slots_[w].item] = w;
      ++w;
    }
    slots_.resize(w);
    gaps_ = 0;
  }

  std::vector<Slot> slots_;
  std::unordered_map<T, std::size_t, Hash> index_;
  std::size_t gaps_ = 0;
};

}  // namespace DuduverudIzeriv
