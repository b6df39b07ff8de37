// RoomObject: showing a transform handle for the object and binding it, so that each drag of a
// handle records one undoable command at its start and moves its goal at every step.

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/handles/IObjectsBinding.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;
using HT = HandlesManager::HandleType;

namespace {

constexpr float kHandleStickReach = 0.025f;
constexpr float kHandleBaseScale = 3;
constexpr float kScaleHandleBaseScale = 5;
constexpr float kScaleGripPixels = 32;

enum class CommandKind { Move, Rotate, Scale };

// Null without a command stack: the drag still works, it just cannot be undone.
std::shared_ptr<ITransformCommand> Record(CommandKind kind, const Vector3& start, RoomObject* target) {
  ITransformCommands* stack = Provider<ITransformCommands>::Get();
  if (!stack) return nullptr;
  switch (kind) {
    // Start and goal are the same at first, so a drag that never moves leaves a command that
    // changes nothing.
    case CommandKind::Move: return stack->RecordMoveCommand(start, start, target);
    case CommandKind::Rotate: return stack->RecordRotateCommand(start, start, target);
    case CommandKind::Scale: return stack->RecordScaleCommand(start, start, target);
  }
  return nullptr;
}

void SetGoal(const std::shared_ptr<ITransformCommand>& command, const Vector3& goal) {
  // Each step overwrites the goal of the same command, so one undo takes back the whole drag.
  if (command) command->SetGoal(goal);
}

// Which size axes (width, height, length) the catalog item lets the user change.
std::array<bool, 3> SizeMask(const RoomObject& ro, float& scaleStep) {
  scaleStep = 0;
  const FurnitureController* fc = ro.furnitureController.Get();
  // An object without a catalog item may be scaled on all three axes, with a step of 0.
  if (!fc || !fc->furnitureModel) return {true, true, true};
  scaleStep = fc->furnitureModel->size.scaleStep;
  return fc->furnitureModel->size.GetConstrainsMask();
}

}  // namespace

// Does nothing for an object whose handles are static. Otherwise the size and the object binding
// are set even when there is no manager to show a handle. The setter for the handle type then
// places the gizmo and binds its callbacks, and the common look is applied last.
void RoomObject::ShowHandle(HT ht, bool smallSize) {
  if (IsHandlesStatic()) return;
  m_currentGizmoSize = smallSize ? ActiveHandleSize::Small : ActiveHandleSize::Big;
  if (IObjectsBinding* binding = Provider<IObjectsBinding>::Get()) binding->SetEnableObjectsBidning(smallSize);
  HandlesManager* manager = HandlesManager::inst();
  if (!manager) return;
  m_currentGizmoType = ht;
  TransformGizmo* handle = manager->ShowHandle(ht);
  m_currentActiveGizmo = handle;
  // A cast gives null when the manager returned no handle or one of another class; the setters
  // return on null, so nothing is bound then.
  switch (ht) {
    case HT::Move: SetMoveHandle(dynamic_cast<MoveGizmo*>(handle)); break;
    case HT::Rotate: SetRotateHandle(dynamic_cast<RotateGizmo*>(handle)); break;
    case HT::Scale: SetScaleHandle(dynamic_cast<VolumeScaleGizmo*>(handle)); break;
    case HT::AxisScale: SetAxisScaleHandle(dynamic_cast<AxisScaleGizmo*>(handle)); break;
    case HT::CustomPoints: break;
  }
  if (!handle) return;
  handle->baseScale = kHandleBaseScale;
  handle->smallSize = smallSize;
  // Overrides the base scale set just above, 5 in place of 3, for the volume gizmo alone.
  if (auto* volume = dynamic_cast<VolumeScaleGizmo*>(handle); volume && ht == HT::Scale) {
    volume->baseScale = kScaleHandleBaseScale;
    volume->gripPixelSize = kScaleGripPixels;
  }
}

