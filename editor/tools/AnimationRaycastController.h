#pragma once
// AnimationRaycastController: a click (press and release at the same place) on an animated part
// of furniture toggles that part's animation: only on the selected object that is ready for it
// (clicked again after selecting), or on any object while Left Alt is held, in a baked plan and
// in AR. With RaycastWithAlt on, only clicks with Left Alt held count. The pick is a ray against
// rendered triangles. One instance (Singleton); the AR views reach it as IAnimationArCamera
// (Provider). Lifecycle: OnCreate, OnUpdate.

#include "core/base/Singleton.h"
#include "editor/tools/IAnimationArCamera.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class RoomTestGUI;
class FurnitureAnimation;

class AnimationRaycastController : public Singleton<AnimationRaycastController>, public IAnimationArCamera {
 public:
  engine::Handle<RoomTestGUI> roomTestGUI;  // the editor's instance when not set
  engine::Handle<engine::Camera> cam;       // the main camera when not set
  engine::Handle<engine::Camera> arCamera;
  bool currentRoomObjectOnly = true;

  bool RaycastWithAlt() const { return raycastWithAlt_; }
  void RaycastWithAlt(bool value) { raycastWithAlt_ = value; }
  // True when RaycastWithAlt is off, else whether Left Alt is held.
  bool IsAlt() const;
  void SetEnableBakedObjectsAnimation(bool enable) { currentRoomObjectOnly = !enable; }
  void SetArCamera(engine::Camera* camera) override;
  // Toggles the animation of the part `go` belongs to; false when nothing animates it.
  static bool Animate(engine::SceneObject& go);
  // The first of the animation's targets that is `go` or holds it; null when none.
  static engine::SceneObject* MatchingTarget(const FurnitureAnimation& animation, const engine::SceneObject& go);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool CurrentObjectReady() const;
  bool BelongsToCurrentObject(const engine::SceneObject& go) const;

  bool raycastWithAlt_ = false;
  engine::Vector3 pressPosition_;
};

}  // namespace DuduverudIzeriv
