/*
 * Keeps the one selected room object and puts it where a ray meets a surface. The moving methods
 * cast the ray through the room manager and hand the hit to PlaceRO, which fits it to the surfaces
 * the object may stand on; placement without the pointer goes through FindPlaceInView, which tries
 * the view, then the nearest room. ChangeCurrentSelection informs the objects and the listeners.
 * An undoable turn needs StartRotateRoomObject, RotateRoomObject and EndRotateRoomObject in that
 * order, as the command is held between the calls. While enabled, the component also draws the
 * selection's bounds.
 */
#include "editor/split/RoomObjectsPlacer.h"

#include <cmath>

#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsFloor.h"

namespace DuduverudIzeriv::RoomConstructor::UIWork {

namespace {

using P = RoomObject::ObjectPlacement;
// Layer 5 as a mask bit, that is 32. A camera whose culling mask lacks it gets no bounds.
constexpr int kBoundsCameraLayerBit = 1 << 5;

bool Has(int flags, P bit) { return (flags & static_cast<int>(bit)) != 0; }

RoomObject* OwnerOf(const engine::RaycastHit& hit) {
  engine::Collider* col = hit.collider.Get();
  return col ? col->GetSceneObject().GetComponentInParent<RoomObject>(true) : nullptr;
}

// The bottom of the object's floor in its area's space; 0 without a floor.
float FloorBottom(const RoomObject& ro) {
  const std::shared_ptr<IRoomObjectsFloor> floor = ro.ParentFloor();
  const engine::Transform* trs = floor ? floor->FloorTransform() : nullptr;
  if (!trs) return 0;
  const BoxArea* area = ro.ParentArea();
  // Without an area the world height is returned. For an unscaled, upright area at height 3, a
  // floor at world height 3 gives 0.
  return area ? area->GetTransform().InverseTransformPoint(trs->GetPosition()).y : trs->GetPosition().y;
}

// A floor bottom of 0 and a floor height of 2.7 give 2.7. Without a floor transform the area's
// height stands in, and without an area 0.
float FloorTop(const RoomObject& ro) {
  const std::shared_ptr<IRoomObjectsFloor> floor = ro.ParentFloor();
  if (floor && floor->FloorTransform()) return FloorBottom(ro) + floor->FloorHeight();
  const BoxArea* area = ro.ParentArea();
  return area ? area->Height() : 0;
}

}  // namespace

engine::Camera* RoomObjectsPlacer::Camera() const {
  if (engine::Camera* c = cam.Get()) return c;
  return engine::Camera::GetMain();
}

void RoomObjectsPlacer::OnStart() {
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  if (!roomManager.Exists()) roomManager = engine::World::Current().FindObjectOfType<RoomManager>(true);
}

void RoomObjectsPlacer::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  // The callback holds a handle, not a bare pointer, and so can tell when the placer is gone.
  const engine::Handle<RoomObjectsPlacer> self(this);
  renderSubscription_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    RoomObjectsPlacer* placer = self.Get();
    if (!placer || !camera) return;
    const std::optional<BoundsDraw> draw = placer->BoundsToDraw(camera->GetCullingMask());
    RoomObject* ro = placer->CurrentRoomObject();
    if (!draw || !ro) return;
    const RoomManager* manager = placer->RoomMgr();
    // The boxes live in different spaces: the room bounds go through the manager's transform, the
    // local bounds through the object's own, so the second box turns with the object.
    BoxAreaManager::DrawBounds(draw->roomBounds, manager ? &manager->GetTransform() : nullptr, engine::Color::Green(),
                               nullptr, DrawBoundsMode::GLBounds);
    BoxAreaManager::DrawBounds(draw->localBounds, &ro->GetTransform(), draw->localColor, nullptr, DrawBoundsMode::GLBounds);
  });
}

void RoomObjectsPlacer::OnDisable() { renderSubscription_.Reset(); }

