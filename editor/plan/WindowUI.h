#pragma once
// WindowUI: the handle over one window or door: an icon by the item's type (door, window, double
// door) sized and turned to the object's footprint and mirrored with it, two grips that widen it
// while it is selected, and the mirroring of a dragged door toward the side the pointer is on.
// A click selects the object in the room editor; it is not forwarded to the plan mode.
// Lifecycle: OnUpdate (grips, door side, icon, lay-out), OnDestroy (unsubscribes).

#include "editor/plan/PlanComponentBaseUI.h"
#include "engine/core/Event.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine

namespace DuduverudIzeriv {

class WindowObject;
enum class FurnitureType : std::int32_t;

class WindowUI : public PlanComponentBaseUI {
 public:
  engine::Handle<engine::SceneObject> leftScaleHandle, rightScaleHandle;
  engine::Handle<engine::SceneObject> doorIcon, doubleDoorIcon, windowIcon;

  WindowUI() = default;
  WindowUI(const WindowUI& other);

  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, WindowObject* window);
  WindowObject* Window() const;
  void UpdatePosition();
  void UpdateGraphic();
  void SelectWindowUI(bool selected);
  // Once per handle: the icon of a door (3), window (4) or double door (12); none for others.
  void SetIcon(FurnitureType type);
  void SwapIcon(engine::SceneObject* icon);
  engine::SceneObject* CurrentIcon() const { return currenIconTranform.Get(); }
  bool IconInited() const { return iconInited; }
  void SetActiveHandles();
  void SolveDoorDirection();
  void OnLeftHandleDrag(PointerEventData& eventData);
  void OnRightHandleDrag(PointerEventData& eventData);
  void OnBeginHandlesDrag();
  void OnEndHandleDrag();
  void TryChangeWindowScaleOnDrag(PointerEventData& eventData, const engine::Vector3& localDirection);
  bool GetWorldDragDelta(const PointerEventData& eventData, engine::Vector3& delta) const;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Camera* EditorCamera() const;

  engine::Handle<engine::Component> window_;
  engine::Handle<engine::SceneObject> currenIconTranform;
  bool iconInited = false;
  engine::Vector2 laidOutSize_;
  engine::Subscription selection_;
};

}  // namespace DuduverudIzeriv
