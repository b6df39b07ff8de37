#pragma once
// TransformGizmo and its kinds: the transform handles the editor shows on a selected object:
// move, rotate, volume scale (the whole box with grips), per-axis scale and outline points.
// The pointer code (or a test) begins a drag, steps it with the previous and the current pointer
// position and ends it; each step turns the pointer move into the handle's value with the drag
// plane of AbstractHandle and hands it to the bound callback. Binding an object replaces the
// callbacks, so a handle serves one object at a time. No lifecycle steps; main thread only.

#include <array>
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class TransformGizmo : public engine::Component {
 public:
  // Called at the start of each drag and at its end.
  std::function<void()> onDragStart;
  std::function<void()> onDragEnd;
  float baseScale = 1;
  // Shown small (the handle a selection shows by itself): drawn at the manager's small size.
  bool smallSize = false;
  // Which of the handle's own axes (right, up, forward) can be dragged.
  std::array<bool, 3> shownAxes{true, true, true};

  void ShowAxes(bool x, bool y, bool z) { shownAxes = {x, y, z}; }
  bool IsDragging() const { return dragging_; }
  // A drag already under way goes on; a step without a begun drag begins one.
  void BeginDrag();
  void EndDrag();
  // Drops every callback.
  virtual void Unbind();

 protected:
  // The handle's axis 0..2 in world space; false for a hidden or unknown axis.
  bool Axis(int axis, engine::Vector3& world) const;
  // The pointer's move projected on the axis, on the drag plane through the handle; false when
  // the axis is hidden or a ray misses the plane.
  bool AxisDragDelta(int axis, const engine::Camera& cam, const engine::Vector2& from, const engine::Vector2& to,
                     engine::Vector3& worldAxis, float& along) const;
  virtual void OnBeginDrag() {}

  bool dragging_ = false;
};

class MoveGizmo : public TransformGizmo {
 public:
  std::function<void(const engine::Vector3&)> onMoved;  // the handle's new world position

  // False (nothing moves) when the axis is hidden or a ray misses the drag plane.
  bool DragAxis(int axis, const engine::Camera& cam, const engine::Vector2& from, const engine::Vector2& to);
  void Unbind() override;
};

class RotateGizmo : public TransformGizmo {
 public:
  std::function<void(const engine::Vector3&)> onRotated;  // the handle's new Euler angles (degrees)

  // Turns about the axis by the angle the pointer swept around the centre.
  bool DragAxis(int axis, const engine::Camera& cam, const engine::Vector2& from, const engine::Vector2& to);
  void Unbind() override;
};

class VolumeScaleGizmo : public TransformGizmo {
 public:
  engine::Vector3 currentScale{1, 1, 1};  // metres
  // Axes whose size may change; a masked axis shows no grips.
  std::array<bool, 3> axisMask{true, true, true};
  float scaleStep = 0;  // sizes snap to multiples of it; 0 is free
  // Per axis, the sizes a drag snaps to (the nearest); an empty list uses the step.
  std::array<std::vector<float>, 3> stepLists;
  float gripPixelSize = 16;
  std::function<void(const engine::Vector3&)> onMoved;   // the handle's new world position
  std::function<void(const engine::Vector3&)> onScaled;  // the new size

  // Symmetric growth: dragging a grip outwards by s makes its size 2s larger.
  bool DragGrip(int axis, float sign, const engine::Camera& cam, const engine::Vector2& from,
                const engine::Vector2& to);
  bool DragMove(int axis, const engine::Camera& cam, const engine::Vector2& from, const engine::Vector2& to);
  void Unbind() override;

 protected:
  void OnBeginDrag() override { rawScale_ = currentScale; }

 private:
  float Snap(int axis, float size) const;
  engine::Vector3 rawScale_{1, 1, 1};
};

class AxisScaleGizmo : public TransformGizmo {
 public:
  std::function<void(const engine::Vector3&)> onScaleChanged;  // the change of size, local axes

  bool DragAxis(int axis, const engine::Camera& cam, const engine::Vector2& from, const engine::Vector2& to);
  void Unbind() override;
};

class PointsGizmo : public TransformGizmo {
 public:
  std::vector<engine::Vector3> points;  // world
  std::function<void(int, const engine::Vector3&)> onPointMoved;
  // Set: points are dragged over the surfaces under the pointer (physics hits on these layers)
  // instead of in the camera plane, and the callback also gets the surface normal there.
  std::function<void(int, const engine::Vector3&, const engine::Vector3&)> onPointMovedOnSurface;
  int surfaceLayerMask = ~0;

  // Moves point `index` in the plane through it that faces the camera (or onto the surface under
  // `to` when onPointMovedOnSurface is set); false for a bad index or a ray that misses.
  bool DragPoint(int index, const engine::Camera& cam, const engine::Vector2& from, const engine::Vector2& to);
  void Unbind() override;
};

}  // namespace DuduverudIzeriv
