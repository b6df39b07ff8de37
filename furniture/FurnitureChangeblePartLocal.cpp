// FurnitureChangeblePart: options shown by child objects of the model (local parts and local
// groups), the manual transform from the side panel, the anchors offered, the queries of the
// furniture (shown name, pieces for the price) and the groups made from code.

#include <algorithm>

#include "catalog/model/AdditionalParts.h"
#include "catalog/model/CatalogText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/parts/Handles.h"
#include "furniture/resize/ScalePreserver.h"

namespace DuduverudIzeriv {

namespace {

// A request that contains the 26 mm label but has no exact match is looked up again as exactly the
// 27 mm label; both activation methods below share this fallback.
constexpr const char* k26mm = "Столешница 26 мм";
constexpr const char* k27mm = "Столешница 27 мм";

// Removes every marker of seven characters, so "Door(Clone)(Clone)" becomes "Door". A name without
// the marker comes back unchanged.
std::string WithoutClone(std::string name) {
  for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
  return name;
}

}  // namespace

/* LOCAL GROUPS */

bool MultipleLocalParts::IsActive() const {
  // One destroyed or switched-off member is enough to make the whole group inactive. A group
  // without members passes the loop and counts as active.
  for (const auto& h : localParts)
    if (!h.Exists() || !h->ActiveSelf()) return false;
  return true;
}

void MultipleLocalParts::SetActive(bool active) const {
  for (const auto& h : localParts)
    if (engine::SceneObject* o = h.Get()) o->SetActive(active);
}

// Matches a member itself or a direct child of a member; an object nested deeper is not
// recognised.
bool MultipleLocalParts::IsBelongToParts(const engine::SceneObject* go) const {
  if (!go || localParts.empty()) return false;
  const engine::Transform* parent = go->GetTransform().GetParent();
  for (const auto& h : localParts)
    if (const engine::SceneObject* o = h.Get(); o && (o == go || (parent && &o->GetTransform() == parent))) return true;
  return false;
}

// The angles are stored even when the slot has no live model, so the value does not depend on the
// object being there.
void MultipleChanbaleParts::SetRotation(const engine::Vector3& angles) {
  eulerAngles = angles;
  if (engine::SceneObject* m = model.Get()) m->GetTransform().SetLocalEulerAngles(angles);
}

/* LIFECYCLE */

void FurnitureChangeblePart::OnCreate() {
  // The name is lowered before the search, so "Накладные ручки" and "РУЧКИ" both pass. Groups of
  // any other kind are left untouched.
  if (groupName.empty() || CatalogText::ToLower(groupName).find("ручки") == std::string::npos) return;
  // Handles stay out of the skin's bounds and keep their size when the furniture is resized.
  auto keep = [](engine::SceneObject* o) {
    if (!o) return;
    o->SetTag("NotSkin");
    // An existing preserver is reused, so an object never gets a second one from here.
    auto* p = o->GetComponent<ScalePreserver>();
    if (!p) p = o->AddComponent<ScalePreserver>();
    p->SetPreserveFlags(true, true, true);
  };
  keep(model.Get());
  for (MultipleChanbaleParts& slot : multipleParts) keep(slot.model.Get());
}

void FurnitureChangeblePart::OnStart() {
  // Takes over the angles the models have in the scene, so the stored value agrees with what is
  // shown before the first manual rotation. Slots without a model keep their value.
  for (MultipleChanbaleParts& slot : multipleParts)
    if (engine::SceneObject* m = slot.model.Get()) slot.eulerAngles = m->GetTransform().GetLocalEulerAngles();
  loadedAndReady = true;
}

// A fresh copy still holds handles to the objects of its source, and Remap exchanges them for the
// counterparts in the copy. A new handle field in this class or in its slots has to be added here
// too, or the copy would go on acting on the source.
void FurnitureChangeblePart::OnCloned(const engine::CloneMap& map) {
  auto remapAll = [&map](auto& handles) {
    for (auto& h : handles) h = map.Remap(h);
  };
  model = map.Remap(model);
  remapAll(facades);
  rootFurnitureController = map.Remap(rootFurnitureController);
  root = map.Remap(root);
  for (MultipleChanbaleParts& slot : multipleParts) {
    slot.root = map.Remap(slot.root);
    slot.model = map.Remap(slot.model);
    remapAll(slot.anchors);
  }
  remapAll(anchors);
  handleSlots = map.Remap(handleSlots);
  overhangHandles = map.Remap(overhangHandles);
  modelAttachedRoomObject = map.Remap(modelAttachedRoomObject);
  remapAll(fasades);
  remapAll(localParts);
  for (MultipleLocalParts& group : multipleLocalParts) remapAll(group.localParts);
  // A callback taken over from the source could act on the source's owner, so the copy starts with
  // none and needs one set anew.
  onLoaded_ = nullptr;
}

/* LOCAL OPTIONS */

bool FurnitureChangeblePart::ActivatPart(const std::string& name) {
  // A false result means that nothing was changed, because all failing exits come before the first
  // assignment.
  if (localParts.empty()) return false;
  auto named = [this](const std::string& n) -> engine::SceneObject* {
    for (const auto& h : localParts)
      if (engine::SceneObject* o = h.Get(); o && o->GetName() == n) return o;
    return nullptr;
  };
  engine::SceneObject* found = named(name);
  // For example, "Столешница 26 мм дуб" without a part of that name selects the part called
  // exactly "Столешница 27 мм".
  if (!found && name.find(k26mm) != std::string::npos) found = named(k27mm);
  if (!found) return false;
  usedLocal = true;
  // With no model recorded yet, the first local part that is switched on is taken as the current
  // one, so that the replacement below has an old model to work on.
  if (!model.Exists())
    for (const auto& h : localParts)
      if (engine::SceneObject* o = h.Get(); o && o->ActiveSelf()) {
        model = o;
        break;
      }
  // Kept aside because model is about to be handed to DestroyModel and reassigned, while
  // InitTabletop still needs the old object.
  engine::SceneObject* previous = model.Get();
  DestroyModel(model, true);
  model = found;
  // Switched on only after the old model has been dealt with, since the requested part may be that
  // same object.
  found->SetActive(true);
  // The three updates are alternatives tried in order: the surface only if InitTabletop returns
  // false, the operator only if both do.
  if (!InitTabletop(previous, found) && !UpdateBooleanSurface(found)) UpdateBooleanOperator(found);
  UpdateBoundSize();
  return true;
}

bool FurnitureChangeblePart::ActivateMultipleLocalParts(const std::string& name) {
  if (multipleLocalParts.empty()) return false;
  const int count = static_cast<int>(multipleLocalParts.size());
  // A negative index means the shown group is not known yet. The first active group is adopted, so
  // that it can be hidden when another is chosen.
  if (currentMultipleLocalParts < 0)
    for (int i = 0; i < count; ++i)
      if (multipleLocalParts[static_cast<std::size_t>(i)].IsActive()) {
        currentMultipleLocalParts = i;
        break;
      }
  auto shown = [this]() -> MultipleLocalParts* {
    return currentMultipleLocalParts >= 0 ? &multipleLocalParts[static_cast<std::size_t>(currentMultipleLocalParts)] : nullptr;
  };
  // The choice of "none" hides the shown group and counts as success even if nothing was shown.
  // The index is kept, so a later choice merely hides that group once more.
  if (CatalogText::ToLower(name) == "отсутствует") {
    if (MultipleLocalParts* s = shown()) s->SetActive(false);
    return true;
  }
  auto named = [&](const std::string& n) {
    for (int i = 0; i < count; ++i)
      if (multipleLocalParts[static_cast<std::size_t>(i)].name == n) return i;
    return -1;
  };
  int found = named(name);
  if (found < 0 && name.find(k26mm) != std::string::npos) found = named(k27mm);
  // An unknown name leaves here before any group is hidden, so the furniture keeps its present
  // look.
  if (found < 0) return false;
  // Hiding has to come before showing: if the chosen group is already the shown one, or shares an
  // object with it, the reverse order would leave parts switched off.
  if (MultipleLocalParts* s = shown()) s->SetActive(false);
  currentMultipleLocalParts = found;
  shown()->SetActive(true);
  return true;
}

// The index survives the call, so the group is still known as the current one. The range test
// covers both "none known" and a list that has become shorter.
void FurnitureChangeblePart::DeactivateCurrentLocalParts() {
  if (currentMultipleLocalParts >= 0 && currentMultipleLocalParts < static_cast<int>(multipleLocalParts.size()))
    multipleLocalParts[static_cast<std::size_t>(currentMultipleLocalParts)].SetActive(false);
}

/* MANUAL TRANSFORM */

void FurnitureChangeblePart::SetModelOffset(const engine::Vector3& offset) {
  // The offset replaces the local position and is not added to it, so repeated calls with one
  // value do not accumulate. The operator is updated after the move so that it works from the new
  // position.
  if (engine::SceneObject* m = model.Get()) {
    m->GetTransform().SetLocalPosition(offset);
    UpdateBoolOperator();
  }
  // A slot with flipX gets the offset mirrored across X: (0.1, 0, 0.2) becomes (-0.1, 0, 0.2).
  for (MultipleChanbaleParts& slot : multipleParts)
    if (engine::SceneObject* m = slot.model.Get())
      m->GetTransform().SetLocalPosition(slot.flipX ? engine::Vector3(-offset.x, offset.y, offset.z) : offset);
}

void FurnitureChangeblePart::SetModelScale(const engine::Vector3& scale) {
  if (engine::SceneObject* m = model.Get()) {
    m->GetTransform().SetLocalScale(scale);
    UpdateBoolOperator();
  }
  // Unlike the offset, the scale is the same for mirrored slots.
  for (MultipleChanbaleParts& slot : multipleParts)
    if (engine::SceneObject* m = slot.model.Get()) m->GetTransform().SetLocalScale(scale);
}

void FurnitureChangeblePart::SetModelRotation(const engine::Vector3& angles) {
  if (engine::SceneObject* m = model.Get()) {
    m->GetTransform().SetLocalEulerAngles(angles);
    UpdateBoolOperator();
  }
  // Goes through SetRotation so that the slot's stored angles follow its model. Slots without a
  // live model keep their old angles.
  for (MultipleChanbaleParts& slot : multipleParts)
    if (slot.model.Exists()) slot.SetRotation(angles);
}

engine::Transform* FurnitureChangeblePart::GetModelTransform() const {
  engine::SceneObject* m = model.Get();
  return m ? &m->GetTransform() : nullptr;
}

// With slots, the longest anchor list decides: lists of 2 and 4 anchors give 4. SelectAnchor skips
// a slot whose own list is too short for the index.
int FurnitureChangeblePart::GetAnchorsAmount() const {
  if (multipleParts.empty()) return static_cast<int>(anchors.size());
  int most = 0;
  for (const MultipleChanbaleParts& slot : multipleParts) most = std::max(most, static_cast<int>(slot.anchors.size()));
  return most;
}

/* QUERIES */

std::string FurnitureChangeblePart::GetModelName() const {
  // The catalogue name wins and is returned as written. Otherwise the name comes from the model,
  // then the first slot with a live model, then the first facade, each without its clone marker.
  if (additionalPart) return additionalPart->name;
  if (const engine::SceneObject* m = model.Get()) return WithoutClone(m->GetName());
  for (const MultipleChanbaleParts& slot : multipleParts)
    if (const engine::SceneObject* m = slot.model.Get()) return WithoutClone(m->GetName());
  if (!fasades.empty())
    if (const engine::SceneObject* f = fasades.front().Get()) return WithoutClone(f->GetName());
  return "";
}

int FurnitureChangeblePart::GetPartsAmount() const {
  // Local groups are counted only when they outnumber the slots: with one slot and three groups,
  // two of them active, the answer is 2.
  if (multipleParts.size() < multipleLocalParts.size()) {
    int active = 0;
    for (const MultipleLocalParts& g : multipleLocalParts) active += g.IsActive() ? 1 : 0;
    return active;
  }
  if (multipleParts.empty()) return model.Exists() ? 1 : 0;
  int shown = 0;
  for (const MultipleChanbaleParts& slot : multipleParts) shown += slot.HaveModel() ? 1 : 0;
  return shown;
}

// Holds at most one entry, keyed by the group name. The first non-empty source decides, and the
// object name is passed on raw, clone marker included, unlike in GetModelName.
std::map<std::string, std::string> FurnitureChangeblePart::GetSettedPart() const {
  std::map<std::string, std::string> out;
  if (!fasades.empty()) {
    if (const engine::SceneObject* f = fasades.front().Get()) out[groupName] = f->GetName();
  } else if (!multipleParts.empty()) {
    if (const engine::SceneObject* m = multipleParts.front().model.Get()) out[groupName] = m->GetName();
  } else if (const engine::SceneObject* m = model.Get()) {
    out[groupName] = m->GetName();
  }
  return out;
}

/* GROUPS MADE FROM CODE */

FurnitureChangeblePart* FurnitureChangeblePart::AddChangebalePartsOnSceneObject(const std::string& groupName,
                                                                                engine::SceneObject* go,
                                                                                engine::SceneObject* currentPart) {
  // The given object serves both as host of the component and as root of its single slot.
  if (!go) return nullptr;
  auto* part = go->AddComponent<FurnitureChangeblePart>();
  part->groupName = groupName;
  part->AddChangeblePart(currentPart, &go->GetTransform());
  return part;
}

// Only records the pair as a new slot; neither object is moved or given a new parent here.
void FurnitureChangeblePart::AddChangeblePart(engine::SceneObject* currentPart, engine::Transform* currentPartParent) {
  MultipleChanbaleParts slot;
  slot.root = currentPartParent;
  slot.model = currentPart;
  multipleParts.push_back(std::move(slot));
}

FurnitureChangeblePart* FurnitureChangeblePart::CreateChangebaleParts(const std::string& groupName,
                                                                      engine::Transform* groupParent,
                                                                      engine::SceneObject* currentPart,
                                                                      engine::Transform* currentPartParent) {
  // The group gets an object of its own, placed at the origin of groupParent. The slot's root is
  // passed separately and may lie elsewhere in the scene.
  engine::SceneObject* go = engine::SceneObject::Create(groupName);
  go->GetTransform().SetParent(groupParent, false);
  go->GetTransform().SetLocalPosition({});
  auto* part = go->AddComponent<FurnitureChangeblePart>();
  part->groupName = groupName;
  part->AddChangeblePart(currentPart, currentPartParent);
  return part;
}

}  // namespace DuduverudIzeriv