std::optional<RoomObjectsPlacer::BoundsDraw> RoomObjectsPlacer::BoundsToDraw(int cullingMask) {
  RoomObject* ro = CurrentRoomObject();
  if ((cullingMask & kBoundsCameraLayerBit) == 0 || !ro || !ro->showBounds) return std::nullopt;
  return BoundsDraw{ro->RoomLocalBounds(), ro->LocalBounds(), ro->CheckCollisions() ? engine::Color::Red() : engine::Color::Blue()};
}

/* SELECTION */

void RoomObjectsPlacer::ChangeCurrentSelection(RoomObject* o) {
  // The old object is told first, and currentRoomObject changes only after both calls, so during
  // them CurrentRoomObject still gives the old one; listeners of onSelectionChanged already see
  // the new one. Choosing the same object again does nothing, and null clears the selection.
  RoomObject* old = CurrentRoomObject();
  if (o == old) return;
  if (old) old->OnSelectionChange(false);
  if (o) o->OnSelectionChange(true);
  currentRoomObject = o;
  onSelectionChanged.Invoke(o);
}

/* PICKS */

int RoomObjectsPlacer::ObjectsMask() const {
  // Without a manager the mask is 0 and matches no layer. A negative layer must not reach the
  // shift; layers 8 and 9 would give 256 + 512 = 768.
  const RoomManager* manager = RoomMgr();
  if (!manager) return 0;
  int mask = 0;
  if (manager->ObjectsLayer() >= 0) mask |= 1 << manager->ObjectsLayer();
  if (manager->ConstructingLayer() >= 0) mask |= 1 << manager->ConstructingLayer();
  return mask;
}

RoomObject* RoomObjectsPlacer::GetRoomObjectByRaycast() const { return GetRoomObjectByRaycast(ObjectsMask(), true); }

RoomObject* RoomObjectsPlacer::GetRoomObjectByRaycast(int layerMask, bool showMetrics) const {
  const engine::Camera* camera = Camera();
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, kRayLength, layerMask)) return nullptr;
  RoomObject* r = OwnerOf(hit);
  if (r && r == CurrentRoomObject()) {
    std::vector<engine::RaycastHit> all = engine::Physics::RaycastAll(ray, kRayLength, -1);
    if (all.size() > 1) {
      const engine::Collider* second = all[1].collider.Get();
      if (second && second->GetSceneObject().GetLayer() == layerMask) r = OwnerOf(all[1]);
    }
  }
  // The pick has a visible side effect here, so a caller that only wants to look passes false.
  if (r && showMetrics) r->ShowMetrics(true);
  return r;
}

/* PLACEMENT */

int RoomObjectsPlacer::PlacementMask(const RoomObject& ro) {
  // An object that may stand on others searches with its own flags. The rest use the fixed mask
  // 11, so a hit may be on a surface outside their flags, which PlaceRO deals with.
  return Has(static_cast<int>(ro.Placement()), P::OtherObjects) ? static_cast<int>(ro.Placement()) : 11;
}

bool RoomObjectsPlacer::PlacementRay(const engine::Vector3& origin, const engine::Vector3& direction,
                                     RoomManager::PlacementHit& hit) const {
  const RoomManager* manager = RoomMgr();
  const RoomObject* ro = CurrentRoomObject();
  return manager && ro && manager->PlacementRaycast(origin, direction, hit, PlacementMask(*ro));
}

void RoomObjectsPlacer::Place(const RoomManager::PlacementHit& hit) {
  PlaceRO(CurrentRoomObject(), hit.point, hit.normal, hit.collider.Get(), hit.placement);
}

void RoomObjectsPlacer::MoveCurrentRoomObjectToMousePosition() { MoveCurrentRoomObject(engine::Input::MousePosition(), false); }

bool RoomObjectsPlacer::MoveCurrentRoomObject(bool checkFloor) {
  return MoveCurrentRoomObject(engine::Input::MousePosition(), checkFloor);
}

