// Choosing an option of a changeable part, emptying the group, and the handle groups made from
// code: overhang handles on the facades and the facade nearest to a handle.

#include <limits>

#include "catalog/model/AdditionalParts.h"
#include "content/BundlesLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/parts/Handles.h"

namespace DuduverudIzeriv {

// Switches a changeable part between options. A choice first looks for a local part by name, and
// only when none is found starts a load task that carries the generation number drawn for that
// choice. Emptying the group or choosing again raises the number, which is how the task recognises
// that its result is out of date. Clearing runs through the main model, the facade objects, the
// local parts and the slots, and also marks the group as empty. The rest builds a group with one
// handle slot for each facade and measures which facade a handle belongs to.
void FurnitureChangeblePart::SetModel(const std::string& name, const std::string& url, engine::Component* furnitureController,
                                      const AdditionalParts* part, int defaultAnchor) {
  currentPartEmpty = false;
  rootFurnitureController = furnitureController;
  // Only an option that finished loading may become the fallback. With A shown, choosing B and
  // then C before B is ready keeps A here, so a failure of C goes back to A and not to B.
  shownBeforeChoice_ = loadedAndReady ? additionalPart : shownBeforeChoice_;
  additionalPart = part;
  useRoomObject = part && part->enableRoomObject;
  // The default applies only while no anchor is chosen; -1 stands for none on both sides.
  if (defaultAnchor != -1 && currentAnchor == -1) currentAnchor = defaultAnchor;
  std::string key = url;
  if (IsFacade() && part) key = GetFacadeUrlBySize(*part);
  // A newer choice supersedes any load still under way for this group, a local one too.
  const std::uint64_t generation = ++choiceGeneration;
  // Both lookups run before the test, so a main local part and local parts in the slots can be
  // shown by the same choice.
  const bool localPart = ActivatPart(name);
  const bool localGroup = ActivateMultipleLocalParts(name);
  if (localPart || localGroup) {
    // Shown at once; a load of an earlier choice is dropped, so nothing is under way.
    shownBeforeChoice_ = part;
    // Listeners hear of a local choice only when it cut short a load, which had left the group
    // marked as not ready.
    if (!loadedAndReady) NotifyLoaded();
    return;
  }
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader) return;
  loader->StartTask(LoadModelCoroutine(engine::Handle<FurnitureChangeblePart>(this), name, key, part, generation));
}

void FurnitureChangeblePart::SetEmptyModel() {
  additionalPart = nullptr;
  // A load still under way for an earlier choice is dropped, so the group is ready.
  ++choiceGeneration;
  DestroyModel();
  if (!loadedAndReady) NotifyLoaded();
}

void FurnitureChangeblePart::DestroyModel() {
  // InitNewPart reads this flag and drops the model it was given, so SetModel has to clear it
  // before a new load.
  currentPartEmpty = true;
  DestroyModel(model, true);
  DestroyFacadeObjects();
  DeactivateCurrentLocalParts();
  for (MultipleChanbaleParts& slot : multipleParts) DestroyModel(&slot);
  if (HandlesSlots* slots = handleSlots.Get()) slots->ResetOffset();
  if (OverhangHandles* handles = overhangHandles.Get()) handles->ResetHandlesOffset();
}

// Local parts belong to the group and are shown again later, so they are only hidden. Without a
// main model the active local part is hidden instead. In that case the handle and the stored
// position stay as they are, whatever resetPosition says.
void FurnitureChangeblePart::DestroyModel(engine::Handle<engine::SceneObject>& main, bool resetPosition) {
  if (!main && !localParts.empty()) usedLocal = true;
  if (usedLocal) {
    engine::SceneObject* hide = main.Get();
    if (!hide)
      for (const auto& h : localParts)
        if (engine::SceneObject* o = h.Get(); o && o->ActiveSelf()) hide = o;
    if (hide) hide->SetActive(false);
    return;
  }
  if (engine::SceneObject* m = main.Get()) engine::Object::DestroyImmediate(m);
  main = nullptr;
  if (resetPosition) {
    localRotation = engine::Quaternion::Identity();
    localPosition = {};
    // A zero scale means that no scale is stored; the set-up of a new model tests for it before it
    // scales a room object.
    localScale = {};
  }
}

