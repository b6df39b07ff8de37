// Additional parts of a placed piece: the choice per group, the changeable part that shows it,
// related parts and conditions one level deep, composites passing a choice to their modules,
// the catalog defaults and carrying choices over to another catalog item.

#include <algorithm>
#include <exception>

#include "catalog/model/CatalogText.h"
#include "catalog/model/FurnitureElement.h"
#include "core/base/Provider.h"
#include "core/undo/IRoomObjectChangeCommands.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

namespace {

// Finds a group by its exact name, case included; the first match wins. The result is null when
// the item is null or has no such group. It points into the item's own list, so writes through it
// change the item, and it must not be kept once that list is rebuilt.
AditionalPartsGroup* GroupNamed(Furniture* item, const std::string& name) {
  if (!item) return nullptr;
  for (AditionalPartsGroup& group : item->additionalParts)
    if (group.name == name) return &group;
  return nullptr;
}

// Serves names whose case may differ from the catalog's. Callers go on with the name of the group
// found, because GroupNamed later compares exactly.
AditionalPartsGroup* GroupNamedIgnoringCase(Furniture* item, const std::string& name) {
  if (!item) return nullptr;
  const std::string lower = CatalogText::ToLower(name);
  for (AditionalPartsGroup& group : item->additionalParts)
    if (CatalogText::ToLower(group.name) == lower) return &group;
  return nullptr;
}

// Returns the group's own record rather than a copy, which lets SetAdditionalParts set its Group
// link in place.
AdditionalParts* PartNamed(AditionalPartsGroup& group, const std::string& name) {
  for (AdditionalParts& part : group.Parts())
    if (part.name == name) return &part;
  return nullptr;
}

bool IsComplexItem(const Furniture* item) {
  return item && (item->type == FurnitureType::Complex || item->type == FurnitureType::ModularKitchen);
}

}  // namespace

// Builds a stand-alone part that is not added to the group's list. It points back to the group, so
// the group has to outlive it. Its name is the group's currentPart, so a group marked "empty" gets
// "empty" recorded as its choice.
AdditionalParts FurnitureController::CreateEmptyLocalParts(AditionalPartsGroup& group) {
  AdditionalParts empty;
  empty.Empty = true;
  empty.name = group.currentPart;
  empty.Group = &group;
  empty.groupName = group.name;
  return empty;
}

/* CHOOSING */

