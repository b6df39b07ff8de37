/*
 * Prepares a group's parts and keeps them tied to the group that holds them. Init runs on the
 * first use of Parts(): it settles the empty choice, then gives each part its group pointer and
 * group name. Copying, moving or assigning an initialised group repeats the linking for the new
 * holder. Methods that read the parts list directly do not trigger Init and see the list as it
 * stands.
 */
#include "catalog/model/AditionalPartsGroup.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kEmptyPartName = "Отсутствует";

// An empty transform list leaves the size untouched, while a list holding only nulls clears the
// variants and still switches the size to fixed variants.
void SetVariants(Size& size, const std::vector<engine::Transform*>& transforms, bool rotation) {
  if (transforms.empty()) return;
  size.variants.clear();
  for (const engine::Transform* t : transforms) {
    if (!t) continue;
    const engine::Vector3 v = rotation ? t->GetLocalEulerAngles() : t->GetLocalPosition();
    BaseSize variant;
    variant.width = v.x;
    variant.height = v.y;
    variant.length = v.z;
    size.variants.push_back(variant);
  }
  size.typeId = SizeType::FixedVariants;
  size.constraints = static_cast<VectorConstraints>(7);
}

}  // namespace

void detail::AditionalPartsGroupFields::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("id", id);
  f("bd_id", bd_id);
  f("name", name);
  f("enableGroupEditing", enableGroupEditing);
  f("currentPart", currentPart);
  f("factory", factory);
  f("position", position);
  f("rotation", rotation);
  f("scale", scale);
  f("useFileForPrice", useFileForPrice);
  f("amount", amount);
  f("useCustomAmount", useCustomAmount);
  f("disableAddition", disableAddition);
  f("neverEmpty", neverEmpty);
  f("hideInUI", hideInUI);
  f("sortId", sortId);
  f("estimate", estimate);
  f("estimateAsSingleSize", estimateAsSingleSize);
  f("maxEstiamateSize", maxEstiamateSize);
  f("parts", parts);
}

AditionalPartsGroup::AditionalPartsGroup(const AditionalPartsGroup& other) : AditionalPartsGroupFields(other) {
  LinkParts();
}

// The moved parts still carry the address of the source group, so they must be linked again here.
AditionalPartsGroup::AditionalPartsGroup(AditionalPartsGroup&& other) noexcept
    : AditionalPartsGroupFields(std::move(other)) {
  LinkParts();
}

AditionalPartsGroup& AditionalPartsGroup::operator=(const AditionalPartsGroup& other) {
  AditionalPartsGroupFields::operator=(other);
  LinkParts();
  return *this;
}

AditionalPartsGroup& AditionalPartsGroup::operator=(AditionalPartsGroup&& other) noexcept {
  AditionalPartsGroupFields::operator=(std::move(other));
  LinkParts();
  return *this;
}

// An uninitialised group is skipped because its own Init will link the parts later.
void AditionalPartsGroup::LinkParts() {
  // A copy's parts belong to the copy, so Group never points at a moved-from or freed group.
  if (!inited) return;
  for (AdditionalParts& part : parts) part.Group = this;
}

std::vector<AdditionalParts>& AditionalPartsGroup::Parts() {
  Init();
  return parts;
}

void AditionalPartsGroup::Init() {
  // The flag is set only after the check for an empty list, so parts added later are still
  // initialised by the next call.
  if (inited || parts.empty()) return;
  inited = true;
  auto empty = std::find_if(parts.begin(), parts.end(), [](const AdditionalParts& p) { return p.name == kEmptyPartName; });
  // The neverEmpty flag only prevents adding an empty choice; a listed part with that name is
  // marked as empty regardless.
  if (empty != parts.end()) {
    empty->Empty = true;
  } else if (!neverEmpty) {
    AdditionalParts none;
    none.name = kEmptyPartName;
    none.price = 0.0f;
    none.Empty = true;
    parts.push_back(std::move(none));
  }
  // Runs after the possible append so that the added choice is linked too: three parts without an
  // empty one become four linked parts.
  for (AdditionalParts& part : parts) {
    part.Group = this;
    part.groupName = name;
    // The group can only switch the flag on; a part's own true value survives when the group's is
    // false.
    if (estimate) part.estimate = true;
  }
}

// Does not call Init, so a default naming the empty choice gives null until that choice is in the
// list.
AdditionalParts* AditionalPartsGroup::GetCurrentAdditionalParts() {
  if (currentPart.empty()) return nullptr;
  for (AdditionalParts& part : parts) {
    if (part.name == currentPart) return &part;
  }
  return nullptr;
}

bool AditionalPartsGroup::HaveIcon() const {
  return std::any_of(parts.begin(), parts.end(), [](const AdditionalParts& p) { return !p.iconUrl.empty(); });
}

bool AditionalPartsGroup::IsTransformEnabled() const {
  return position.IsEnable() || scale.IsEnable() || rotation.IsEnable();
}

void AditionalPartsGroup::InitPositionsVariants(const std::vector<engine::Transform*>& transforms) {
  SetVariants(position, transforms, false);
}

void AditionalPartsGroup::InitRotationsVariants(const std::vector<engine::Transform*>& transforms) {
  SetVariants(rotation, transforms, true);
}

}  // namespace DuduverudIzeriv
