/*
 * Sets the cursor from two sides that both end in SetCursor: a per-frame poll of the mouse buttons
 * while the pointer is off the interface, and the enter and exit events the helpers receive on it.
 * UIEnter and dragShape_ carry what happened off the interface into the first frame over it, where
 * a drag's shape is reset once; after that the poll leaves the cursor to the helpers.
 */
#include "ui/toolkit/MouseController.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace DuduverudIzeriv::MouseManager {
namespace {

// Without a current event system the pointer counts as off the interface, so the scene shapes
// still work.
bool PointerOverUi() {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  return events && events->IsPointerOverGameObject();
}

MouseController* FindController() { return engine::World::Current().FindObjectOfType<MouseController>(); }

}  // namespace

void MouseController::OnStart() {
  btn.clear();
  for (engine::ui::Button* button : GetSceneObject().GetComponentsInParent<engine::ui::Button>(true)) btn.push_back(button);
}

void MouseController::SetCursor(const engine::Handle<engine::Texture2D>& texture, engine::SystemCursor shape) {
  lastCursorTexture = texture;
  engine::Cursor::SetCursor(texture.As<engine::Object>(), hotSpot, cursorMode);
  engine::Cursor::SetSystemCursor(shape);
}

void MouseController::OnUpdate() {
  if (!PointerOverUi()) {
    UIEnter = true;
    if (engine::Input::GetMouseButton(0)) SetCursor(leftCursorTexture, leftSystemCursor);
    // Tested after the left button, so the right button's shape wins while both are held.
    if (engine::Input::GetMouseButton(1)) SetCursor(rightCursorTexture, rightSystemCursor);
    if (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1)) SetCursor(defaultCursorTexture, defaultSystemCursor);
    dragShape_ = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1);
  } else if (UIEnter) {
    // A drag's shape ends on the interface; the shape a button or field just asked for as the
    // pointer came onto it stays.
    if (dragShape_) SetCursor(defaultCursorTexture, defaultSystemCursor);
    // Clearing both flags makes this branch run once per entry; run each frame, it could overwrite
    // a shape a helper set later.
    dragShape_ = false;
    UIEnter = false;
  }
}

void ButtonPointerHelper::OnStart() {
  // A controller assigned beforehand is kept. If the search finds none, the pointer handlers do
  // nothing.
  if (!mouseController.Exists()) mouseController = FindController();
}
void ButtonPointerHelper::OnPointerEnter(engine::ui::PointerEventData& /*data*/) {
  if (mouseController.Exists()) mouseController->SetButtonCursor(true);
}
void ButtonPointerHelper::OnPointerExit(engine::ui::PointerEventData& /*data*/) {
  if (mouseController.Exists()) mouseController->SetButtonCursor(false);
}

void InputPointerHelper::OnStart() {
  if (!mouseController.Exists()) mouseController = FindController();
}
void InputPointerHelper::OnPointerEnter(engine::ui::PointerEventData& /*data*/) {
  if (mouseController.Exists()) mouseController->SetInputCursor(true);
}
void InputPointerHelper::OnPointerExit(engine::ui::PointerEventData& /*data*/) {
  if (mouseController.Exists()) mouseController->SetInputCursor(false);
}

}  // namespace DuduverudIzeriv::MouseManager