void FurnitureController::SetAdditionalParts(const AdditionalParts& part, bool checkRelated) {
  // Has to run before changeblesParts is read below.
  InitChangableParts();
  AditionalPartsGroup* group = GroupNamed(furnitureModel, part.groupName);
  // A group with disableAddition takes only parts it already lists. With A and B listed, a part C
  // is dropped here and neither choice nor price changes. An Empty part passes, and so does any
  // part when the group's list is empty.
  if (group && !part.Empty && group->disableAddition && !group->Parts().empty() && !PartNamed(*group, part.name))
    return;
  // A group this item does not have records no choice; only the price is recalculated.
  if (!group) {
    UpdatePrice();
    return;
  }

  // A model is swapped only for a part with a URL while at least one changeable part still exists.
  // Otherwise control drops to the end of the method, where the choice is still recorded.
  const std::string url = part.GetModelUrl();
  bool anyChangeable = false;
  for (const auto& h : changeblesParts) anyChangeable = anyChangeable || h.Exists();
  if (!url.empty() && anyChangeable) {
    // The changeable part is sought in three steps: the regular lookup, the ones created earlier
    // for this group, and last a new one if the group is listed for dynamic creation. The middle
    // step keeps a repeated choice from creating a second one for the same group.
    FurnitureChangeblePart* fcp = GetChangebleParts(group->name);
    if (!fcp)
      for (const auto& h : createdChangebleParts)
        if (FurnitureChangeblePart* p = h.Get(); p && p->GetModelGroupName() == group->name) {
          fcp = p;
          break;
        }
    if (!fcp && std::find(dynamicCreateChangebleParts.begin(), dynamicCreateChangebleParts.end(), group->name) !=
                    dynamicCreateChangebleParts.end()) {
      const std::vector<IFacadeAttachment*> facades = GetSceneObject().GetComponentsInChildren<IFacadeAttachment>(false);
      fcp = FurnitureChangeblePart::CreateOverhangHandles(&GetTransform(), &facades);
      if (fcp) {
        createdChangebleParts.emplace_back(fcp);
        // The callback holds a plain this pointer, so it must not fire after this controller is
        // destroyed.
        fcp->SetOnLoadedCallback([this] { OnChangeblePartsUpdated(); });
      }
    }

    if (fcp) {
      if (part.Empty) {
        fcp->SetEmptyModel();
      } else {
        // The groups that give way to this part are emptied before its model is set. They go
        // through SelectAdditionalParts, so their recorded choices change as well as what is
        // shown.
        for (const std::string& hidden : fcp->partsForHideOnRelay) {
          AditionalPartsGroup* other = GroupNamedIgnoringCase(furnitureModel, hidden);
          if (!other) continue;
          AdditionalParts empty;
          empty.Empty = true;
          // The name comes from the group found, not from the hidden entry: the two may differ in
          // case, and the next lookup is exact.
          empty.groupName = other->name;
          SelectAdditionalParts(empty);
        }
        // The catalog's own record is shown (and keeps its group); a part from elsewhere as given.
        const AdditionalParts* shown = &part;
        if (AdditionalParts* own = PartNamed(*group, part.name)) {
          own->Group = group;
          shown = own;
        }
        fcp->SetModel(part.name, url, this, shown, part.defaultAnchor);
        // Related parts and conditions are applied with checkRelated false, which stops them at
        // one level. Without that, two parts naming each other as related would call back and
        // forth without end.
        if (checkRelated) {
          for (const RelatedAdditionalParts& related : part.relatedAdditionParts) {
            AditionalPartsGroup* rg = GroupNamed(furnitureModel, related.groupName);
            if (AdditionalParts* rp = rg ? PartNamed(*rg, related.partName) : nullptr) SetAdditionalParts(*rp, false);
          }
          // Conditions count only for a choice in the item's first group. Comparing addresses
          // works because group points into this same list.
          if (!furnitureModel->additionalParts.empty() && &furnitureModel->additionalParts.front() == group) {
            for (AdditionalParts& p : group->Parts()) p.IgnoreConditions = true;
            for (const ConditionAdditionalParts& condition : part.conditionAdditionalParts) {
              const AditionalPartsGroup* last = nullptr;
              // For a group with parts A, B and C and an entry naming A, a plain condition picks
              // A, while an excluding one picks B, the first part with another name. If nothing
              // fits, the group keeps its choice. Consecutive entries for the same group are
              // handled once, so groups X, X, Y lead to one pass for X and one for Y.
              for (const RelatedAdditionalParts& entry : condition.relatedAdditionalParts) {
                AditionalPartsGroup* cg = GroupNamed(furnitureModel, entry.groupName);
                if (!cg || cg == last) continue;
                AdditionalParts* chosen = nullptr;
                for (AdditionalParts& p : cg->Parts())
                  if (condition.exclude ? p.name != entry.partName : p.name == entry.partName) {
                    chosen = &p;
                    break;
                  }
                if (chosen) SetAdditionalParts(*chosen, false);
                last = cg;
              }
            }
            // Fires after the conditions are applied, but this group's own entry in
            // additionalParts is written only at the end of the method, so listeners must not
            // expect it there yet.
            onUpdateRelatedAdditionalParts.Invoke();
          }
        }
      }
      // These names belong to the changeable part, not to the chosen one, so they are applied for
      // an Empty choice too and whatever checkRelated says. They are matched by part name across
      // the groups, ignoring case, and the first hit in group order is taken as a full choice.
      for (const std::string& name : fcp->relatedAdditionalParts) {
        const std::string lower = CatalogText::ToLower(name);
        AdditionalParts* found = nullptr;
        for (AditionalPartsGroup& g : furnitureModel->additionalParts) {
          for (AdditionalParts& p : g.Parts())
            if (CatalogText::ToLower(p.name) == lower) {
              found = &p;
              break;
            }
          if (found) break;
        }
        if (found) SelectAdditionalParts(*found);
      }
    } else if (group->name == "Ножки") {
      // Legs without a changeable part of their own are handed to the kitchen set. The components
      // are tried one by one with dynamic_cast, and the first that is a kitchen set is used.
      IFurnitureRoomObject* ro = GetRoomObject();
      // The room object is a kitchen set (the set's component on the room object's scene object).
      IFurnitureKitchenSet* kitchen = nullptr;
      if (ro)
        for (engine::Component* c : ro->RoomComponent().GetSceneObject().GetComponents<engine::Component>())
          if (!kitchen) kitchen = dynamic_cast<IFurnitureKitchenSet*>(c);
      if (kitchen) {
        group->currentPart = part.name;
        kitchen->DownloadLegsPrefab(url, &part);
      }
    }
  }
  // Reached whether or not a model was shown, so the choice holds without a visible part. The
  // price comes last, once the map and the group both have the new name.
  additionalParts[group->name] = part.name;
  group->SelectedPart(part.name);
  UpdatePrice();
}

