#pragma once
// InsertionOrderedSet: a set that enumerates its elements in the order they were added (an element
// added again keeps its place). The plan's collections use it because several tie-breaks depend
// on a stable enumeration order. Adding, removing and looking up take constant time: a removed
// element leaves a gap that enumeration skips, and the gaps are closed once they are as many as
// the elements left, so a floor of a hundred thousand walls can be torn down wall by wall. A set of
// a few elements (a room's queue) keeps no hash index: it is searched in turn until
// it outgrows kSmall slots, so making one allocates a single list. The index of a larger set is
// one open-addressing array of slot numbers (linear probing, at most half full), so adding an
// element allocates nothing but the occasional doubling.

#include <cstddef>
#include <cstdint>
#include <iterator>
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
      // The gaps of a few slots are closed at once, so a set that keeps changing its one or two
      // elements keeps its list.
      if (gaps_ > 0) CompactSmall();
      if (slots_.size() == kSmall) {
        BuildIndex();
      }
      if (!indexed_) {
        // Most small sets hold one or two: room for two at once.
        if (slots_.empty()) slots_.reserve(2);
        slots_.push_back({item, true});
        ++live_;
        return true;
      }
    }
    if (FindPosition(item) != kNone) return false;
    slots_.push_back({item, true});
    ++live_;
    InsertIndex(static_cast<std::uint32_t>(slots_.size() - 1));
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
    const std::size_t at = FindPosition(item);
    if (at == kNone) return false;
    const std::uint32_t slot = SlotOf(index_[at]);
    EraseIndexAt(at);
    Kill(slots_[slot]);
    if (gaps_ > 16 && gaps_ >= live_) Compact();
    return true;
  }
  bool Contains(const T& item) const { return indexed_ ? FindPosition(item) != kNone : FindSlot(item) != kNone; }
  void Clear() {
    slots_.clear();
    index_.clear();
    gaps_ = 0;
    live_ = 0;
    indexed_ = false;
  }

  // Asks for the first line of the elements' list to be fetched into the cache (a hint only).
  void Prefetch() const {
    if (!slots_.empty()) __builtin_prefetch(slots_.data());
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
  static constexpr std::uint64_t kFree = UINT64_MAX;  // an empty place of the index

  // An index entry: the item's spread hash in the high half, its slot in the low half. The
  // hash's top bits are its home place, and an entry of another item is mostly told apart by
  // them without reading its slot.
  static std::uint64_t EntryOf(const T& item, std::uint32_t slot) {
    const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(item)) * 0x9E3779B97F4A7C15ull;
    return (h & 0xFFFFFFFF00000000ull) | slot;
  }
  static std::uint32_t SlotOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry); }
  std::size_t HomeOf(std::uint64_t entry) const { return static_cast<std::size_t>((entry >> 32) >> (32 - indexBits_)); }
  // The index place holding the item's slot, or kNone.
  std::size_t FindPosition(const T& item) const {
    const std::uint64_t probe = EntryOf(item, 0);
    const std::size_t mask = index_.size() - 1;
    for (std::size_t at = HomeOf(probe);; at = (at + 1) & mask) {
      const std::uint64_t entry = index_[at];
      if (entry == kFree) return kNone;
      if ((entry >> 32) == (probe >> 32) && slots_[SlotOf(entry)].item == item) return at;
    }
  }
  // Enters a live slot not in the index yet; an index that would be over half full is doubled
  // and made again over every live slot, this one included.
  void InsertIndex(std::uint32_t slot) {
    if (2 * live_ > index_.size())
      Reindex(2 * index_.size());
    else
      PlaceInIndex(slot);
  }
  void PlaceInIndex(std::uint32_t slot) {
    const std::uint64_t entry = EntryOf(slots_[slot].item, slot);
    const std::size_t mask = index_.size() - 1;
    std::size_t at = HomeOf(entry);
    while (index_[at] != kFree) at = (at + 1) & mask;
    index_[at] = entry;
  }
  // Empties an index place and moves later entries of the same run back into it, so every entry
  // stays reachable from its home without markers for removed ones.
  void EraseIndexAt(std::size_t at) {
    const std::size_t mask = index_.size() - 1;
    index_[at] = kFree;
    for (std::size_t next = (at + 1) & mask; index_[next] != kFree; next = (next + 1) & mask) {
      const std::size_t home = HomeOf(index_[next]);
      // The entry may move back when its home is not after the emptied place along its run.
      if (((next - home) & mask) >= ((next - at) & mask)) {
        index_[at] = index_[next];
        index_[next] = kFree;
        at = next;
      }
    }
  }
  // A fresh index of `capacity` places (a power of two) over the live slots.
  void Reindex(std::size_t capacity) {
    indexBits_ = 1;
    while ((std::size_t{1} << indexBits_) < capacity) ++indexBits_;
    index_.assign(std::size_t{1} << indexBits_, kFree);
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].live) PlaceInIndex(static_cast<std::uint32_t>(i));
  }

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
    Reindex(4 * kSmall);
  }
  void Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < slots_.size(); ++r) {
      if (!slots_[r].live) continue;
      if (w != r) slots_[w] = std::move(slots_[r]);
      ++w;
    }
    slots_.resize(w);
    gaps_ = 0;
    // The slots moved: the index is made again, at most half full.
    std::size_t capacity = 4 * kSmall;
    while (capacity < 2 * live_) capacity *= 2;
    Reindex(capacity);
  }

  std::vector<Slot> slots_;
  std::vector<std::uint64_t> index_;  // entries, kFree where empty; made once the set outgrows kSmall slots
  std::size_t indexBits_ = 1;         // index_ has 2^indexBits_ places
  std::size_t gaps_ = 0;
  std::size_t live_ = 0;
  bool indexed_ = false;
};

}  // namespace DuduverudIzeriv
