// The room editor's moving operations: the selection under the pointer or in front of the camera,
// the placement rules by the object's placement flags, snaps and the rotation button's turns.

#include <cmath>

#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "editor/RoomTestGUI.h"
#include "editor/RotationButton.h"
#include "editor/split/RoomObjectsPlacer.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "scene/GizmoDragState.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/WindowObject.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

using P = RoomObject::ObjectPlacement;

ITransformCommands* Stack() { return Provider<ITransformCommands>::Get(); }

// The placement enum is used as a set of bits, and combined values such as 3 and 7 are compared as
// plain numbers in PlaceRO.
int Flags(const RoomObject& ro) { return static_cast<int>(ro.Placement()); }

bool Has(int flags, P bit) { return (flags & static_cast<int>(bit)) != 0; }

}  // namespace

// The two masks differ by the 4 alone (15 - 4 = 11), so a piece without the OtherObjects flag is
// cast with a narrower set of surfaces.
int RoomTestGUI::PlacementMask(const RoomObject& ro) { return Has(Flags(ro), P::OtherObjects) ? 15 : 11; }

engine::Vector3 RoomTestGUI::PointerPosition() const { return engine::Input::MousePosition(); }

RoomTestGUI::MoveResult RoomTestGUI::MoveCurrentRoomObject(bool checkFloor) {
  return MoveCurrentRoomObject(PointerPosition(), checkFloor);
}

// Either finishes a pending drop at the remembered dropPoint_ or follows the pointer. The pending
// drop counts only while the dropped piece is still the current one.
void RoomTestGUI::MoveCurrentRoomObjectToMousePosition() {
  // A piece let go before it was set up goes where it was let go.
  if (RoomObject* dropped = droppedCreation_.Get(); dropped && dropped == CurrentRoomObject.Get()) {
    // Cleared before the drop is tried, so the drop is made once and a later call follows the
    // pointer again.
    droppedCreation_.Reset();
    // NoHit alone discards the piece. A Refused result, for example for a missing camera, leaves
    // it in the scene.
    if (DropCreatedObjectAtScreenPoint(dropPoint_) == MoveResult::NoHit) DiscardDraggedCreation();
    return;
  }
  MoveCurrentRoomObject(PointerPosition(), false);
}

void RoomTestGUI::MoveCurrentRoomObjectToMousePosition(const engine::Vector2& screenPosition) {
  MoveCurrentRoomObject(engine::Vector3(screenPosition.x, screenPosition.y, 0), false);
}

// The check for the pointer being over the UI sits here and not in
// PlaceCurrentRoomObjectAtScreenPoint, so a drop of a created piece, which calls that one
// directly, is not refused by it.
RoomTestGUI::MoveResult RoomTestGUI::MoveCurrentRoomObject(const engine::Vector3& screenPosition, bool checkFloor) {
  if (CustomInput::IsPointerOverUI()) return MoveResult::Refused;
  return PlaceCurrentRoomObjectAtScreenPoint(screenPosition, checkFloor);
}

RoomTestGUI::MoveResult RoomTestGUI::PlaceCurrentRoomObjectAtScreenPoint(const engine::Vector3& screenPosition,
                                                                         bool checkFloor) {
  RoomObject* ro = CurrentRoomObject.Get();
  // While a gizmo is being dragged the handle owns the position; placing by the pointer as well
  // would have both move the piece.
  if (!ro || ro->IsDragStatic() || GizmoDragState::IsDragging()) return MoveResult::Refused;
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  RoomManager* manager = PlacementManager();
  if (!camera || !manager) return MoveResult::Refused;
  // A door or a window under the pointer over the plan follows the wall nearest it, as it goes
  // in when let go (the plan's walls take no ray).
  if (PlanManager::currentViewMode == PlanViewMode::_2D && dynamic_cast<WindowObject*>(ro))
    return PlaceOpeningAtScreenPoint(ro, screenPosition) ? MoveResult::Moved : MoveResult::NoHit;
  const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
  RoomManager::PlacementHit hit;
  if (!manager->PlacementRaycast(ray.origin, ray.direction, hit, PlacementMask(*ro))) return MoveResult::NoHit;
  engine::Collider* col = hit.collider.Get();
  // With checkFloor set, a hit on something tagged as floor is refused, unless that object carries
  // a FurnitureController, in which case it counts as furniture and the piece is placed.
  if (checkFloor && col && col->GetSceneObject().CompareTag(RoomManager::FloorTag) &&
      !col->GetSceneObject().GetComponent<FurnitureController>())
    return MoveResult::Refused;
  PlaceRO(ro, hit);
  return MoveResult::Moved;
}

