/*
 * Keeps a canvas handle matched to a window or door by reading the object's transform and size at
 * each update, and sends edits back to the object. Initialize binds the object and subscribes to
 * its selection, which switches the plan's interaction off and on. While the object is the
 * editor's current one, its grips change the width and a move can flip it toward the pointer. Both
 * work by casting rays from the editor camera onto a plane through the object.
 */
#include "editor/plan/WindowUI.h"

#include <cmath>

#include "catalog/model/BaseFurniture.h"
#include "core/utils/UIExtensions.h"
#include "editor/RoomTestGUI.h"
#include "editor/plan/PlanUIManager.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "scene/room/WindowObject.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

void WindowUI::OnCloned(const engine::CloneMap& map) {
  PlanComponentBaseUI::OnCloned(map);
  leftScaleHandle = map.Remap(leftScaleHandle);
  rightScaleHandle = map.Remap(rightScaleHandle);
  doorIcon = map.Remap(doorIcon);
  doubleDoorIcon = map.Remap(doubleDoorIcon);
  windowIcon = map.Remap(windowIcon);
}

using engine::Vector2;
using engine::Vector3;

// Copies the references to the child parts only. The window, its subscription and the icon state
// start empty, so a copy must be given its own window through Initialize and chooses its icon
// anew.
WindowUI::WindowUI(const WindowUI& other)
    : PlanComponentBaseUI(other),
      leftScaleHandle(other.leftScaleHandle),
      rightScaleHandle(other.rightScaleHandle),
      doorIcon(other.doorIcon),
      doubleDoorIcon(other.doubleDoorIcon),
      windowIcon(other.windowIcon) {}

void WindowUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, WindowObject* window) {
  canvas_ = canvas;
  uiManager_ = manager;
  window_ = window;
  // Dropped before binding, so a handle given another window, or none, no longer reacts to the
  // previous one's selection.
  selection_.Reset();
  if (window) {
    // The callback holds a checked handle instead of `this`, because the event belongs to the
    // window and the widget may be gone when it fires.
    const engine::Handle<WindowUI> self(this);
    selection_ = window->onSelectionChanged.Subscribe([self](bool selected) {
      if (self.Exists()) self->SelectWindowUI(selected);
    });
  }
  UpdatePosition();
}

WindowObject* WindowUI::Window() const { return dynamic_cast<WindowObject*>(window_.Get()); }

void WindowUI::OnDestroy() {
  selection_.Reset();
  PlanComponentBaseUI::OnDestroy();
}

void WindowUI::UpdatePosition() {
  if (Window()) UpdateGraphic();
}

void WindowUI::UpdateGraphic() {
  const WindowObject* window = Window();
  const engine::ui::Canvas* canvas = canvas_.Get();
  engine::ui::RectTransform* rect = trs.Get();
  if (!window || !canvas || !rect) return;
  const Vector3 c = window->GetTransform().GetPosition();
  const Vector3 size = window->CurrentScale();
  const Vector3 f = window->GetTransform().GetForward();
  const Vector2 cc = UIExtensions::WorldToCanvas(*canvas, c, nullptr);
  PlaceAtCanvas(cc);
  // A point half a width along the object's forward axis gives both the direction and the scale.
  // With a width of 2 m and the point 50 units away, k is 50, so a depth of 0.2 m makes the
  // rectangle 100 by 10. A zero width gives k = 0 instead of a division by zero.
  const Vector2 e = UIExtensions::WorldToCanvas(*canvas, c + f * (size.x * 0.5f), nullptr);
  rect->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, CanvasUpAngle(cc - e)));
  const float k = size.x > 1e-6f ? (e - cc).Magnitude() / (size.x * 0.5f) : 0.0f;
  rect->SetSizeDelta({size.x * k, size.z * k});
  laidOutSize_ = rect->GetSizeDelta();
  if (engine::SceneObject* icon = currenIconTranform.Get()) {
    const Vector3 scale = window->GetTransform().GetLocalScale();
    // The object's z scale becomes the icon's y scale, so a negative value mirrors the icon along
    // with the object.
    icon->GetTransform().SetLocalScale({scale.x, scale.z, 1});
  }
}

void WindowUI::OnUpdate() {
  WindowObject* window = Window();
  if (!window) return;
  SetActiveHandles();
  SolveDoorDirection();
  // The furniture may not be there yet when the handle is bound, so this is tried at each update
  // until SetIcon has run once.
  if (!iconInited)
    if (const FurnitureController* fc = window->furnitureController.Get(); fc && fc->GetFurniture())
      SetIcon(fc->GetFurniture()->type);
  UpdateGraphic();
}

void WindowUI::SetIcon(FurnitureType type) {
  if (iconInited) return;
  // Set even when the type matches no icon: such an object shows none and is not tried again.
  iconInited = true;
  for (const auto& icon : {doorIcon, doubleDoorIcon, windowIcon})
    if (engine::SceneObject* o = icon.Get()) o->SetActive(false);
  engine::SceneObject* shown = nullptr;
  if (type == FurnitureType::Door) shown = doorIcon.Get();
  if (type == FurnitureType::Window) shown = windowIcon.Get();
  if (type == FurnitureType::DoubleDoor) shown = doubleDoorIcon.Get();
  if (shown) SwapIcon(shown);
}

