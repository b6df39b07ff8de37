/*
 * Builds and searches a hash table with linear probing. The constructor and Find must use the same
 * hash, mask and step, or a stored piece would be missed. No entry is ever removed, so the first
 * free slot on a probe proves that an id is absent.
 */
#include "smarthome/devices/FurnitureIdIndex.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

FurnitureIdIndex::FurnitureIdIndex(const std::vector<FurnitureController*>& furniture) {
  // At most half full, so that a probe meets a free slot soon.
  const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(furniture.size() * 2, 8));
  // The power of two lets the mask stand in for a modulo: 5 pieces ask for 10 slots and get 16,
  // with mask 15.
  slots_.resize(capacity);
  mask_ = capacity - 1;
  const std::hash<std::string_view> hasher;
  for (FurnitureController* f : furniture) {
    if (!f) continue;
    const std::string_view id = f->GUID();
    const std::size_t hash = hasher(id);
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (!slot.furniture) {
        slot = {hash, f};
        ++count_;
        break;
      }
      if (slot.hash == hash && slot.furniture->GUID() == id) break;  // the first of an id stays
    }
  }
}

FurnitureController* FurnitureIdIndex::Find(std::string_view id) const {
  if (id.empty() || slots_.empty()) return nullptr;
  const std::size_t hash = std::hash<std::string_view>()(id);
  for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (!slot.furniture) return nullptr;
    if (slot.hash == hash && slot.furniture->GUID() == id) return slot.furniture;
  }
}

}  // namespace DuduverudIzeriv