void FurnitureController::SelectAdditionalParts(const AdditionalParts& part) {
  if (HasChilds()) {
    SetGroupAdditionalParts(part);
    return;
  }
  SetAdditionalParts(part, true);
}

// In a composition the parent gets the first chance, so that sibling modules change together.
// SetGroupAdditionalParts stands last in the condition because it already makes the choice; it may
// run only when the other checks hold. If it returns false, the choice stays with this controller.
void FurnitureController::SelectAdditionalPartsWithComposition(const AdditionalParts& part) {
  FurnitureController* p = parent.Get();
  IFurnitureRoomObject* ro = GetRoomObject();
  if (p && ro && ro->IsInCompostion() && p->SetGroupAdditionalParts(part)) return;
  SelectAdditionalParts(part);
}

void FurnitureController::SelectAdditionalPartsCommand(const AdditionalParts& part) {
  // Undo restores the object's whole record from before the choice.
  std::shared_ptr<IRoomObjectChange> change;
  // The record is opened before the choice and closed after it, so it spans the whole change. With
  // no command provider or room object component the choice is still made, just without a record.
  if (IRoomObjectChangeCommands* commands = Provider<IRoomObjectChangeCommands>::Get())
    if (engine::Component* ro = GetRoomObjectComponent()) change = commands->OpenChangeRoomObjectCommand(ro);
  SelectAdditionalPartsWithComposition(part);
  if (change) change->SerializeEndRoomObject();
}

// Returns false, with nothing changed, when the composite's own item lacks the group. Otherwise
// the direct children get the part, and a child without that group only recalculates its price.
// The composite records the name but shows no model itself.
bool FurnitureController::SetGroupAdditionalParts(const AdditionalParts& part) {
  if (!GroupNamed(furnitureModel, part.groupName)) return false;
  for (FurnitureController* child : Childs()) child->SetAdditionalParts(part, true);
  additionalParts[part.groupName] = part.name;
  return true;
}

// Resolves plain names and goes straight to SetAdditionalParts, so the choice is neither passed to
// children nor recorded for undo. An unknown group or part is logged and changes nothing.
void FurnitureController::SelectAdditionalPart(const std::string& partsGroup, const std::string& partName) {
  AditionalPartsGroup* group = GroupNamed(furnitureModel, partsGroup);
  if (!group) {
    engine::Log::Error("No such group " + partsGroup);
    return;
  }
  if (AdditionalParts* part = PartNamed(*group, partName)) {
    SetAdditionalParts(*part, true);
    return;
  }
  engine::Log::Error("No such part " + partsGroup + "::" + partName);
}