bool RoomObjectsPlacer::MoveCurrentRoomObject(const engine::Vector3& s, bool checkFloor) {
  if (!CurrentRoomObject()) return false;
  if (const HandlesManager* handles = HandlesManager::Instance(); handles && handles->IsAnyHandleActive()) return false;
  const engine::Camera* camera = Camera();
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(s);
  RoomManager::PlacementHit hit;
  // A miss leaves the object where it is and still returns true; false means that the move could
  // not be tried or that checkFloor refused the hit.
  if (!PlacementRay(ray.origin, ray.direction, hit)) return true;
  const engine::Collider* col = hit.collider.Get();
  if (checkFloor && col && col->GetSceneObject().CompareTag(RoomManager::FloorTag) &&
      !col->GetSceneObject().GetComponent<FurnitureController>())
    return false;
  Place(hit);
  return true;
}

void RoomObjectsPlacer::PlaceCurrentRoomObject(const engine::Vector3& p) {
  const engine::Camera* camera = Camera();
  const RoomManager* manager = RoomMgr();
  const RoomObject* ro = CurrentRoomObject();
  if (!camera || !manager || !ro) return;
  const engine::Transform& ct = camera->GetTransform();
  // Only a hit on a piece of furniture is kept; any other goes to the nearest room's centre.
  const auto onFurniture = [](const RoomManager::PlacementHit& h) {
    const engine::Collider* col = h.collider.Get();
    return col && col->GetSceneObject().GetComponent<FurnitureController>() != nullptr;
  };
  RoomManager::PlacementHit hit;
  // p only chooses the room whose centre is the fallback; it is aimed at itself when no plan floor
  // is selected. On None the object stays where it stands.
  if (FindPlaceInView(*manager, ct.GetPosition(), ct.GetForward(), p, PlacementMask(*ro), onFurniture, hit) !=
      ViewPlace::None)
    Place(hit);
}

namespace {

// How far off a hit's surface the rooms check takes its point: off a wall's face to the side it
// faces, above a floor.
constexpr float kOffSurface = 0.05f;

const PlanArea::PlanFloor* SelectedPlanFloor(const RoomManager& manager) {
  const auto* plan = dynamic_cast<const PlanManager*>(&manager);
  const PlanArea* area = plan ? plan->Area() : nullptr;
  return area ? area->SelectedFloor() : nullptr;
}

}  // namespace

bool RoomObjectsPlacer::OutsideEveryRoom(const RoomManager& manager, const RoomManager::PlacementHit& hit) {
  const PlanArea::PlanFloor* floor = SelectedPlanFloor(manager);
  // With no floor to check against, nothing counts as outside. The same holds for a floor without
  // rooms, since any then stays false.
  if (!floor) return false;
  const engine::Transform& t = manager.GetTransform();
  const engine::Vector3 normal = t.TransformDirection(hit.normal);
  // The hit is in the manager's space, the rooms check in world space. With an unmoved manager, a
  // hit at x = 2 on a wall facing +x is tested at 2.05.
  const engine::Vector3 point = t.TransformPoint(hit.point) + normal.Normalized() * kOffSurface;
  bool any = false;
  for (const PlanArea::PlanFloor::RoomPtr& room : floor->Rooms()) {
    if (!room) continue;
    if (room->IsPointInsideRoom(point)) return false;
    any = true;
  }
  return any;
}

