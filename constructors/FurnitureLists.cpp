/*
 * Sorts placed furniture by name or by position along one axis, and gives the Russian word for a
 * left or right module. Sorting works on a copy of the caller's list: a key is computed once per
 * controller, the key and pointer pairs are stably sorted, and the pointers are written back in
 * the new order. Name keys come from an ICU collator for Russian, position keys from the room
 * object's transform. Null controllers are kept in the result and get a default key.
 */
#include "constructors/FurnitureLists.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {
namespace {

const icu::Collator* RussianCollator() {
  // Built on first use and then shared by later calls. If ICU cannot create it, null is kept and
  // the creation is not tried again.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ru", "RU"), status));
    return U_SUCCESS(status) ? std::move(c) : nullptr;
  }();
  return collator.get();
}

// Turns a name into bytes whose plain comparison gives the Russian order, so the sort need not
// call the collator for each pair. Without a collator the raw UTF-8 decides, which puts "Ё" before
// "А".
std::string SortKey(const icu::Collator* collator, const std::string& name) {
  if (!collator) return name;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  std::string key(64, '\0');
  int32_t n = collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
  // ICU returns the length it needs even when the buffer is too small. A key of 90 bytes does not
  // fit in 64, so the buffer grows to 90 and the key is written again.
  if (n > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<std::size_t>(n));
    n = collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), n);
  }
  // Cuts off the unused tail, which would otherwise take part in the comparison. A result of 0
  // leaves an empty key.
  key.resize(static_cast<std::size_t>(std::max(n, 0)));
  return key;
}

engine::Vector3 PositionOf(const FurnitureController* fc) {
  if (!fc) return {};
  // The room object's world position (its CurrentPostion), read through its transform so that
  // these helpers need only the scene headers.
  const engine::Component* ro = fc->roomObject.Get();
  return ro ? ro->GetTransform().GetPosition() : engine::Vector3{};
}

}  // namespace

std::vector<FurnitureController*> FurnitureLists::SortFurnitures(std::span<FurnitureController* const> furnitures,
                                                                 SortFurnituresType type) {
  std::vector<FurnitureController*> out(furnitures.begin(), furnitures.end());
  using T = SortFurnituresType;
  if (type == T::Name) {
    const icu::Collator* collator = RussianCollator();
    std::vector<std::pair<std::string, FurnitureController*>> keyed;
    keyed.reserve(out.size());
    for (FurnitureController* fc : out) {
      // A controller without a model sorts as an empty name, ahead of the named ones.
      const std::string name = fc && fc->furnitureModel ? fc->furnitureModel->name : std::string();
      keyed.emplace_back(SortKey(collator, name), fc);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
  }
  int axis = -1;
  bool descending = false;
  switch (type) {
    case T::PositionX: axis = 0; break;
    case T::PositionDecendingX: axis = 0; descending = true; break;
    case T::PositionY: axis = 1; break;
    case T::PositionDecendingY: axis = 1; descending = true; break;
    case T::PositionZ: axis = 2; break;
    case T::PositionDecendingZ: axis = 2; descending = true; break;
    // Any other sort type returns the list in the order given.
    default: return out;
  }
  std::vector<std::pair<float, FurnitureController*>> keyed;
  keyed.reserve(out.size());
  for (FurnitureController* fc : out) {
    const engine::Vector3 p = PositionOf(fc);
    keyed.emplace_back(axis == 0 ? p.x : axis == 1 ? p.y : p.z, fc);
  }
  // Descending order uses its own comparison instead of reversing an ascending result, so
  // controllers at equal positions keep their incoming order both ways.
  if (descending)
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  else
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
  return out;
}

// A definite side wins over the orientation: side Right with orientation Left gives "правый". The
// orientation decides only when the side is unknown, central or not defined, and if it is neither
// left nor right the name is empty.
std::string FurnitureLists::GetOrientationName(ModuleOrientaion orientation, Facade::FacadeAttacmentData::Side side) {
  using S = Facade::FacadeAttacmentData::Side;
  switch (side) {
    case S::Left: return "левый";
    case S::Right: return "правый";
    case S::Unknown:
    case S::Center:
    case S::NotDefined:
      if (orientation == ModuleOrientaion::Left) return "левый";
      if (orientation == ModuleOrientaion::Right) return "правый";
      return "";
  }
  return "";
}

}  // namespace DuduverudIzeriv