// Works as a switch. With nothing chosen, or "отсутствует" in any case, it takes the group's first
// part; with something chosen it goes to the group's Empty part, or does nothing if there is none.
// The group name is matched as a substring, so "Hand" finds "Handles".
void FurnitureController::SeletctFirstAdditionalPartInGroup(const std::string& groupName) {
  AditionalPartsGroup* group = nullptr;
  for (AditionalPartsGroup* g : GetAditionalParts())
    if (g->name.find(groupName) != std::string::npos) {
      group = g;
      break;
    }
  if (!group) return;
  const std::string current = GetSelectedAdditionalPart(groupName);
  if (!current.empty() && CatalogText::ToLower(current) != "отсутствует") {
    for (AdditionalParts& p : group->Parts())
      if (p.Empty) {
        SelectAdditionalPartsCommand(p);
        return;
      }
    return;
  }
  if (!group->Parts().empty()) SelectAdditionalPartsCommand(group->Parts().front());
}

/* READING */

std::vector<AditionalPartsGroup*> FurnitureController::GetAditionalParts() {
  if (HasChilds() || IsComplexItem(furnitureModel)) return GetGroupAditionalParts();
  std::vector<AditionalPartsGroup*> out;
  if (!furnitureModel) return out;
  for (AditionalPartsGroup& group : furnitureModel->additionalParts) out.push_back(&group);
  bool anyChangeable = false;
  for (const auto& h : changeblesParts) anyChangeable = anyChangeable || h.Exists();
  if (!anyChangeable) return out;
  // The list is already complete here, so an exception only cuts short the linking of groups to
  // their controllers; the caller still gets every group.
  try {
    for (AditionalPartsGroup* group : out) {
      if (FurnitureChangeblePart* fcp = GetChangebleParts(group->name)) group->controller = fcp;
      group->rootController = this;
    }
  } catch (const std::exception& e) {
    engine::Log::Info(e.what());
  }
  return out;
}

// Merges the groups open to group editing, the composite's own first. Names from children are
// listed once: if two modules both have "Handles", the result points to the group of the first.
std::vector<AditionalPartsGroup*> FurnitureController::GetGroupAditionalParts() {
  std::vector<AditionalPartsGroup*> out;
  auto listed = [&](const std::string& name) {
    for (const AditionalPartsGroup* g : out)
      if (g->name == name) return true;
    return false;
  };
  if (furnitureModel)
    for (AditionalPartsGroup& group : furnitureModel->additionalParts)
      if (group.enableGroupEditing) out.push_back(&group);
  for (FurnitureController* child : Childs()) {
    if (!child->furnitureModel) continue;
    for (AditionalPartsGroup& group : child->furnitureModel->additionalParts)
      if (group.enableGroupEditing && !listed(group.name)) out.push_back(&group);
  }
  // A query never overwrites a choice: only groups without an entry take their default.
  for (const AditionalPartsGroup* group : out)
    if (!additionalParts.contains(group->name)) additionalParts[group->name] = group->currentPart;
  return out;
}

// A composite answers for its children alone and ignores its own item. The call recurses, so
// nested composites are covered too.
bool FurnitureController::HasAdditionalParts() {
  const std::vector<FurnitureController*> children = Childs();
  if (children.empty()) return furnitureModel && furnitureModel->HasAdditionalParts();
  for (FurnitureController* child : children)
    if (child->HasAdditionalParts()) return true;
  return false;
}

bool FurnitureController::HasAdditionalParts(const std::string& name) {
  const std::vector<FurnitureController*> children = Childs();
  if (children.empty()) return furnitureModel && furnitureModel->HasAdditionalParts(name);
  for (FurnitureController* child : children)
    if (child->HasAdditionalParts(name)) return true;
  return false;
}

// One child must have more than one option by itself; options of several children are not added
// up.
bool FurnitureController::HasMoreThenOneAdditional() {
  const std::vector<FurnitureController*> children = Childs();
  if (children.empty()) return furnitureModel && furnitureModel->HasMoreThenOneAdditional();
  for (FurnitureController* child : children)
    if (child->HasMoreThenOneAdditional()) return true;
  return false;
}

/* STARTING AND CARRYING CHOICES */