RoomObjectsPlacer::ViewPlace RoomObjectsPlacer::FindPlaceInView(
    const RoomManager& manager, const engine::Vector3& origin, const engine::Vector3& direction,
    const engine::Vector3& reference, int mask, const std::function<bool(const RoomManager::PlacementHit&)>& takeFirst,
    RoomManager::PlacementHit& hit) {
  // The tries share one hit, so its contents count only when the result is not None. An empty
  // takeFirst accepts any first hit, and the later tries do not ask it.
  if (manager.PlacementRaycast(origin, direction, hit, mask) && (!takeFirst || takeFirst(hit)) &&
      !OutsideEveryRoom(manager, hit))
    return ViewPlace::First;
  const PlanArea::PlanFloor* floor = SelectedPlanFloor(manager);
  const engine::Vector3 target = floor ? floor->GetClosestRoomCenter(reference) : reference;
  const engine::Vector3 towards = target - origin;
  // The length check keeps a zero vector from being normalized: PlaceCreatedObject passes the
  // camera's own position, so without a plan floor target and origin coincide and no second ray is
  // cast.
  const bool aimed = towards.SqrMagnitude() > 0 && manager.PlacementRaycast(origin, towards.Normalized(), hit, mask);
  if (aimed && !OutsideEveryRoom(manager, hit)) return ViewPlace::Aimed;
  // The room's centre is seen only over a wall: down onto it from halfway up the room.
  if (floor && floor->RoomsCount() > 0) {
    // With a floor height of 3 and a centre at height 0 the ray starts at 1.5, inside the room, so
    // walls between the camera and the room cannot stop it.
    const engine::Vector3 above = target + engine::Vector3::Up() * (floor->Height() * 0.5f);
    if (manager.PlacementRaycast(above, engine::Vector3::Down(), hit, mask) && !OutsideEveryRoom(manager, hit))
      return ViewPlace::Aimed;
    return ViewPlace::None;
  }
  return aimed ? ViewPlace::Aimed : ViewPlace::None;
}

void RoomObjectsPlacer::PlaceCreatedObject(bool moveToMouse) {
  if (moveToMouse) {
    MoveCurrentRoomObjectToMousePosition();
    return;
  }
  // The camera's position is the reference, so the fallback is the room nearest to the camera.
  if (const engine::Camera* camera = Camera()) PlaceCurrentRoomObject(camera->GetTransform().GetPosition());
}

void RoomObjectsPlacer::PlaceRO(RoomObject* ro, engine::Vector3 point, engine::Vector3 normal, engine::Collider* collider,
                                P target) {
  if (!ro) return;
  const int flags = static_cast<int>(ro->Placement());
  // The equality tests pick out objects with exactly one allowed surface. Those follow the ray
  // over foreign surfaces too, with the height corrected.
  if (flags == static_cast<int>(P::Floor)) {
    if (target != P::Floor) {
      // Keeps x and z and replaces the height: with the floor bottom at 0, a wall hit at (2, 1.4,
      // 3) becomes (2, 0.001, 3).
      point.y = FloorBottom(*ro) + 0.001f;
      if (target == P::Wall) ro->SetCurrentRotationByNormal(normal);
    }
    ro->PlaceToFloor(point, normal);
  } else if (flags == static_cast<int>(P::Roof)) {
    if (target != P::Roof) point.y = FloorTop(*ro);
    ro->PlaceToRoof(point, normal);
  } else if (flags == static_cast<int>(P::Wall) && target != P::Wall) {
    const BoxArea* area = ro->ParentArea();
    // Takes the object's present height in its area's space, so a wall object led over the floor
    // slides along without dropping.
    point.y = area ? area->GetTransform().InverseTransformPoint(ro->GetTransform().GetPosition()).y
                   : ro->GetTransform().GetPosition().y;
    ro->PlaceToFloor(point, engine::Vector3::Zero());
  } else if (Has(flags, target)) {
    // Objects with several flags, and wall objects on a wall, are placed by the surface that was
    // hit. One outside their flags leaves them unmoved.
    switch (target) {
      case P::Floor: ro->PlaceToFloor(point, normal); break;
      case P::Wall: ro->PlaceToWall(point, normal, collider); break;
      case P::OtherObjects: ro->PlaceToOtherObjects(point, normal, false); break;
      case P::Roof: ro->PlaceToRoof(point, normal); break;
    }
  }
}