// The extra step for hanging pieces runs after a real placement; on NoHit or Refused the piece is
// left as it was and the caller gets that result.
RoomTestGUI::MoveResult RoomTestGUI::DropCreatedObjectAtScreenPoint(const engine::Vector3& screenPosition) {
  const MoveResult placed = PlaceCurrentRoomObjectAtScreenPoint(screenPosition, false);
  if (RoomObject* ro = CurrentRoomObject.Get(); ro && placed == MoveResult::Moved)
    SetHangingDropOnFreeFloor(*ro, screenPosition);
  return placed;
}

// Chooses the placement call from two things: what the piece may stand on (its flags) and what was
// hit. The branches are tried in order, floor, roof, wall, then the surface hit, so a piece with
// several flags takes the first that fits. If none fits, the piece stays where it is.
void RoomTestGUI::PlaceRO(RoomObject* ro, const RoomManager::PlacementHit& hit) {
  if (!ro) return;
  const int flags = Flags(*ro);
  engine::Vector3 p = hit.point;
  const engine::Vector3& n = hit.normal;
  // True when another object was hit and the piece allows that, and also for flags of exactly 7,
  // whatever was hit. It switches off the three branches that force a piece to its own surface, so
  // the hit itself decides.
  const bool onObjects = (hit.placement == P::OtherObjects && Has(flags, P::OtherObjects)) || flags == 7;
  RoomManager* manager = PlacementManager();
  // Null when the active placement manager is not the plan's own; then there is no plan floor, and
  // the level and the height come from that manager's room.
  PlanManager* plan = manager == roomManager.Get() ? roomManager.Get() : nullptr;
  PlanArea::PlanFloor* floor = plan && plan->Area() ? plan->Area()->SelectedFloor() : nullptr;
  float floorLevel = floor && floor->trs.Exists() ? floor->trs->GetLocalPosition().y : 0;
  // A room of its own (the kitchen mode's) has its floor at its bottom face, in its manager's space.
  RoomArea* ownRoom = !plan && manager ? manager->Room() : nullptr;
  // The corner goes from the room's space to the world and then into the manager's space, so the
  // level stays right when the manager is moved or turned.
  if (ownRoom)
    floorLevel = manager->GetTransform()
                     .InverseTransformPoint(ownRoom->GetTransform().TransformPoint(
                         ownRoom->GetCornerPosition(RoomArea::Corner::BackLeft)))
                     .y;
  // Flags of 3 are left to the last branch, where the surface hit decides. Any other piece with
  // the Floor flag goes to the floor even if the ray met something else.
  if (flags != 3 && Has(flags, P::Floor) && !onObjects) {
    if (hit.placement != P::Floor) {
      // The x and z of the hit are kept and the height replaced. With the floor at 0, a hit on a
      // wall at y = 1.4 gives y = 0.001, just above the floor.
      p.y = floorLevel + 0.001f;
      if (hit.placement == P::Wall) ro->SetCurrentRotationByNormal(n);
    }
    ro->PlaceToFloor(p, n);
  } else if (!onObjects && Has(flags, P::Roof)) {
    // A piece for the ceiling that was aimed elsewhere is lifted to it: with the floor at 3 and a
    // height of 2.7, y becomes 5.7. A hit on the roof itself keeps its own height.
    if (hit.placement != P::Roof) {
      float height = floor ? floor->Height() : 0;
      if (!floor && manager && manager->Room()) height = manager->Room()->Height();
      p.y = floorLevel + height;
    }
    ro->PlaceToRoof(p, n);
  } else if (hit.placement != P::Wall && flags != 3 && Has(flags, P::Wall) && !onObjects) {
    // A wall piece whose pointer has left the wall keeps its present height, taken in the
    // manager's space, and follows in x and z. The zero normal says that there is no wall to turn
    // to.
    if (manager) p.y = manager->GetTransform().InverseTransformPoint(ro->GetTransform().GetPosition()).y;
    ro->PlaceToFloor(p, engine::Vector3::Zero());
  } else if (Has(flags, hit.placement)) {
    // Reached by pieces with flags of 3, by those put on other objects and by wall pieces that hit
    // a wall. A surface whose bit the piece lacks was already filtered out by the condition above.
    switch (hit.placement) {
      case P::Floor: ro->PlaceToFloor(p, n); break;
      case P::Wall: ro->PlaceToWall(p, n, hit.collider.Get()); break;
      case P::OtherObjects: ro->PlaceToOtherObjects(p, n, hit.isRendererHit); break;
      case P::Roof: ro->PlaceToRoof(p, n); break;
    }
  }
}

