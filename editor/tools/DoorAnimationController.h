#pragma once
// DoorAnimationController: on the model of a door in a wall. Its collider is a trigger: the
// player's figure ("Player") opens the door on entering and closes it on leaving; a walking
// avatar ("Character") does the same, and while it passes the wall's mesh colliders are on
// and its IDoorTriggerReceiver components (on the entering object or below) are told. The
// engine has no trigger callbacks, so the door compares what overlaps its collider in each
// physics step (colliders, and the figures' character controllers). The model is kept on the
// "Ignore Raycast" layer. Lifecycle: OnCreate (animation, window, layer task, trigger),
// OnFixedUpdate (enter and leave).

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class FurnitureAnimation;
class WindowObject;

class DoorAnimationController : public engine::Component {
 public:
  std::string palyerTag = "Player";
  std::string characterTag = "Character";

  void Open();
  void Close();
  // The window object among the parents, looked up again while missing.
  WindowObject* GetWindowObject();
  // What entering and leaving do (the overlap test calls them).
  void OnTriggerEnter(engine::SceneObject& other);
  void OnTriggerExit(engine::SceneObject& other);

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  engine::Task KeepIgnoreRaycastLayer();
  void SetWallColliders(bool active);
  std::vector<engine::SceneObject*> Overlapping() const;

  engine::Handle<FurnitureAnimation> animation_;
  engine::Handle<WindowObject> windowObject_;
  engine::Handle<engine::Collider> collider_;
  int ignoreRaycastLayer_ = 2;
  std::vector<engine::Handle<engine::SceneObject>> inside_;
};

}  // namespace DuduverudIzeriv
