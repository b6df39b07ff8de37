/*
 * Decides whether a part may be chosen, which other parts it affects and which model file suits a
 * size. Conditions are tested through Group, whose rootController leads to the placed item and its
 * groups; when a link is missing the part counts as allowed. A model path comes from the size,
 * through the nearest variant, to a file name. The list of affected parts and the variant made
 * from the part's own size are each built once and kept on the part.
 */
#include "catalog/model/AdditionalParts.h"

#include <algorithm>
#include <cmath>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/IPlacedFurniture.h"

namespace DuduverudIzeriv {

namespace {

// Both limits are strict. A fixed variant 0.6 wide accepts 0.615 in the plain search, but the
// indexed search, with its tighter limit, refuses it.
constexpr float kFitTolerance = 0.02f;
constexpr float kIndexedFitTolerance = 0.01f;

bool Fits(const AdditionalPartsSizeVariants& v, const engine::Vector3& size, float tolerance) {
  return (v.sizeX == 0.0f || std::fabs(size.x - v.sizeX) < tolerance) &&
         (v.sizeY == 0.0f || std::fabs(size.y - v.sizeY) < tolerance);
}

// Reads the delta stored in the variant, so CalculateDelta must have run for the wanted size
// first.
float DeltaLength(const AdditionalPartsSizeVariants& v) {
  const engine::Vector2 d = v.Delta();
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// The non-fixed variants that `take` accepts, nearest first (equal distances keep list order).
template <class Take>
std::vector<AdditionalPartsSizeVariants*> ByDistance(std::vector<AdditionalPartsSizeVariants>& variants,
                                                     const engine::Vector3& size, Take take) {
  std::vector<AdditionalPartsSizeVariants*> out;
  for (AdditionalPartsSizeVariants& v : variants) {
    // Refreshes the stored delta before the sort reads it. For a size of 0.6 by 0.4, a 0.58 by 0.4
    // variant is 0.02 away and a 0.6 by 0 variant 0.05, so the first one leads.
    v.CalculateDelta({size.x, size.y});
    if (!v.fixedSize && take(v)) out.push_back(&v);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return DeltaLength(*a) < DeltaLength(*b); });
  return out;
}

bool NamesGroup(const AdditionalParts& part, const std::string& groupName) {
  for (const ConditionAdditionalParts& c : part.conditionAdditionalParts) {
    for (const RelatedAdditionalParts& r : c.relatedAdditionalParts) {
      if (r.groupName == groupName) return true;
    }
  }
  return false;
}

}  // namespace

void AdditionalParts::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("id", id);
  f("bd_id", bd_id);
  f("name", name);
  f("price", price);
  f("iconUrl", iconUrl);
  f("modelUrl", modelUrl);
  f("description", description);
  f("defaultAnchor", defaultAnchor);
  f("groupName", groupName);
  f("amount", amount);
  f("enableRoomObject", enableRoomObject);
  f("sizeX", sizeX);
  f("sizeY", sizeY);
  f("updateModelBoundSize", updateModelBoundSize);
  f("estimate", estimate);
  f("sizeVariants", sizeVariants);
  f("customTransform", customTransform);
  f("relatedAdditionParts", relatedAdditionParts);
  f("conditionAdditionalParts", conditionAdditionalParts);
}

bool AdditionalParts::IsSelected() const { return Group && Group->SelectedPart() == name; }

// The empty choice is never disabled, so a group can be cleared whatever the conditions say.
bool AdditionalParts::Disabled() const {
  if (IgnoreConditions || Empty) return false;
  return !CheckCondintion();
}

bool AdditionalParts::CheckCondintion() const {
  if (conditionAdditionalParts.empty() || !Group) return true;
  const auto* root = dynamic_cast<const IPlacedFurniture*>(Group->rootController.Get());
  if (!root || !root->PlacedFurnitureModel()) return true;
  std::vector<AditionalPartsGroup>& groups = root->PlacedFurnitureModel()->additionalParts;
  return std::all_of(conditionAdditionalParts.begin(), conditionAdditionalParts.end(),
                     [&](const ConditionAdditionalParts& c) { return c.Check(groups); });
}

// The relation must hold both ways: if this part's conditions name group B, the match is the first
// part of B whose conditions name this part's group. Without a group or placed item it returns
// before the cache is filled, so a call after placement searches again.
std::vector<AdditionalParts*> AdditionalParts::GetAdditionalPartsToChange() {
  if (ConditionRelatedAdditionalParts) return *ConditionRelatedAdditionalParts;
  if (!Group) return {};
  const auto* root = dynamic_cast<const IPlacedFurniture*>(Group->rootController.Get());
  if (!root) return {};
  std::vector<AdditionalParts*> found;
  if (root->PlacedFurnitureModel()) {
    for (const ConditionAdditionalParts& c : conditionAdditionalParts) {
      for (const RelatedAdditionalParts& r : c.relatedAdditionalParts) {
        for (AditionalPartsGroup& g : root->PlacedFurnitureModel()->additionalParts) {
          if (g.name != r.groupName) continue;
          AdditionalParts* match = nullptr;
          for (AdditionalParts& p : g.Parts()) {
            if (NamesGroup(p, groupName)) {
              match = &p;
              break;
            }
          }
          // A named group without a match still adds a null entry, so callers must check each
          // pointer.
          found.push_back(match);
        }
      }
    }
  }
  ConditionRelatedAdditionalParts = found;
  return found;
}

