#include "engine/scene/detail/SlotList.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine::detail {

void SlotList::Add(Transform* t) {
  // Squeezing here keeps the list within twice its live count at amortised constant cost.
  if (holes_ > 16 && holes_ * 2 > items_.size()) Compact();
  // A first member makes room for a few: a parent seldom has one child only, and one block for
  // its first children is cheaper than growing by one and two.
  if (items_.capacity() == 0) items_.reserve(4);
  t->slot_ = items_.size();
  items_.push_back(t);
}

void SlotList::Remove(Transform* t) {
  if (t->slot_ >= items_.size() || items_[t->slot_] != t) return;
  items_[t->slot_] = nullptr;
  ++holes_;
}

Transform* SlotList::At(std::size_t index) {
  Compact();
  return index < items_.size() ? items_[index] : nullptr;
}

std::size_t SlotList::IndexOf(const Transform* t) {
  Compact();
  return t->slot_ < items_.size() && items_[t->slot_] == t ? t->slot_ : items_.size();
}

void SlotList::Move(Transform* t, std::size_t index) {
  Compact();
  const std::size_t from = t->slot_;
  if (from >= items_.size() || items_[from] != t) return;
  const std::size_t to = std::min(index, items_.size() - 1);
  if (from < to)
    std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(from), items_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                items_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  else if (to < from)
    std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(to), items_.begin() + static_cast<std::ptrdiff_t>(from),
                items_.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) items_[i]->slot_ = i;
}

void SlotList::Clear() {
  items_.clear();
  holes_ = 0;
}

void SlotList::Compact() {
  if (holes_ == 0) return;
  std::size_t w = 0;
  for (Transform* t : items_) {
    if (!t) continue;
    t->slot_ = w;
    items_[w++] = t;
  }
  items_.resize(w);
  holes_ = 0;
}

}  // namespace engine::detail