void RoomObject::SetMoveHandle(MoveGizmo* mh) {
  if (!mh) return;
  engine::Transform& ht = mh->GetTransform();
  ht.SetPosition(WPos());
  // In local mode the arrows follow the object's facial direction; otherwise they lie along the
  // world axes.
  ht.SetRotation(HandlesManager::s_localGizmoRotation ? GetWorldRotationByFacialDirection() : Quaternion::Identity());
  mh->ShowAxes(true, true, true);
  // Clears earlier callbacks before new ones are set, since the gizmo comes from the manager and
  // may have served another object.
  mh->Unbind();
  // The callbacks stay on the gizmo and can outlive the object, so they hold handles and check
  // them at each call instead of keeping raw pointers.
  const engine::Handle<RoomObject> self(this);
  const engine::Handle<MoveGizmo> gizmo(mh);
  mh->onDragStart = [self] {
    if (RoomObject* o = self.Get())
      o->gizmoMoveCommand = Record(CommandKind::Move, o->GetTransform().GetPosition(), o);
  };
  mh->onMoved = [self, gizmo](const Vector3& p) {
    RoomObject* o = self.Get();
    if (!o) return;
    o->SetWorldPosition(p, o->m_bGizmoAlign);
    // Done before the sticking below, so this line gives the gizmo the position as dragged and not
    // the snapped one.
    if (MoveGizmo* g = gizmo.Get()) g->GetTransform().SetPosition(o->WPos());
    o->StickToOtherObjects(true, o->BoundsAndObjectsMask(), kHandleStickReach);
    // Read after the sticking, so that a turn made by it shows in the gizmo too.
    if (MoveGizmo* g = gizmo.Get(); g && HandlesManager::s_localGizmoRotation)
      g->GetTransform().SetRotation(o->GetWorldRotationByFacialDirection());
    // Taken from the transform and not from the dragged point, so that redo leads to where the
    // object really ended up.
    SetGoal(o->gizmoMoveCommand, o->GetTransform().GetPosition());
    if (o->onMoveByHandle) o->onMoveByHandle();
  };
}

void RoomObject::SetRotateHandle(RotateGizmo* rh) {
  if (!rh) return;
  engine::Transform& ht = rh->GetTransform();
  ht.SetPosition(GetTransform().GetPosition());
  // Starts from the stored angles, which may differ from the transform's when the object was
  // snapped.
  ht.SetRotation(Quaternion::Euler(currentRotation));
  rh->ShowAxes(true, true, true);
  rh->Unbind();
  const engine::Handle<RoomObject> self(this);
  const engine::Handle<RotateGizmo> gizmo(rh);
  rh->onDragStart = [self] {
    if (RoomObject* o = self.Get())
      o->gizmoRotateCommand = Record(CommandKind::Rotate, o->GetTransform().GetEulerAngles(), o);
  };
  rh->onRotated = [self, gizmo](const Vector3& euler) {
    RoomObject* o = self.Get();
    if (!o) return;
    // The raw angles are stored and SetRotation works from them. While a snap holds,
    // currentRotation may be 43 degrees with the transform at 45; the command's goal below takes
    // the transform's value.
    o->currentRotation = euler;
    o->SetRotation(o->m_bGizmoAlign);
    // The handle keeps the unsnapped angles, so that a slow drag can leave a 45-degree snap.
    if (RotateGizmo* g = gizmo.Get()) g->GetTransform().SetRotation(Quaternion::Euler(o->currentRotation));
    // A turn by hand switches the automatic turning to walls off, so that it does not replace the
    // user's angle.
    o->enableWallAutoRotation = false;
    SetGoal(o->gizmoRotateCommand, o->GetTransform().GetEulerAngles());
  };
}

namespace {

// The effects of one scale step with the new box size.
void ApplyHandleScale(RoomObject& o, TransformGizmo* gizmo, const Vector3& size,
                      const std::shared_ptr<ITransformCommand>& command) {
  // The order matters: sticking needs the new size, and both kinds of metrics measure the object
  // where the sticking has left it.
  o.SetScale(size);
  o.StickToBounds(0.0f);
  o.UpdateMetrics();
  o.UpdateWallMetrics();
  // The sticking may have moved the object, so the gizmo is brought back to it.
  if (gizmo) gizmo->GetTransform().SetPosition(o.WPos());
  // The piece takes its new facial sizes, and its price follows them.
  if (FurnitureController* fc = o.furnitureController.Get()) fc->UpdateSizeFromRoomObject(true);
  // The size is read back instead of using the one requested, because SetScale may change it: a
  // ladder on a plan floor, for example, keeps the floor's height.
  SetGoal(command, o.LocalBounds().size());
}

}  // namespace

void RoomObject::SetScaleHandle(VolumeScaleGizmo* sh) {
  if (!sh) return;
  engine::Transform& ht = sh->GetTransform();
  ht.SetPosition(WPos());
  ht.SetRotation(GetTransform().GetRotation());
  // The gizmo works with whole sizes, so it has to start from the object's present one; the first
  // step would otherwise jump.
  sh->currentScale = LocalBounds().size();
  float step = 0;
  sh->axisMask = SizeMask(*this, step);
  sh->scaleStep = step;
  sh->ShowAxes(sh->axisMask[0], sh->axisMask[1], sh->axisMask[2]);
  sh->Unbind();
  const engine::Handle<RoomObject> self(this);
  const engine::Handle<VolumeScaleGizmo> gizmo(sh);
  // Movement through this gizmo neither aligns the object nor records a command; only the scaling
  // can be undone.
  sh->onMoved = [self](const Vector3& p) {
    if (RoomObject* o = self.Get()) o->SetWorldPosition(p);
  };
  sh->onDragStart = [self] {
    if (RoomObject* o = self.Get()) o->gizmoScaleCommand = Record(CommandKind::Scale, o->LocalBounds().size(), o);
  };
  sh->onScaled = [self, gizmo](const Vector3& size) {
    if (RoomObject* o = self.Get()) ApplyHandleScale(*o, gizmo.Get(), size, o->gizmoScaleCommand);
  };
}

