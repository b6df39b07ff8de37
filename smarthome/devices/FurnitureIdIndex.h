#pragma once
// The scene's furniture by id for one pass over a loaded project's records: an open-addressed
// table sized once for all the pieces, each id hashed once. It holds the pieces, not copies of
// their ids: a look-up compares the hash, then the piece's id itself. The first piece of an id
// wins, as a scan in the same order would find it. Built and read on the main thread while no
// piece is destroyed.

#include <cstddef>
#include <string_view>
#include <vector>

namespace DuduverudIzeriv {

class FurnitureController;

class FurnitureIdIndex {
 public:
  FurnitureIdIndex() = default;
  explicit FurnitureIdIndex(const std::vector<FurnitureController*>& furniture);

  // The piece of that id; none for an empty id or one no piece has.
  FurnitureController* Find(std::string_view id) const;
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::size_t hash = 0;
    FurnitureController* furniture = nullptr;  // none: the slot is free
  };
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace DuduverudIzeriv
