/*
 * Binds one piece of furniture to its scene object: it finds the replaceable parts, activators,
 * animation, box and room object around it and keeps handles to them. OnCreate collects the parts
 * and gives them a callback; when the last of them has loaded, the controller becomes ready and
 * tells its listener. Size, orientation, locking and flipping are answered through GetRoomObject,
 * which may return null. Handles and cached casts are checked before use because the objects
 * behind them can disappear, and a clone has to remap them. On destruction the controller leaves
 * its parent and the sensors.
 */
#include "furniture/FurnitureController.h"

#include <algorithm>

#include "core/base/Provider.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/IFurnitureServices.h"
#include "furniture/LightSnapshot.h"
#include "furniture/animation/AnimationController.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {

// Components of T on the object and its children, active ones only unless asked.
template <class T>
std::vector<T*> InChildren(const engine::Component& c, bool includeInactive) {
  return c.GetSceneObject().GetComponentsInChildren<T>(includeInactive);
}

// The first live component of the object itself that is an I, in component order. The world's
// type index answers at once when the object and its children hold none, the usual case, so the
// components are not cast one by one.
template <class I>
engine::Component* FirstOwnComponentOf(const engine::SceneObject& o) {
  if (!o.GetComponentInChildren<I>(true)) return nullptr;
  for (const auto& c : o.Components())
    if (!c->IsDestroyed() && dynamic_cast<I*>(c.get())) return c.get();
  return nullptr;
}

}  // namespace

/* CREATION SEQUENCE */

std::vector<std::string> FurnitureController::DefaultDynamicCreateChangebleParts() {
  // The local static is built on the first call, so the initialiser of another static object may
  // call this before dynamicCreateChangebleParts has its value.
  static const std::vector<std::string> parts{"Накладные ручки"};
  return parts;
}

const std::vector<std::string> FurnitureController::dynamicCreateChangebleParts = DefaultDynamicCreateChangebleParts();

void FurnitureController::OnCreate() {
  InitUpholstery();
  InitChangableParts();
  // Only fills a gap: a preset that is already current is kept, and an empty list leaves none
  // chosen.
  if (!HasCurrentPreset() && !upholsteryPresets.empty()) currentPreset = upholsteryPresets.front();
  // Looks at the components of this object alone; a calculator on a child is not taken.
  squareCalculator = FirstOwnComponentOf<IMaterialsSquareCalculator>(GetSceneObject());
  InitActivators();
  InitMaterialsPresets();
  UpdateAdditionalPartsForPrice();
  SetDefaultLight();
}

void FurnitureController::OnCloned(const engine::CloneMap& map) {
  auto remapAll = [&map](auto& handles) {
    for (auto& h : handles) h = map.Remap(h);
  };
  furAnimation = map.Remap(furAnimation);
  remapAll(childs);
  currentActivator = map.Remap(currentActivator);
  remapAll(changeblesParts);
  parent = map.Remap(parent);
  squareCalculator = map.Remap(squareCalculator);
  remapAll(createdChangebleParts);
  boxObject = map.Remap(boxObject);
  ownSensorController = map.Remap(ownSensorController);
  notOwnSensorController = map.Remap(notOwnSensorController);
  // Goes through SetRoomObject so that roomObject is derived again from the remapped component and
  // the two handles cannot point into different copies.
  SetRoomObject(map.Remap(roomComponent_).Get());
  // The cached renderers belong to the source. The Find test keeps a copy that has no block from
  // getting one just to clear it.
  if (seldom_.Find()) seldom_.Get().renderers.clear();
  renderersDirty_ = true;
}

void FurnitureController::Init(Furniture* fur) {
  furnitureModel = fur;
  InitUpholstery();
  InitChangableParts();
}

void FurnitureController::SetFurniture(Furniture* value) {
  furnitureModel = value;
  SetDefaultUpholsteryPreset();
  SynchronizeAdditionalPartsWithModel();
  SetTexturePressetsFromTexturesCatalog();
}