bool RoomObjectsPlacer::SmartAutoPlacementCurrentObject() {
  RoomObject* ro = CurrentRoomObject();
  const engine::Camera* camera = Camera();
  return ro && camera && ro->SmartAutoPlacement(camera->GetTransform().GetForward());
}

bool RoomObjectsPlacer::TryStickCurrentRoomObjectToWallByDir() {
  RoomObject* ro = CurrentRoomObject();
  const engine::Camera* camera = Camera();
  return ro && camera && ro->TryStickToWallByDirection(camera->GetTransform().GetForward());
}

/* TURNS */

void RoomObjectsPlacer::StartRotateRoomObject() {
  RoomObject* ro = CurrentRoomObject();
  if (!ro) return;
  // Start and goal are equal at first; EndRotateRoomObject sets the real goal. Without a command
  // stack the turn still works but is not recorded.
  if (ITransformCommands* stack = Provider<ITransformCommands>::Get())
    rotationCommand_ = stack->RecordRotateCommand(ro->EulerRotation(), ro->EulerRotation(), ro);
}

void RoomObjectsPlacer::RotateRoomObject(float v) {
  RoomObject* ro = CurrentRoomObject();
  if (!ro || v == 0) return;
  // Rounds the amount up to whole steps, so the smallest input still turns by one. With
  // rotationSteps at 6 a step is 15 degrees: -0.3 gives -15 and 2.4 gives 45.
  const float step = std::ceil(std::fabs(v)) * engine::Mathf::Sign(v) * (90.0f / rotationSteps);
  if (step == 0) return;
  ro->SetCurrentRotation(ro->CurrentRotation() + step);
  ro->SetRotation();
}

void RoomObjectsPlacer::EndRotateRoomObject() {
  RoomObject* ro = CurrentRoomObject();
  // If the selection is gone by now, the command is released with its goal still equal to its
  // start.
  if (ro && rotationCommand_) rotationCommand_->SetGoal(ro->EulerRotation());
  rotationCommand_.reset();
}

void RoomObjectsPlacer::FixedRotateRoomObject(float v) {
  RoomObject* ro = CurrentRoomObject();
  if (!ro || v == 0) return;
  // v is added as the full angle, without rounding to steps, and no command is recorded here.
  ro->SetCurrentRotation(ro->CurrentRotation() + v);
  ro->SetRotation();
}

/* SNAPS */

void RoomObjectsPlacer::StickAlignByLeft() {
  if (RoomObject* ro = CurrentRoomObject()) ro->StickAlignByLeft();
}

void RoomObjectsPlacer::StickAlignByRight() {
  if (RoomObject* ro = CurrentRoomObject()) ro->StickAlignByRight();
}

void RoomObjectsPlacer::AlignObjectsInCurrentComplexObject() {
  if (auto* co = dynamic_cast<ComplexObject*>(CurrentRoomObject())) AlignObjectsInComplexObject(co);
}

void RoomObjectsPlacer::AlignObjectsInComplexObject(ComplexObject* co) {
  if (!co) return;
  const std::vector<RoomObject*> objects = co->AllObjects();
  // Handles are taken before the kit is emptied, so an object destroyed on the way is skipped
  // below. All leave first, so each returns to a kit holding only those already handled.
  std::vector<engine::Handle<RoomObject>> handles(objects.begin(), objects.end());
  for (RoomObject* o : objects) co->RemoveRoomObject(o);
  const engine::Camera* camera = Camera();
  for (const auto& h : handles) {
    RoomObject* o = h.Get();
    if (!o) continue;
    co->AttachRoomObject(o, false);
    PlaceCurrentRoomObject(o->GetTransform().GetPosition());
    if (camera) o->SmartAutoPlacement(camera->GetTransform().GetForward());
  }
  // Requested once, after the last object is back, so the bounds are updated for the complete kit.
  co->UpdateBoundsInNextFrame();
}

}  // namespace DuduverudIzeriv::RoomConstructor::UIWork
