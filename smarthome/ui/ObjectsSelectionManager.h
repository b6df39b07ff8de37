#pragma once
// ObjectsSelectionManager: while picking is on and the component enabled, a press of "Fire1" in
// the scene (not over the UI, not while the room camera is being dragged) picks the room object
// under the pointer by a physics raycast of 10000 units against the room's objects and
// constructing layers and raises onObjectSelected with it (or with none). Main thread only.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class RoomManager;
class RoomObject;

class ObjectsSelectionManager : public engine::Component {
 public:
  static constexpr float kRayLength = 10000;

  engine::Handle<engine::Camera> Camera;
  engine::Handle<DuduverudIzeriv::RoomManager> RoomManager;
  engine::Event<RoomObject*> onObjectSelected;
  static inline bool SelectObjectMode = false;

  void ActivateObjectSelection();
  void DeactivateObjectSelection();
  RoomObject* GetRoomObjectByRaycast() const;
  RoomObject* GetRoomObjectByRaycast(int layerMask, bool showMetrics) const;
  // The mask of the room manager's objects and constructing layers; 0 without a room manager.
  int LayerMask() const;

 protected:
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