std::string AdditionalParts::GetModelUrl() const { return !modelUrl.empty() ? modelUrl : groupName + "/" + name; }

std::string AdditionalParts::GetIconUrl() const { return iconUrl + "/" + name + "_icon.png"; }

// Turns the part's own size into an ordinary variant once, and only if both dimensions are
// positive. Its index is 0, so only the search without an index can choose it. Appending may move
// the list and invalidate variant pointers obtained earlier.
void AdditionalParts::InitDefaultSize() {
  if (defaultSizeMade_ || !(sizeX > 0.0f && sizeY > 0.0f)) return;
  AdditionalPartsSizeVariants variant;
  variant.name = name;
  variant.sizeX = sizeX;
  variant.sizeY = sizeY;
  sizeVariants.push_back(variant);
  defaultSizeMade_ = true;
}

std::string AdditionalParts::VariantFileName(const AdditionalPartsSizeVariants& variant) const {
  return !variant.name.empty() ? variant.name : name + variant.GetSizeText();
}

std::string AdditionalParts::GetModelUrlBySize(const engine::Vector3& size) {
  InitDefaultSize();
  const AdditionalPartsSizeVariants* variant = GetNearestSizeVariant(size);
  if (!variant) return GetModelUrl();
  return groupName + "/" + VariantFileName(*variant);
}

// Unlike the overload without an index, this returns an empty text when no variant matches. For
// group Tops, part Oak and an unnamed variant with only sizeX 0.6, index 2 gives "Tops/Oak0,6_2".
std::string AdditionalParts::GetModelUrlBySize(const engine::Vector3& size, int index, bool horizontal) {
  InitDefaultSize();
  const AdditionalPartsSizeVariants* variant = GetNearestSizeVariant(size, index, horizontal);
  if (!variant) return "";
  return groupName + "/" + VariantFileName(*variant) + "_" + std::to_string(index);
}

AdditionalPartsSizeVariants* AdditionalParts::GetNearestSizeVariant(const engine::Vector3& size) {
  if (sizeVariants.empty()) return nullptr;
  AdditionalPartsSizeVariants* fixed = nullptr;
  for (AdditionalPartsSizeVariants& v : sizeVariants) {
    // There is no early exit, so the last fitting fixed variant in the list wins.
    if (v.fixedSize && Fits(v, size, kFitTolerance)) fixed = &v;
  }
  if (fixed) return fixed;
  // Reached only when no fixed variant fits. The nearest other variant is taken however far away
  // it is, and fixed ones are no longer considered.
  auto nearest = ByDistance(sizeVariants, size, [](const AdditionalPartsSizeVariants&) { return true; });
  return nearest.empty() ? nullptr : nearest.front();
}

AdditionalPartsSizeVariants* AdditionalParts::GetNearestSizeVariant(const engine::Vector3& size, int index,
                                                                    bool horizontal) {
  if (sizeVariants.empty()) return nullptr;
  AdditionalPartsSizeVariants* fixed = nullptr;
  for (AdditionalPartsSizeVariants& v : sizeVariants) {
    const int i = v.GetIndex(horizontal);
    // Index 0 means the variant has no index in this direction, so asking for index 0 finds
    // nothing.
    if (v.fixedSize && Fits(v, size, kIndexedFitTolerance) && i != 0 && i == index) fixed = &v;
  }
  if (fixed) return fixed;
  auto nearest = ByDistance(sizeVariants, size, [&](const AdditionalPartsSizeVariants& v) { return v.GetIndex(horizontal) != 0; });
  // The list is sorted by distance, so the first variant with the right index is also the nearest
  // one with it.
  for (AdditionalPartsSizeVariants* v : nearest) {
    if (v->GetIndex(horizontal) == index) return v;
  }
  return nullptr;
}

// The id, name, sizes, variants, conditions and group link of this part stay as they were.
void AdditionalParts::Copy(const AdditionalParts& from) {
  price = from.price;
  iconUrl = from.iconUrl;
  modelUrl = from.modelUrl;
  description = from.description;
  defaultAnchor = from.defaultAnchor;
  groupName = from.groupName;
  amount = from.amount;
}

}  // namespace DuduverudIzeriv
