#pragma once
// EventSystem: routes the pointer (mouse, and the first finger through it) to UI elements —
// enter, exit, down, up, click, drag, drop and scroll — and keeps the selected element (keyboard
// focus). Uses OnUpdate (pointer processing) and OnDestroy.
#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

struct GroupState;

class EventSystem : public Component {
 public:
  // The enabled event system of the current world, or null.
  static EventSystem* Current();

  // Every raycastable UI graphic under the screen point, topmost first. Root canvases with a
  // higher sorting order lie on top; within a canvas later siblings lie on top. Canvas groups
  // that do not block raycasts and masks that clip the point drop graphics.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // True when a UI graphic lies under the pointer now (mouse position).
  bool IsPointerOverGameObject() const;

  SceneObject* GetCurrentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old element and selects the new one (null clears the focus).
  void SetSelectedGameObject(SceneObject* object);

  int pixelDragThreshold = 10;
  // The data of a mouse button's pointer (last event), for inspection.
  const PointerEventData& GetPointerData(InputButton button) const { return pointers_[static_cast<int>(button)]; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ProcessPress(PointerEventData& data, bool pressed, bool released, SceneObject* hit);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, SceneObject* hit);

  // The raycast walk skips subtrees whose screen bounds miss the point; the bounds are kept on
  // the rectangles and recomputed when a watched placement changed or the screen resized.
  struct RaycastWalk;
  static void Visit(Transform& t, const GroupState& parent, RaycastWalk& walk);
  static void UpdateRaycastBounds(Transform& canvas);
  static bool ComputeRaycastBounds(Transform& t, Rect& out);

  std::array<PointerEventData, 3> pointers_;
  Handle<SceneObject> selected_;
  Vector2 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace engine::ui