void FurnitureController::InitAdditionalParts() {
  // Only fills the map from the catalog defaults, overwriting earlier entries; no model is loaded
  // and no price is calculated. InitLocalAdditionalParts is the one that applies the defaults as
  // real choices.
  if (!furnitureModel || furnitureModel->IsComplex() || furnitureModel->additionalParts.empty()) return;
  for (const AditionalPartsGroup& group : furnitureModel->additionalParts) additionalParts[group.name] = group.currentPart;
}

void FurnitureController::InitLocalAdditionalParts() {
  if (!furnitureModel) return;
  for (std::size_t i = 0; i < furnitureModel->additionalParts.size(); ++i) {
    AditionalPartsGroup& group = furnitureModel->additionalParts[i];
    // "empty" is a marker for no part, not a part name to look up. A default that names no listed
    // part is skipped.
    if (group.currentPart != "empty") {
      if (AdditionalParts* part = PartNamed(group, group.currentPart)) SelectAdditionalParts(*part);
    } else {
      SelectAdditionalParts(CreateEmptyLocalParts(group));
    }
  }
}

void FurnitureController::InitChildAdditionalParts(const PartsDictionary& parentParts, bool forceReplace) {
  if (!furnitureModel || furnitureModel->additionalParts.empty()) return;
  // Without choices from the parent the item applies its own defaults, and the loop below has
  // nothing to do.
  if (parentParts.empty()) InitLocalAdditionalParts();
  // The flag stays set while the parent's choices are applied. A return added inside the loop
  // would have to clear it first.
  SetLockFlag(LockModifyFlags::InitChildAdditionalParts, true);
  for (const auto& [groupName, partName] : parentParts) {
    AditionalPartsGroup* group = GroupNamed(furnitureModel, groupName);
    if (!group) continue;
    AdditionalParts* part = PartNamed(*group, partName);
    // If the child's current part is A and the parent chose B, B is taken only with forceReplace;
    // otherwise A is applied again below. A child with no current part takes B either way.
    if (part && (forceReplace || group->currentPart.empty() || group->currentPart == part->name)) {
      SelectAdditionalParts(*part);
      continue;
    }
    if (group->currentPart.empty()) continue;
    if (group->currentPart == "empty") {
      SelectAdditionalParts(CreateEmptyLocalParts(*group));
    } else if (AdditionalParts* fallback = PartNamed(*group, group->currentPart)) {
      SelectAdditionalParts(*fallback);
    }
  }
  SetLockFlag(LockModifyFlags::InitChildAdditionalParts, false);
}

// Carries choices over by group name. If Handles was "Steel", the other item's "Steel" is kept;
// failing that, its selected part is used, then its first part. Groups it lacks, or that offer
// nothing, are dropped, so a null item clears all choices.
void FurnitureController::TakeAdditionalPartsFromAnotherFurniture(Furniture* anotherFurniture) {
  PartsDictionary next;
  for (const auto& [groupName, partName] : additionalParts) {
    AditionalPartsGroup* group = GroupNamed(anotherFurniture, groupName);
    if (!group) continue;
    if (PartNamed(*group, partName)) {
      next[groupName] = partName;
    } else if (!group->SelectedPart().empty()) {
      next[groupName] = group->SelectedPart();
    } else if (!group->Parts().empty()) {
      next[groupName] = group->Parts().front().name;
    }
  }
  // The new map is built aside because the loop is still reading the old one.
  additionalParts = std::move(next);
}

void FurnitureController::SynchronizeAdditionalPartsWithModel() {
  InitChangableParts();
  std::vector<std::string> names;
  for (const auto& h : changeblesParts)
    if (const FurnitureChangeblePart* p = h.Get()) names.push_back(p->GetSceneObject().GetName());
  // With no changeable parts alive, the element's list is left as it was instead of being replaced
  // by an empty one.
  if (names.empty()) return;
  if (auto* element = dynamic_cast<FurnitureElement*>(furnitureModel)) element->SetUsingAdditionalParts(names);
}

}  // namespace DuduverudIzeriv
