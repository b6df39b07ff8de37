#pragma once
// NavDrawer: the kit's side navigation drawer: its own scene object is the drawer, shown by Open
// and hidden by Close at once. AnimationDuration is the slide time callers wait for before they
// take the drawer out of the scene.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

class NavDrawer : public Component {
 public:
  float animationDuration = 0.25f;

  void Open() {
    GetSceneObject().SetActive(true);
    open_ = true;
  }
  void Close() {
    open_ = false;
    GetSceneObject().SetActive(false);
  }
  bool IsOpen() const { return open_ && GetSceneObject().ActiveSelf(); }
  float AnimationDuration() const { return animationDuration; }

 private:
  bool open_ = false;
};

}  // namespace engine::ui