// Places the current piece on a surface found from the camera's view and the given point. True
// means more than placed: the first view place was used and the collider hit belongs to a room
// object. A false result can therefore still follow a successful placement.
bool RoomTestGUI::PlaceCurrentRoomObject(const engine::Vector3& worldPosition) {
  using Placer = RoomConstructor::UIWork::RoomObjectsPlacer;
  RoomObject* ro = CurrentRoomObject.Get();
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  RoomManager* manager = PlacementManager();
  if (!ro || !camera || !manager) return false;
  const engine::Transform& ct = camera->GetTransform();
  RoomManager::PlacementHit hit;
  // Any surface in view is kept, as long as it lies in a room.
  const Placer::ViewPlace found =
      Placer::FindPlaceInView(*manager, ct.GetPosition(), ct.GetForward(), worldPosition, PlacementMask(*ro), nullptr, hit);
  if (found == Placer::ViewPlace::None) return false;
  PlaceRO(ro, hit);
  engine::Collider* col = hit.collider.Get();
  return found == Placer::ViewPlace::First && col && col->GetSceneObject().GetComponentInParent<RoomObject>(true);
}

// Raises a new door or window to the height its item asks for. It needs a parent wall, so it has
// to run after the opening was put into one; an item with no positive distance leaves it as it
// stands.
void RoomTestGUI::SeatOpeningAtSill(RoomObject* ro, const Furniture& item) {
  auto* opening = dynamic_cast<WindowObject*>(ro);
  PlanManager* manager = roomManager.Get();
  PlanArea* area = manager ? manager->Area() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!opening || !floor || item.bindDistanceFromFloor <= 0 || !opening->ParentWall()) return;
  const float level = floor->trs.Exists() ? floor->trs->GetPosition().y : 0.0f;
  // The position is treated as the middle of the opening, so half its height separates it from the
  // lower edge. A height of 1.2 standing on a floor at 0 has its position at 0.6 and passes the
  // test below.
  const float half = opening->LocalBounds().size().y * 0.5f;
  engine::Vector3 at = opening->GetTransform().GetPosition();
  // Only an opening standing on the floor (as the plan sets a new one) is raised.
  if (std::fabs(at.y - half - level) > 0.01f) return;
  // Puts the lower edge at the wanted distance: level 0, distance 0.9 and half height 0.6 give y =
  // 1.5. Run again, the test above stops it, as the lower edge is no longer at the floor.
  at.y = level + item.bindDistanceFromFloor + half;
  opening->PlaceToClosestWall(at);
}

// Finds the point where the pointer's ray crosses the selected floor's level and hands it to the
// search for the closest wall. The walls themselves are not cast against.
bool RoomTestGUI::PlaceOpeningAtScreenPoint(RoomObject* ro, const engine::Vector3& screenPosition) {
  auto* opening = dynamic_cast<WindowObject*>(ro);
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  PlanManager* manager = roomManager.Get();
  PlanArea* area = manager ? manager->Area() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!opening || !camera || !floor) return false;
  const float level = floor->trs.Exists() ? floor->trs->GetPosition().y : 0.0f;
  const engine::Plane ground(engine::Vector3::Up(), engine::Vector3(0, level, 0));
  const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
  float enter = 0;
  // A ray that does not meet the floor plane gives no point; the caller then reports NoHit.
  if (!ground.Raycast(ray, enter)) return false;
  engine::Vector3 at = ray.GetPoint(enter);
  // The opening keeps its height in the wall (a new one is raised to its sill height when its item
  // is known, SeatOpeningAtSill).
  if (opening->ParentWall()) at.y = opening->GetTransform().GetPosition().y;
  // An opening that already has a floor keeps it; the search is for one that has none yet, and it
  // comes before the wall is looked for.
  if (!opening->ParentFloor()) opening->FindClosestFloor();
  opening->PlaceToClosestWall(at);
  // Success is judged by the wall the opening has afterwards, not by the distance to the pointer.
  return opening->ParentWall() != nullptr;
}

// With move set the piece goes to the pointer or to its pending drop point. Otherwise it is put in
// view of the camera, with the camera's own position as the reference point for the search.
void RoomTestGUI::PlaceCreatedObject(bool move) {
  if (move) {
    MoveCurrentRoomObjectToMousePosition();
    return;
  }
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  if (camera) PlaceCurrentRoomObject(camera->GetTransform().GetPosition());
}

/* SNAPS */

void RoomTestGUI::StickAliginCurrentRoomObject(StickAliginDirection direction) {
  if (!CurrentRoomObject.Exists()) return;
  switch (direction) {
    case StickAliginDirection::Left: StickAlignByLeft(); break;
    case StickAliginDirection::Right: StickAlignByRight(); break;
    case StickAliginDirection::Up: StickAlignByUp(); break;
    case StickAliginDirection::Down: StickAlignByCamDown(); break;
    case StickAliginDirection::Forward: StickAlignByForward(); break;
    case StickAliginDirection::Backward: StickAlignByBack(); break;
  }
}