void RoomObject::SetAxisScaleHandle(AxisScaleGizmo* sh) {
  if (!sh) return;
  engine::Transform& ht = sh->GetTransform();
  ht.SetPosition(WPos());
  ht.SetRotation(GetTransform().GetRotation());
  float step = 0;
  const std::array<bool, 3> mask = SizeMask(*this, step);
  sh->ShowAxes(mask[0], mask[1], mask[2]);
  sh->Unbind();
  const engine::Handle<RoomObject> self(this);
  const engine::Handle<AxisScaleGizmo> gizmo(sh);
  sh->onDragStart = [self] {
    if (RoomObject* o = self.Get())
      o->gizmoAxisScaleCommand = Record(CommandKind::Scale, o->LocalBounds().size(), o);
  };
  // This gizmo reports a change, not a whole size, and it is added to the present size at every
  // step: a width of 2 with two changes of 0.1 ends at 2.2. The change must therefore count from
  // the previous step, not from the start of the drag.
  sh->onScaleChanged = [self, gizmo](const Vector3& change) {
    if (RoomObject* o = self.Get())
      ApplyHandleScale(*o, gizmo.Get(), o->LocalBounds().size() + change, o->gizmoAxisScaleCommand);
  };
}

void RoomObject::ShowCurrentHandle(bool smallSize) {
  // A gizmo that was put away comes back with its own type and size, and the argument is ignored.
  // With none remembered, a small request gives a move handle and a big one gives nothing.
  if (m_lastActiveGizmo.Exists()) {
    ShowHandle(m_currentGizmoType, m_currentGizmoSize == ActiveHandleSize::Small);
  } else if (smallSize) {
    // Set before ShowHandle, because SetMoveHandle reads it when it turns the gizmo. The setting
    // is shared by all objects.
    HandlesManager::s_localGizmoRotation = true;
    ShowHandle(HT::Move, true);
  }
}

bool RoomObject::GetCurrentHandleType(HT& ht) const {
  // On false the caller's value is left untouched.
  if (!m_currentActiveGizmo.Exists()) return false;
  ht = m_currentGizmoType;
  return true;
}

bool RoomObject::IsCurrentHandleBigSize() const {
  // A gizmo that was put away still counts here, because ShowCurrentHandle would bring it back in
  // that size.
  if (!m_currentActiveGizmo.Exists() && !m_lastActiveGizmo.Exists()) return false;
  return m_currentGizmoSize == ActiveHandleSize::Big;
}

bool RoomObject::IsLastHandleBigSize() const {
  return m_lastActiveGizmo.Exists() && m_currentGizmoSize == ActiveHandleSize::Big;
}

void RoomObject::HideCurrentGizmo() {
  // Only switches the gizmo off; moving it from current to last is left to OnGizmoDisable.
  if (TransformGizmo* g = m_currentActiveGizmo.Get()) g->GetSceneObject().SetActive(false);
}

void RoomObject::OnGizmoDisable() {
  // The copy comes before the clearing, or the last gizmo would be lost. A second call with no
  // ShowHandle in between empties both.
  m_lastActiveGizmo = m_currentActiveGizmo;
  m_currentActiveGizmo = nullptr;
}

void RoomObject::FixGizmoPosition() {
  // Moves the gizmo even while it is hidden, unlike UpdateHandlePosition, which skips an inactive
  // one.
  if (TransformGizmo* g = m_currentActiveGizmo.Get()) g->GetTransform().SetPosition(WPos());
}

void RoomObject::UpdateHandlePosition() {
  TransformGizmo* g = m_currentActiveGizmo.Get();
  if (g && g->GetSceneObject().ActiveInHierarchy()) g->GetTransform().SetPosition(WPos());
}

void RoomObject::ShowHandleTest() {
  // Only the first axis, the width, gets a list of steps. It can be set before ShowHandle because
  // SetScaleHandle leaves the lists alone.
  if (HandlesManager* manager = HandlesManager::inst())
    if (VolumeScaleGizmo* scale = manager->scaleHandle.Get()) scale->stepLists = {{{1, 1.5f, 2, 4, 7, 10}, {}, {}}};
  ShowHandle(HT::Scale, false);
}

}  // namespace DuduverudIzeriv