void FurnitureController::InitChangableParts() {
  // One live entry is enough to keep the existing list. Only when none is alive is it rebuilt from
  // the children, and then parts on inactive objects are left out.
  bool any = false;
  for (const auto& p : changeblesParts) any = any || p.Exists();
  if (!any) {
    changeblesParts.clear();
    for (FurnitureChangeblePart* part : InChildren<FurnitureChangeblePart>(*this, false)) changeblesParts.emplace_back(part);
  }
  // Runs for a kept list as well as a rebuilt one. The lambda holds a plain this, so a part must
  // not call it after the controller is gone.
  for (const auto& h : changeblesParts)
    if (FurnitureChangeblePart* part = h.Get()) part->SetOnLoadedCallback([this] { OnChangeblePartsUpdated(); });
}

FurnitureChangeblePart* FurnitureController::GetChangebleParts(const std::string& groupName) const {
  for (const auto& part : changeblesParts)
    if (FurnitureChangeblePart* p = part.Get(); p && p->GetModelGroupName() == groupName) return p;
  return nullptr;
}

void FurnitureController::AddChangableParts(FurnitureChangeblePart* fcp) {
  if (!fcp) return;
  changeblesParts.emplace_back(fcp);
  // The late part reports through the same callback, so the readiness check waits for it as well.
  fcp->SetOnLoadedCallback([this] { OnChangeblePartsUpdated(); });
  renderersDirty_ = true;
}

void FurnitureController::OnChangeblePartsUpdated() {
  // A part that loaded has a new model: the renderer cache of the visibility test is stale.
  renderersDirty_ = true;
  // Each part calls in when it loads, and any live part that is still loading ends the call. With
  // three parts the first two calls stop here and the third one notifies; destroyed parts do not
  // hold it up. A later reload notifies again.
  for (const auto& h : changeblesParts)
    if (const FurnitureChangeblePart* p = h.Get(); p && !p->LoadedAndReady()) return;
  for (const auto& h : createdChangebleParts)
    if (const FurnitureChangeblePart* p = h.Get(); p && !p->LoadedAndReady()) return;
  isReady_ = true;
  if (onUpdateTexturePresset) onUpdateTexturePresset(this);
}

std::string FurnitureController::GetSelectedAdditionalPart(const std::string& groupName) const {
  // An entry in additionalParts overrides the model's own choice, even if its text is empty.
  // Without an entry, a missing model or an unknown group gives an empty string.
  if (auto it = additionalParts.find(groupName); it != additionalParts.end()) return it->second;
  if (!furnitureModel) return "";
  for (const AditionalPartsGroup& group : furnitureModel->additionalParts)
    if (group.name == groupName) return group.currentPart;
  return "";
}

// Takes over the default anchor of the part that the other furniture has selected in the group of
// the same name. Only the number changes; the model stays where it is until SelectAnchor is
// called.
void FurnitureController::ResetChangeblePartsAnchors(const Furniture* anotherFurniture) {
  if (!anotherFurniture) return;
  for (const auto& h : changeblesParts) {
    FurnitureChangeblePart* part = h.Get();
    if (!part || !part->additionalPart) continue;
    for (const AditionalPartsGroup& group : anotherFurniture->additionalParts) {
      if (group.name != part->GetModelGroupName() || group.parts.empty() || group.currentPart.empty()) continue;
      for (const AdditionalParts& ap : group.parts)
        if (ap.name == group.currentPart) part->currentAnchor = ap.defaultAnchor;
      // The first usable group of that name settles the matter for this part, whether or not its
      // selected part was found.
      break;
    }
  }
}