void FurnitureChangeblePart::DestroyModel(MultipleChanbaleParts* mcp) {
  if (!mcp) return;
  if (engine::SceneObject* m = mcp->model.Get()) engine::Object::Destroy(m);
}

void FurnitureChangeblePart::DestroyFacadeObjects() {
  for (const auto& f : fasades)
    if (engine::SceneObject* o = f.Get()) engine::Object::Destroy(o);
  fasades.clear();
}

bool FurnitureChangeblePart::IsPartActive() const {
  if (model && model->ActiveSelf()) return true;
  for (const MultipleChanbaleParts& slot : multipleParts)
    if (slot.HaveModel()) return true;
  return false;
}

/* HANDLE GROUPS */

FurnitureChangeblePart* FurnitureChangeblePart::CreateOverhangHandles(engine::Transform* root,
                                                                      const std::vector<IFacadeAttachment*>* facades) {
  if (!facades) {
    engine::Log::Error("No facades " + (root ? root->GetSceneObject().GetName() : std::string()));
    return nullptr;
  }
  engine::SceneObject* go = engine::SceneObject::Create("OverhangHandles");
  go->GetTransform().SetParent(root, false);
  go->GetTransform().SetLocalPosition({});
  auto* part = go->AddComponent<FurnitureChangeblePart>();
  part->InitOvergangHandles(*facades);
  return part;
}

void FurnitureChangeblePart::InitOvergangHandles(const std::vector<IFacadeAttachment*>& facades) {
  OverhangHandles* handles = GetSceneObject().AddComponent<OverhangHandles>();
  overhangHandles = handles;
  groupName = "Накладные ручки";
  for (IFacadeAttachment* facade : facades) {
    // Null facades get no slot, so slot numbers can differ from list positions: {A, null, B} gives
    // slots 0 and 1.
    if (!facade) continue;
    MultipleChanbaleParts slot;
    engine::SceneObject* go = engine::SceneObject::Create("OverhangHandle");
    go->GetTransform().SetParent(&GetTransform(), false);
    auto* handle = go->AddComponent<HandleObject>();
    handle->AttachToFacadeData(facade);
    go->GetTransform().SetPosition(facade->GetTopPosition());
    slot.root = &go->GetTransform();
    multipleParts.push_back(std::move(slot));
    partsForHideOnRelay = {"Ручки для ящиков", "Ручки для дверок", "Врезные ручки"};
    handles->AddHandleObject(handle);
  }
}

bool FurnitureChangeblePart::IsHandleSlots() const {
  const HandlesSlots* slots = handleSlots.Get();
  return slots && !slots->handleSlots.empty();
}

IFacadeAttachment* FurnitureChangeblePart::FindFacadeForHandle(const engine::Transform& handle) const {
  auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get());
  engine::Component* ro = furniture ? furniture->GetRoomObjectComponent() : nullptr;
  if (!ro) return nullptr;
  IFacadeAttachment* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (IFacadeAttachment* candidate : ro->GetSceneObject().GetComponentsInChildren<IFacadeAttachment>(false)) {
    auto* c = dynamic_cast<engine::Component*>(candidate);
    if (!c) continue;
    // The distance is taken in each facade's own space, where its bounds are given, so a turned
    // facade is measured against its real box.
    const engine::Vector3 local = c->GetTransform().InverseTransformPoint(handle.GetPosition());
    const float d = std::sqrt(candidate->GetLocalBounds().SqrDistance(local));
    // On a tie the facade found first wins, and with no candidates the result is null.
    if (d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  }
  return best;
}

}  // namespace DuduverudIzeriv