// Shared body of the snaps: the caller passes the RoomObject method to run, and the move is
// recorded from the positions around it. The gizmo is set right last, as the piece may have left
// it behind.
void RoomTestGUI::Snap(bool (RoomObject::*snap)()) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro) return;
  const engine::Vector3 before = ro->GetTransform().GetPosition();
  (ro->*snap)();
  if (ITransformCommands* stack = Stack()) stack->RecordMoveCommand(before, ro->GetTransform().GetPosition(), ro);
  ro->FixGizmoPosition();
}

/* TURNS */

float RoomTestGUI::RotationStepAngle(float val, float steps) {
  // Guards the divisions below; without steps there is no turn.
  if (steps <= 0) return 0;
  const float step = 360.0f / steps;
  // Rounds to the nearest step, then to whole degrees. With 24 steps, 50 degrees is 3.33 steps, so
  // 3 steps of 15 give 45. With 7 steps, 100 degrees is 1.94 steps, so 2 steps of 51.43 give 103.
  return engine::Mathf::Round(step * engine::Mathf::Round(val / 360.0f * steps));
}

// Opens a turn: one command is recorded with its goal equal to its start, and kept in
// rotationCommand_ until EndRotateRoomObject fills in the real goal. The whole drag thus takes one
// entry on the stack, however many steps it has.
void RoomTestGUI::StartRotateRoomObject() {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro) return;
  if (ITransformCommands* stack = Stack())
    rotationCommand_ = stack->RecordRotateCommand(ro->EulerRotation(), ro->EulerRotation(), ro);
  // The base for the whole turn; RotateRoomObject adds its angle to this and not to the last
  // angle.
  fRoStartRotationAngle = ro->CurrentRotation();
}

// Takes the angle since the start of the turn, not since the last call, so errors do not add up. A
// start at 30 and a value of 50 with 24 steps set 75.
void RoomTestGUI::RotateRoomObject(float val) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro || ro->IsDragStatic()) return;
  const float a = RotationStepAngle(val, rotationSteps);
  // Small pointer moves within one step end here and leave the object untouched.
  if (engine::Mathf::Approximately(ro->CurrentRotation(), fRoStartRotationAngle + a)) return;
  ro->SetCurrentRotation(fRoStartRotationAngle + a);
  ro->SetRotation();
}

void RoomTestGUI::EndRotateRoomObject() {
  RoomObject* ro = CurrentRoomObject.Get();
  // The object can vanish or be deselected during the turn. The command is let go without a goal,
  // so that it is not filled in with another object's rotation at the next turn.
  if (!ro) {
    rotationCommand_.reset();
    return;
  }
  if (rotationCommand_) rotationCommand_->SetGoal(ro->EulerRotation());
  rotationCommand_.reset();
  if (enableHandleGizmo) ro->ShowHandle(HandlesManager::HandleType::Move, true);
}

// A turn in one go, complete in a single command and independent of the start, rotate and end
// calls. Zero is left out so that no empty turn is recorded.
void RoomTestGUI::FixedRotateRoomObject(float val) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (val == 0 || !ro) return;
  const engine::Vector3 before = ro->EulerRotation();
  ro->SetStepRotation(val);
  if (ITransformCommands* stack = Stack()) stack->RecordRotateCommand(before, ro->EulerRotation(), ro);
}

bool RoomTestGUI::RotationButtonTurning() const {
  const RotationButton* button = rotationButton.Get();
  return button && button->rotating;
}

// Connects the button's turn to the editor: start, any number of rotations, end, with the fixed
// turn on its own. Each callback holds a handle to the editor and does nothing once it is
// destroyed. Binding again replaces the callbacks.
void RoomTestGUI::BindRotationButton() {
  RotationButton* button = rotationButton.Get();
  if (!button) return;
  const engine::Handle<RoomTestGUI> self(this);
  button->onStartRotation = [self] {
    if (self.Exists()) self->StartRotateRoomObject();
  };
  button->onRotation = [self](float val) {
    if (self.Exists()) self->RotateRoomObject(val);
  };
  button->onEndRotation = [self] {
    if (self.Exists()) self->EndRotateRoomObject();
  };
  button->onFixedRotation = [self](float val) {
    if (self.Exists()) self->FixedRotateRoomObject(val);
  };
}

void RoomTestGUI::HideCurrentGizmo() {
  if (RoomObject* ro = CurrentRoomObject.Get()) ro->HideCurrentGizmo();
}

void RoomTestGUI::OnBeginMovingCurrentRO() {
  HideCurrentGizmo();
  HideContextMenuOnly();
}

}  // namespace DuduverudIzeriv