void FurnitureController::InitActivators() {
  if (engine::Light* light = GetSceneObject().GetComponentInChildren<engine::Light>()) {
    IFurnitureActivator* act = nullptr;
    // Searches the object that carries the light; if several activators fit, the last one is kept.
    // Only when there is none is the factory asked to add one, and it is given the furniture's own
    // object.
    for (const auto& c : light->GetSceneObject().Components())
      if (auto* a = c->IsDestroyed() ? nullptr : dynamic_cast<IFurnitureActivator*>(c.get());
          a && a->ActivatorKind() == IFurnitureActivator::Kind::Light)
        act = a;
    if (!act)
      if (IFurnitureActivatorFactory* factory = Provider<IFurnitureActivatorFactory>::Get())
        act = factory->AddLightActivator(GetSceneObject());
    if (act) {
      act->SetFurnitureController(this);
      currentActivator = dynamic_cast<engine::Component*>(act);
    }
  }
  // Neither search below can find anything when the subtree holds no activator at all.
  if (!GetSceneObject().GetComponentInChildren<IFurnitureActivator>(true)) return;
  // Every find overwrites currentActivator, so the order sets the priority: a switch replaces a
  // device, and either replaces the light activator from above.
  for (IFurnitureActivator::Kind kind : {IFurnitureActivator::Kind::Device, IFurnitureActivator::Kind::Switch}) {
    IFurnitureActivator* found = nullptr;
    // The furniture's own components come before those of its children, and the first match is
    // kept.
    for (const auto& c : GetSceneObject().Components())
      if (auto* a = c->IsDestroyed() ? nullptr : dynamic_cast<IFurnitureActivator*>(c.get());
          !found && a && a->ActivatorKind() == kind)
        found = a;
    // This search sees active children only, although the test above also counts inactive ones.
    if (!found)
      for (IFurnitureActivator* a : InChildren<IFurnitureActivator>(*this, false))
        if (!found && a->ActivatorKind() == kind) found = a;
    if (found) {
      found->SetFurnitureController(this);
      currentActivator = dynamic_cast<engine::Component*>(found);
    }
  }
}

void FurnitureController::SetDefaultLight() {
  Serialization::LightProperties defaults;
  // The namespace is spelled out because the plain name would resolve to this method, which takes
  // no arguments.
  DuduverudIzeriv::SetDefaultLight(defaults, GetSceneObject().GetComponentInChildren<engine::Light>());
}

// Registers an operator already present among the active children, or else has the room object
// make a box-shaped one if haveBooleanOperator asks for it.
void FurnitureController::InitBooleanOperator() {
  IFurnitureRoomObject* ro = GetRoomObject();
  engine::Component* op = nullptr;
  for (engine::Component* c : InChildren<engine::Component>(*this, false))
    if (dynamic_cast<IFurnitureBooleanOperator*>(c)) {
      op = c;
      break;
    }
  if (op) {
    auto* cutter = dynamic_cast<IFurnitureBooleanOperator*>(op);
    for (const auto& h : changeblesParts) {
      const FurnitureChangeblePart* part = h.Get();
      if (!part) continue;
      // Operators inside a replaceable part belong to that part.
      const engine::SceneObject* creator = cutter ? cutter->ParentCreatorObject() : nullptr;
      // Leaves the whole method, so an operator owned by a part is neither registered with the
      // room object nor replaced by a box.
      if (creator && part->IsChangeblePart(creator)) return;
      if (part->IsChangeblePart(&op->GetSceneObject())) return;
    }
    if (ro) ro->SetBooleanOperatorComponent(op);
    return;
  }
  if (!haveBooleanOperator || !ro) return;
  ro->InitBoxBooleanOperator();
  // InitBoxColliders records this size, so it has to run earlier for the size to apply. A zero
  // size leaves the box as the room object made it.
  if (defaultBoxColliderSize != engine::Vector3()) {
    ro->SetBooleanSize(defaultBoxColliderSize);
    ro->RoomBooleanUpdate();
  }
}

void FurnitureController::InitBoxColliders() {
  for (engine::Collider* collider : InChildren<engine::Collider>(*this, false)) {
    // The size has to be read before the collider is destroyed; with several boxes the last one
    // counts. The loop runs over a returned list, so destroying colliders does not disturb it.
    if (auto* box = dynamic_cast<engine::BoxCollider*>(collider)) defaultBoxColliderSize = box->GetSize();
    engine::Object::DestroyImmediate(collider);
  }
  // Comes after the loop, which would otherwise destroy the newly built colliders too.
  if (useMeshCollider)
    if (IFurnitureRoomObject* ro = GetRoomObject()) ro->BuildMeshColliders();
}

/* PROPERTIES */

