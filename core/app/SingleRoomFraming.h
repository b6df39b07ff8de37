#pragma once
// SingleRoomFraming: keeps the single-room mode's room framed by the room camera. Frame() turns
// the camera down onto the room from its front, as near as the whole room fits the view; while
// the room is shown (the component sits on the room's object), a new window size fits the
// distance again to the new view, the camera's turn and target kept. Lifecycle: OnUpdate.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomManager;

class SingleRoomFraming : public engine::Component {
 public:
  engine::Handle<RoomManager> room;

  void Frame();
  // Fits the distance again along the camera's present turn.
  void Refit();
  // The least distance from `target` back along `look` at which every corner of the box from
  // `low` to `high` lies inside a perspective view of that vertical field (degrees) and aspect,
  // with a margin kept: the room takes at most 60 % of the width and half the height (the catalog
  // column and the bottom slot stand over the view).
  static float FitDistance(const engine::Vector3& low, const engine::Vector3& high, const engine::Vector3& target,
                           const engine::Quaternion& look, float verticalFov, float aspect);

 protected:
  void OnUpdate() override;

 private:
  // Distance set along `look` with the camera turned that way and the target kept.
  void PlaceCamera(const engine::Vector3& target, const engine::Quaternion& look);
  int framedWidth_ = 0, framedHeight_ = 0;
};

}  // namespace DuduverudIzeriv
