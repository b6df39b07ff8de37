// RoomObject as the furniture component sees it (IFurnitureRoomObject).

#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

FurnitureController* RoomObject::RoomFurnitureController() const { return furnitureController.Get(); }

void RoomObject::AdoptFurnitureController(FurnitureController* fc) {
  if (!fc) return;
  SetFurnitureController(fc);
  // Once per component: the object's own component (a model that brings none) is adopted too.
  if (selectionFollower_.Get() == fc) return;
  selectionFollower_ = fc;
  // Held by handle: the component may be destroyed before the room object.
  onSelectionChanged.Add(engine::Event<bool>::Handler([h = engine::Handle<FurnitureController>(fc)](bool selected) {
    if (FurnitureController* c = h.Get()) c->OnChangeSelection(selected);
  }));
  // A piece selected while its model was on its way (a new piece is selected before its model
  // arrives) tells the component it adopts that it is selected.
  if (m_isSelected && !fc->IsSelected()) fc->OnChangeSelection(true);
}

void RoomObject::SetRoomWorldPosition(const engine::Vector3& position, bool align) {
  SetWorldPosition(position);
  if (align) StickToBounds(0.0f);
}

engine::Vector3 RoomObject::RoomTransformEuler() const { return GetTransform().GetEulerAngles(); }

IFacadeAttachment::Side RoomObject::RoomRelativeSide(const engine::Vector3& point, const engine::Transform& relative) const {
  // The two sides' values are the same in both enumerations.
  return static_cast<IFacadeAttachment::Side>(GetRelativeSide(point, relative));
}

void RoomObject::RoomRelativeSegmentDistance(float value, const engine::Vector3& dir, bool local) {
  if (local)
    SetRealtiveSegmentDistanceLocal(value, dir);
  else
    SetRealtiveSegmentDistance(value, dir);
}

void RoomObject::RecordMoveCommand(const engine::Vector3& startPos, const engine::Vector3& goalPos) {
  if (ITransformCommands* commands = Provider<ITransformCommands>::Get()) commands->RecordMoveCommand(startPos, goalPos, this);
}

void RoomObject::RecordRotateCommand(const engine::Vector3& startRot, const engine::Vector3& goalRot) {
  if (ITransformCommands* commands = Provider<ITransformCommands>::Get()) commands->RecordRotateCommand(startRot, goalRot, this);
}

void RoomObject::RecordScaleCommand(const engine::Vector3& startScale, const engine::Vector3& goalScale) {
  if (ITransformCommands* commands = Provider<ITransformCommands>::Get())
    commands->RecordScaleCommand(startScale, goalScale, this);
}

FurnitureController* RoomObject::ParentComplexFurniture() const {
  const ComplexObject* co = parentComplexObj.Get();
  return co ? co->furnitureController.Get() : nullptr;
}

bool RoomObject::IsComplexObject() const { return dynamic_cast<const ComplexObject*>(this) != nullptr; }

}  // namespace DuduverudIzeriv