Size& FurnitureController::GetSize() {
  // Measured on first use and then kept, with the room's x, y and z becoming width, height and
  // length. Without a room object the size stays zero and the next call tries again. The caller
  // gets a reference and can change the stored value.
  if (currentSize.IsZero())
    if (IFurnitureRoomObject* ro = GetRoomObject()) {
      const engine::Vector3 s = ro->RoomLocalSize();
      currentSize.width = s.x;
      currentSize.height = s.y;
      currentSize.length = s.z;
    }
  return currentSize;
}

FurnitureAnimation* FurnitureController::FurnAnim() {
  // A search result is returned but not stored; IsSetAnimation is the call that keeps it.
  if (FurnitureAnimation* a = furAnimation.Get()) return a;
  return GetSceneObject().GetComponentInChildren<FurnitureAnimation>();
}

void FurnitureController::FurnAnim(FurnitureAnimation* value) { furAnimation = value; }

std::vector<FurnitureController*> FurnitureController::Childs() {
  // Dead entries are dropped for good, while a live child without a room object is only left out
  // of the result and stays in the list.
  std::erase_if(childs, [](const engine::Handle<FurnitureController>& h) { return !h.Exists(); });
  std::vector<FurnitureController*> out;
  out.reserve(childs.size());
  for (const auto& h : childs)
    if (FurnitureController* c = h.Get(); c && c->GetRoomObject()) out.push_back(c);
  return out;
}

const std::string& FurnitureController::GUID() {
  // Made on first request, so the identifier stays the same for later calls and one that was
  // already set is kept.
  if (guid.empty()) guid = engine::Guid::NewGuid().ToStringD();
  return guid;
}

FurnitureController::ModuleOrientaion FurnitureController::Orientation() {
  // None means that the model does not allow this flip. If it does, a missing room object or an
  // unset side counts as Right, so such furniture always has a side.
  if (!furnitureModel || !furnitureModel->size.enableFlipZ) return ModuleOrientaion::None;
  IFurnitureRoomObject* ro = GetRoomObject();
  const ModuleOrientaion o = ro ? ro->RoomOrientation() : ModuleOrientaion::None;
  return o == ModuleOrientaion::None ? ModuleOrientaion::Right : o;
}

engine::Component* FurnitureController::GetRoomObjectComponent() {
  // A room object stored by the callers wins over the one found before.
  if (roomObject.Exists()) {
    // The cast is repeated only when the address or the id changes. Both are compared because a
    // new object may be given the address of a destroyed one.
    const engine::Object* found = engine::Object::Find(roomObject.Id());
    RoomCasts& casts = roomCasts_;
    if (found != casts.storedFrom || roomObject.Id() != casts.storedId) {
      casts.storedFrom = found;
      casts.storedId = roomObject.Id();
      casts.stored = dynamic_cast<engine::Component*>(const_cast<engine::Object*>(found));
    }
    if (casts.stored) return casts.stored;
  }
  // A live earlier result is reused. During destruction no new search is started, so the result
  // may be null.
  if (roomComponent_.Exists() || IsDestroyed() || GetSceneObject().IsDestroyed()) return roomComponent_.Get();
  // An object that is itself a box gets no room object, and the search is skipped before it could
  // pick up one from a parent or child.
  for (engine::Component* c : GetSceneObject().GetComponents<engine::Component>())
    if (dynamic_cast<IFurnitureBox*>(c)) return nullptr;
  // Parents are preferred to children, and inactive objects count in both directions. A miss is
  // stored as null, so the next call searches again.
  IFurnitureRoomObject* found = GetSceneObject().GetComponentInParent<IFurnitureRoomObject>(true);
  if (!found) found = GetSceneObject().GetComponentInChildren<IFurnitureRoomObject>(true);
  SetRoomObject(found ? &found->RoomComponent() : nullptr);
  return roomComponent_.Get();
}

void FurnitureController::SetRoomObject(engine::Component* value) {
  roomComponent_ = value;
  auto* ro = dynamic_cast<IFurnitureRoomObject*>(value);
  // Both handles are set together. A component without the furniture interface stays in
  // roomComponent_ but clears roomObject, and GetRoomObject then answers null.
  roomObject = ro ? ro->RoomHandle() : engine::Handle<RoomObject>();
}