void WindowUI::SwapIcon(engine::SceneObject* icon) {
  if (engine::SceneObject* old = currenIconTranform.Get(); old && old != icon) old->SetActive(false);
  currenIconTranform = icon;
  if (icon) icon->SetActive(true);
}

void WindowUI::SetActiveHandles() {
  const RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return;
  // The second test matters when nothing is selected and no window is bound: null equals null, and
  // the grips would appear.
  const bool current = editor->CurrentRoomObject.Get() == Window() && Window();
  for (const auto& grip : {leftScaleHandle, rightScaleHandle})
    if (engine::SceneObject* o = grip.Get(); o && o->ActiveSelf() != current) o->SetActive(current);
}

engine::Camera* WindowUI::EditorCamera() const {
  const RoomTestGUI* editor = RoomTestGUI::Instance();
  engine::Camera* camera = editor ? editor->cam.Get() : nullptr;
  return camera ? camera : engine::Camera::GetMain();
}

void WindowUI::SolveDoorDirection() {
  WindowObject* window = Window();
  const RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!window || !editor || editor->CurrentRoomObject.Get() != window || !editor->IsCurrentSelectedGameObjectMoving()) return;
  const engine::Camera* camera = EditorCamera();
  if (!camera) return;
  const Vector3 c = window->GetTransform().GetPosition();
  const engine::Plane plane(window->GetTransform().GetUp(), c);
  const Vector3 mouse = engine::Input::MousePosition();
  const engine::Ray ray = camera->ScreenPointToRay(mouse);
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return;
  const Vector3 h = ray.GetPoint(enter);
  const float s = window->GetTransform().GetLocalScale().z;
  // Distance of the pointer in front of the object, signed by its current flip. With a z scale of
  // 1, a depth limit of 0.3 and the pointer at 0.5, the object flips; with a z scale of -1 the
  // same pointer gives -0.5 and it stays. The small lower bound stops a zero depth from flipping
  // it while the pointer is on its centre line.
  const float d = Vector3::Dot(h - c, window->GetTransform().GetForward() * s);
  if (d > 1e-6f && d >= window->DepthFD()) window->FlipZ();
}

void WindowUI::OnPointerClick(PointerEventData& eventData) {
  (void)eventData;
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->SelectRoomObject(Window());
}

void WindowUI::SelectWindowUI(bool selectedNow) {
  // Inverted: the plan's handles stop taking input while the window is selected and resume once it
  // is deselected.
  if (PlanUIManager* manager = uiManager_.Get()) manager->EnableInteraction(!selectedNow);
}

void WindowUI::OnBeginHandlesDrag() { DragItemController::isDragging = true; }
void WindowUI::OnEndHandleDrag() { DragItemController::isDragging = false; }
// The grips pass opposite local axes, so pulling either one outward counts as positive growth.
void WindowUI::OnLeftHandleDrag(PointerEventData& eventData) { TryChangeWindowScaleOnDrag(eventData, {1, 0, 0}); }
void WindowUI::OnRightHandleDrag(PointerEventData& eventData) { TryChangeWindowScaleOnDrag(eventData, {-1, 0, 0}); }

void WindowUI::TryChangeWindowScaleOnDrag(PointerEventData& eventData, const Vector3& localDirection) {
  WindowObject* window = Window();
  Vector3 v;
  if (!window || !GetWorldDragDelta(eventData, v)) return;
  const Vector3 u = window->GetTransform().GetRotation() * localDirection;
  const Vector3 size = window->CurrentScale();
  // Only the part of the drag along the object's own side axis counts. For an unrotated window 1.2
  // m wide, a drag of (0.3, 0, 0.4) makes it 1.5 m with the left grip and 0.9 m with the right.
  // SetScale takes the width last, after height and depth.
  window->SetScale(size.y, size.z, size.x + Vector3::Dot(u, v));
}

bool WindowUI::GetWorldDragDelta(const PointerEventData& eventData, Vector3& delta) const {
  // Cleared first and written only when both rays hit, so a failed call leaves a zero delta.
  delta = {};
  const WindowObject* window = Window();
  if (!window || !RoomTestGUI::Instance()) return false;
  const engine::Camera* camera = EditorCamera();
  if (!camera) return false;
  const engine::Plane plane(Vector3::Up(), window->GetTransform().GetPosition());
  const auto hit = [&](const Vector2& screen, Vector3& out) {
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    out = ray.GetPoint(enter);
    return true;
  };
  Vector3 a, b;
  // Casting the current and the previous pointer positions onto the same horizontal plane gives
  // the move in world units, whatever the camera's zoom.
  if (!hit(eventData.position, a) || !hit(eventData.position - eventData.delta, b)) return false;
  delta = a - b;
  return true;
}

}  // namespace DuduverudIzeriv
