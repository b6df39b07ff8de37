#pragma once
// SlotList: the ordered child list of a transform and the root list of a scene. Each member
// knows its slot, so unlinking one is constant time: it leaves a hole, and holes are squeezed
// out when the list is indexed, reordered or grows past twice its live count.

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

class Transform;

namespace detail {

class SlotList {
 public:
  // Live members in order, skipping holes; stays valid while members are removed.
  class Range {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = Transform*;
      using difference_type = std::ptrdiff_t;
      using pointer = Transform* const*;
      using reference = Transform* const&;

      Iterator() = default;
      Iterator(const std::vector<Transform*>* items, std::size_t at) : items_(items), at_(at) { Skip(); }
      reference operator*() const { return (*items_)[at_]; }
      Iterator& operator++() {
        ++at_;
        Skip();
        return *this;
      }
      Iterator operator++(int) {
        Iterator old = *this;
        ++*this;
        return old;
      }
      bool operator==(const Iterator& other) const { return Pos() == other.Pos(); }

     private:
      // Members removed while iterating leave holes; a list squeezed meanwhile ends the walk.
      std::size_t Pos() const { return items_ && at_ < items_->size() ? at_ : static_cast<std::size_t>(-1); }
      void Skip() {
        while (items_ && at_ < items_->size() && !(*items_)[at_]) ++at_;
      }
      const std::vector<Transform*>* items_ = nullptr;
      std::size_t at_ = 0;
    };

    Range(const std::vector<Transform*>& items, std::size_t count) : items_(&items), count_(count) {}
    Iterator begin() const { return Iterator(items_, 0); }
    Iterator end() const { return Iterator(items_, items_->size()); }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // A snapshot of the live members.
    operator std::vector<Transform*>() const { return std::vector<Transform*>(begin(), end()); }  // NOLINT

   private:
    const std::vector<Transform*>* items_;
    std::size_t count_;
  };

  Range Live() const { return Range(items_, items_.size() - holes_); }
  std::size_t Count() const { return items_.size() - holes_; }
  // Appends `t` as the last member.
  void Add(Transform* t);
  // Constant time; `t` must be a member.
  void Remove(Transform* t);
  // The member at a live position, or null.
  Transform* At(std::size_t index);
  // The live position of member `t`.
  std::size_t IndexOf(const Transform* t);
  // Moves member `t` to a live position (clamped to the end).
  void Move(Transform* t, std::size_t index);
  void Clear();

 private:
  void Compact();

  std::vector<Transform*> items_;
  std::size_t holes_ = 0;
};

}  // namespace detail
}  // namespace engine