IFurnitureRoomObject* FurnitureController::GetRoomObject() {
  engine::Component* c = GetRoomObjectComponent();
  if (!c) return nullptr;
  RoomCasts& casts = roomCasts_;
  // Uses the same address and id check as the stored room object, so frequent calls do not pay for
  // the cast each time.
  if (c != casts.roomFrom || c->GetId() != casts.roomId) {
    casts.roomFrom = c;
    casts.roomId = c->GetId();
    casts.room = dynamic_cast<IFurnitureRoomObject*>(c);
  }
  return casts.room;
}

IFurnitureBox* FurnitureController::GetBoxObject() {
  // A box found once is reused while it lives; a failed search is repeated on the next call.
  if (auto* b = dynamic_cast<IFurnitureBox*>(boxObject.Get())) return b;
  IFurnitureBox* found = GetSceneObject().GetComponentInParent<IFurnitureBox>(true);
  if (!found) found = GetSceneObject().GetComponentInChildren<IFurnitureBox>(true);
  boxObject = found ? &found->BoxComponent() : nullptr;
  return found;
}

void FurnitureController::SetRelatedAddtionalPartsChangedCallback(std::function<void()> callback) {
  // Clearing first makes this a replacement, not an addition, and it removes every handler on the
  // event. An empty callback therefore just switches the notification off.
  onUpdateRelatedAdditionalParts.Clear();
  if (callback) onUpdateRelatedAdditionalParts.Add(engine::Event<>::Handler(std::move(callback)));
}

/* SELECTION, DRAG AND MOVEMENT */

void FurnitureController::OnChangeSelection(bool isSelected) {
  // The flag is set before the events fire, so a handler that asks the controller already gets the
  // new state.
  isSelected_ = isSelected;
  if (isSelected)
    OnSelect.Invoke();
  else
    OnDeselect.Invoke();
  if (useOutline_) HiglightWithOutline(isSelected);
}

void FurnitureController::HiglightWithOutline(bool highlight) {
  IOutlineHighlighter* outline = Provider<IOutlineHighlighter>::Get();
  if (!outline) return;
  std::vector<engine::SceneObject*> objects;
  for (engine::Renderer* r : InChildren<engine::Renderer>(*this, false)) objects.push_back(&r->GetSceneObject());
  // Highlighting passes all objects as one group, while removal goes object by object.
  if (highlight) {
    outline->HighlightGroup(objects);
  } else {
    for (engine::SceneObject* o : objects) outline->RemoveHighlight(o);
  }
}

void FurnitureController::LockMovement(bool locked) {
  // Without a room object the request has no effect, and IsDragStatic then answers false.
  if (IFurnitureRoomObject* ro = GetRoomObject()) ro->SetDragStatic(locked);
}

bool FurnitureController::IsDragStatic() {
  IFurnitureRoomObject* ro = GetRoomObject();
  return ro && ro->IsDragStatic();
}

bool FurnitureController::IsFlipXEnabled() {
  // The model's permission is enough by itself; otherwise a flip tool on the room object allows
  // it, even when no model is set.
  if (furnitureModel && furnitureModel->size.enableFlipX) return true;
  IFurnitureRoomObject* ro = GetRoomObject();
  return ro && ro->HasFlipTool();
}

bool FurnitureController::IsFlipYEnabled() {
  // The Y flip is governed by enableFlipZ, the same flag that Orientation reads.
  if (furnitureModel && furnitureModel->size.enableFlipZ) return true;
  IFurnitureRoomObject* ro = GetRoomObject();
  return ro && ro->HasFlipTool();
}

/* ANIMATION */

