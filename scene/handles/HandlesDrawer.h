#pragma once
// HandlesDrawer: puts the handles manager's handles on the screen. The shown handle is drawn in
// the main camera's view (axis arrows, turn rings, the box of the volume scale, outline points)
// in screen space, over the scene, at a size that does not change with the distance (a small
// handle at the manager's `DynamicScaleForSmallObject` share of it); its grips
// are UI squares on a screen-space canvas that the pointer drags (`GizmoGrip`), placed at the
// arrow tips, on the rings, on the box faces and at the points. Grips of an axis the handle
// hides, of an arrow seen end on or of a ring seen edge on are hidden. A drag whose handle is
// hidden or whose button is up is ended, so that no drag is left to hold the pointer.
// Lifecycle: OnEnable subscribes to the render system's render-object step, OnDisable drops it;
// OnLateUpdate places the grips. Main thread only.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "scene/handles/GizmoGrip.h"
#include "scene/handles/HandlesManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class HandlesDrawer : public engine::Component {
 public:
  engine::Handle<HandlesManager> manager;
  engine::Handle<engine::ui::Canvas> canvas;
  // On-screen sizes in pixels at a handle's base scale of 3.
  float arrowPixels = 96;
  float ringPixels = 80;
  float gripPixels = 18;
  float linePixels = 3;

  // A line of the shown handle and a grip's place, in screen pixels from the lower left.
  struct Segment {
    engine::Vector2 a, b;
    engine::Color color;
  };
  struct GripPlace {
    std::string name;
    engine::Vector2 at;
    engine::Color color;
  };
  struct Shape {
    bool shown = false;
    engine::Vector2 centre;  // where the handle's arrows meet, or its rings' middle
    std::vector<Segment> lines;
    std::vector<GripPlace> grips;
  };
  // What the handle shows in the camera's view; empty for a handle behind the camera.
  Shape ShapeOf(const TransformGizmo& handle, const engine::Camera& cam) const;

  // Makes the grips of the manager's handles under the canvas: one group per handle ("Move",
  // "Rotate", "Scale", "AxisScale", "Points") with the grips named by axis ("MoveX", "RotateY",
  // "ScaleZ-", "AxisScaleX", "Point0"...), and the square "Centre" that marks the handle's
  // middle (it takes no pointer).
  void BuildGrips();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  struct Group {
    engine::Handle<TransformGizmo> handle;
    engine::Handle<engine::SceneObject> object;
    std::vector<engine::Handle<GizmoGrip>> grips;
    engine::Handle<engine::SceneObject> centre;
  };
  GizmoGrip& AddGrip(Group& group, const std::string& name, int axis, float sign);
  void Draw(const engine::Camera& cam);

  std::vector<Group> groups_;
  engine::Handle<engine::Material> material_;
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv
