#pragma once
// InsertionOrderedSet: a set that enumerates its elements in the order they were added (an element
// added again keeps its place). The plan's collections use it because several tie-breaks depend
// on a stable enumeration order. Adding, removing and looking up take constant time: a removed
// element leaves a gap that enumeration skips, and the gaps are closed once they are as many as
// the elements left, so a floor of a hundred thousand walls can be torn down wall by wall. A set of
// a few elements (a wall's rooms, a room's queue) keeps no hash index: it is searched in turn until
// it outgrows kSmall slots, so making one allocates a single list.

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
    if (!indexed_) {
      if (FindSlot(item) != kNone) return false;
      if (slots_.size() == kSmall) {
        if (gaps_ > 0) CompactSmall();
        if (slots_.size() == kSmall) BuildIndex();
      }
      if (!indexed_) {
        slots_.push_back({item, true});
        ++live_;
        return true;
      }
    }
    if (!index_.emplace(item, slots_.size()).second) return false;
    slots_.push_back({item, true});
    ++live_;
    return true;
  }
  // False when the element was not there.
  bool Remove(const T& item) {
    if (!indexed_) {
      const std::size_t at = FindSlot(item);
      if (at == kNone) return false;
      Kill(slots_[at]);
      return true;
    }
    auto it = index_.find(item);
    if (it == index_.end()) return false;
    Kill(slots_[it->second]);
    index_.erase(it);
    if (gaps_ > 16 && gaps_ >= index_.size()) Compact();
    return true;
  }
  bool Contains(const T& item) const { return indexed_ ? index_.contains(item) : FindSlot(item) != kNone; }
  void Clear() {
    slots_.clear();
    index_.clear();
    gaps_ = 0;
    live_ = 0;
    indexed_ = false;
  }

  std::size_t Size() const { return live_; }
  bool Empty() const { return live_ == 0; }
  const_iterator begin() const { return const_iterator(slots_.data(), slots_.data() + slots_.size()); }
  const_iterator end() const {
    const Slot* e = slots_.data() + slots_.size();
    return const_iterator(e, e);
  }
  // A copy, so callers may change the set while they walk it.
  std::vector<T> ToVector() const {
    std::vector<T> out;
    out.reserve(live_);
    for (const Slot& s : slots_)
      if (s.live) out.push_back(s.item);
    return out;
  }

 private:
  static constexpr std::size_t kSmall = 16;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t FindSlot(const T& item) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].live && slots_[i].item == item) return i;
    return kNone;
  }
  void Kill(Slot& slot) {
    slot.live = false;
    slot.item = T();  // no reference is kept past removal
    ++gaps_;
    --live_;
  }
  // Drops the gaps of an unindexed set, order kept.
  void CompactSmall() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < slots_.size(); ++r) {
      if (!slots_[r].live) continue;
      if (w != r) slots_[w] = std::move(slots_[r]);
      ++w;
    }
    slots_.resize(w);
    gaps_ = 0;
  }
  void BuildIndex() {
    indexed_ = true;
    index_.reserve(2 * kSmall);
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].live) index_.emplace(slots_[i].item, i);
  }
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
  std::unordered_map<T, std::size_t, Hash> index_;  // filled once the set outgrows kSmall slots
  std::size_t gaps_ = 0;
  std::size_t live_ = 0;
  bool indexed_ = false;
};

}  // namespace DuduverudIzeriv