bool FurnitureController::IsSetAnimation(bool applyAnimator) {
  // Searches only when no live animation is held, and stores the result for the later calls.
  if (!furAnimation.Exists()) furAnimation = GetSceneObject().GetComponentInChildren<FurnitureAnimation>();
  FurnitureAnimation* animation = furAnimation.Get();
  if (animation && applyAnimator) {
    // The handlers ask for the player when the event fires instead of holding a pointer to it, so
    // they do nothing if there is none by then.
    animation->SetOnStopEvent([] {
      if (AnimationController* player = AnimationController::inst()) player->SetPlayBackward();
    });
    animation->SetOnStartEvent([] {
      if (AnimationController* player = AnimationController::inst()) player->SetPlayForward();
    });
    if (AnimationController* player = AnimationController::inst()) player->SetAnimationController(animation);
  }
  return furAnimation.Exists();
}

void FurnitureController::ResetAnimation() {
  // An animation that is not opened is left alone.
  if (FurnitureAnimation* a = furAnimation.Get(); a && a->Opened()) a->Reset();
}

const std::string& FurnitureController::AttachedSensorController() const {
  // The result is a reference, so the "no sensor" answer needs a string that outlives the call.
  // Reading with Find does not create the block.
  static const std::string none;
  const Seldom* seldom = seldom_.Find();
  return seldom ? seldom->attachedSensorController : none;
}

void FurnitureController::AttachedSensorController(const std::string& id) {
  // No block is made to hold "no sensor".
  if (!id.empty() || seldom_.Find()) seldom_.Get().attachedSensorController = id;
}

void FurnitureController::CreateTweenAnimation() { furAnimation = FurnitureAnimation::CreateTweenAnimation(GetSceneObject()); }

/* MESHES AND VISIBILITY */

bool FurnitureController::IsRendererVisible() {
  std::vector<engine::Handle<engine::Renderer>>& renderers = seldom_.Get().renderers;
  // Dead handles go first, so a cache whose renderers have all been destroyed counts as empty and
  // is rebuilt.
  std::erase_if(renderers, [](const engine::Handle<engine::Renderer>& h) { return !h.Exists(); });
  if (renderers.empty() || renderersDirty_) {
    renderers.clear();
    // Inactive children are cached too, so a part that is switched on later is tested without a
    // rebuild.
    for (engine::Renderer* r : InChildren<engine::Renderer>(*this, true)) renderers.emplace_back(r);
    renderersDirty_ = false;
  }
  for (const auto& h : renderers)
    if (const engine::Renderer* r = h.Get(); r && r->IsEnabled() && r->IsVisible()) return true;
  return false;
}

void FurnitureController::UnloadMeshData() {
  // Restricted to simple furniture of fixed size without variants; the meshes of all other
  // furniture are left as they are.
  if (!furnitureModel || furnitureModel->size.typeId != SizeType::FixedSize ||
      furnitureModel->type != FurnitureType::Simple || furnitureModel->size.HaveVariants())
    return;
  for (engine::MeshFilter* f : InChildren<engine::MeshFilter>(*this, false))
    if (engine::Mesh* m = f->GetSharedMesh()) m->UploadMeshData(true);
}

void FurnitureController::SetActiveMeshes(bool active) {
  // Switches only the renderers, so the objects themselves stay active and can be found again by
  // the next call.
  for (engine::MeshRenderer* r : InChildren<engine::MeshRenderer>(*this, false)) r->SetEnabled(active);
}

void FurnitureController::HideUnreadebleMesh() {
  // Here the whole object is switched off, children included, not just its renderer.
  for (engine::MeshFilter* f : InChildren<engine::MeshFilter>(*this, false))
    if (const engine::Mesh* m = f->GetSharedMesh(); m && !m->IsReadable()) f->GetSceneObject().SetActive(false);
}

/* DESTRUCTION */

void FurnitureController::RemoveFromParentAndSensors() {
  // Both DestroyObject and OnDestroy come here, so it can run twice for one controller, and the
  // parent handle is not cleared in between. The two removal calls have to accept furniture that
  // has already been removed.
  if (FurnitureController* p = parent.Get()) p->RemoveChild(this);
  if (IFurnitureSensors* sensors = Provider<IFurnitureSensors>::Get()) sensors->RemoveSensorFromFurniture(*this);
}

void FurnitureController::DestroyObject() { RemoveFromParentAndSensors(); }

void FurnitureController::OnDestroy() { RemoveFromParentAndSensors(); }

}  // namespace DuduverudIzeriv
