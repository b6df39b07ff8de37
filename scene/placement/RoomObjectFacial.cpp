// RoomObject: the facial-frame queries and the collision mask that placement and snapping use.

#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;

int RoomObject::BoundsAndObjectsMask() const {
  // The two bits are independent: layers 8 and 10 give 256 + 1024 = 1280, and with object
  // collisions disabled the plan's 1024 remains, so the object still meets the plan's bounds.
  int mask = DisableObjsCollisions() ? 0 : engine::LayerMask::Bit(mainLayer);
  if (const IRoomObjectsFloors* plan = PlanAreaFloors()) {
    const int bound = plan->PlanAreaBoundLayer();
    if (bound >= 0 && bound < 32) mask |= 1 << bound;
  }
  return mask;
}

// Null without a parent area as well as for an area that has no floors, so callers use the result
// as their test for being in a plan.
IRoomObjectsFloors* RoomObject::PlanAreaFloors() const { return dynamic_cast<IRoomObjectsFloors*>(ParentArea()); }

Vector3 RoomObject::InverseDirectionByFD(const Vector3& worldDir) const {
  return Quaternion::Inverse(GetWorldRotationByFacialDirection()) * worldDir;
}

Vector3 RoomObject::GetFacePositionByFD(const Vector3& worldDir) const {
  const Vector3 d = InverseDirectionByFD(worldDir);
  const engine::Transform& t = GetTransform();
  // The direction is normalised so that the length below counts as a plain distance from the
  // object's position to the face.
  const Vector3 inner = Vector3::Normalize(t.TransformDirection(GetInnerLocalDirByFacialDirection(d)));
  return t.GetPosition() + inner * GetInnerLengthByFacialDirection(d);
}

Quaternion RoomObject::GetLookRotationByFacialDirection(const Vector3& worldDirection) const {
  // The facial rotation stands on the right, so it is applied first, in the object's own axes, and
  // the look rotation then turns the result to the wanted direction.
  return Quaternion::LookRotation(worldDirection, Vector3::Up()) * GetLocalRotationByFacialDirection();
}

void RoomObject::LookAtFacialDirection(const Vector3& worldDirection) {
  GetTransform().SetRotation(GetLookRotationByFacialDirection(worldDirection));
}

}  // namespace DuduverudIzeriv
