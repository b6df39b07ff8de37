/*
 * Polls raw input once per frame and turns it into selection changes, wheel turns and
 * pointer-following moves for two editor variants. Both share the file-local helpers for turning
 * and picking, and both act on the inherited CurrentRoomObject. That handle is read afresh at each
 * step, because an earlier step of the same frame may have cleared or replaced the selection.
 */
#include "editor/BundleLoadTestGUI.h"

#include "editor/RoomObjectsPositioningController.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/ComplexObject.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

using HT = HandlesManager::HandleType;

// A turn of `steps` per full circle in the direction of the wheel.
void TurnSelection(RoomObject* ro, float steps) {
  const float wheel = engine::Input::MouseScrollDelta().y;
  if (!ro || wheel == 0 || steps == 0) return;
  // Only the wheel's direction counts, not its amount: with 24 steps, any scroll in a frame turns
  // the object by 15 degrees. SetRotation follows to apply the stored angle.
  ro->SetCurrentRotation(ro->CurrentRotation() + engine::Mathf::Sign(wheel) * 360.0f / steps);
  ro->SetRotation();
}

RoomObject* PickUnderPointer(const RoomTestGUI& editor) {
  const RoomObjectsPositioningController* input = editor.roomObjectsPositioningController.Get();
  return input ? input->GetRoomObjectByRaycast(true) : nullptr;
}

}  // namespace

RoomObject* BundleLoadTestGUI::ObjectUnderPointer() const { return PickUnderPointer(*this); }

void BundleLoadTestGUI::TurnByWheel() { TurnSelection(CurrentRoomObject.Get(), rotationSteps); }

void BundleLoadTestGUI::OnUpdate() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Delete)) {
    if (RoomObject* ro = CurrentRoomObject.Get()) {
      // The object is gone when this returns, so ro must not be used afterwards and the selection
      // is reset at once.
      engine::Object::DestroyImmediate(&ro->GetSceneObject());
      CurrentRoomObject.Reset();
    }
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    if (CurrentRoomObject.Exists()) {
      const HandlesManager* handles = HandlesManager::Instance();
      // A press on an active handle must keep the selection, or dragging the handle would drop its
      // object. Both conditions are needed: other UI under the pointer does not prevent clearing.
      const bool handleInUse = handles && CustomInput::IsPointerOverUIObject("") && handles->IsAnyHandleActive();
      // With something selected, a press only clears; picking another object takes a second press.
      if (!handleInUse) OnChangeCurrentSelection(nullptr, false);
    } else {
      OnChangeCurrentSelection(ObjectUnderPointer(), false);
    }
  }
  TurnByWheel();
  if (simpleMove) MoveCurrentRoomObject(false);
  // Toggled after the move above, so a change takes effect from the next frame.
  if (engine::Input::GetKeyDown(engine::KeyCode::R)) simpleMove = !simpleMove;
  if (RoomObject* ro = CurrentRoomObject.Get()) {
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) ro->ShowHandle(HT::Move, false);
    if (engine::Input::GetKeyDown(engine::KeyCode::W)) ro->ShowHandle(HT::Rotate, false);
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) ro->ShowHandle(HT::Scale, false);
  }
}

void ComplexObjectTestGUI::OnUpdate() {
  if (engine::Input::GetMouseButtonDown(1)) {
    // An object without a parent kit stays selected.
    if (RoomObject* ro = CurrentRoomObject.Get())
      if (ComplexObject* kit = ro->parentComplexObj.Get()) OnChangeCurrentSelection(kit, false);
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    if (CurrentRoomObject.Exists())
      OnChangeCurrentSelection(nullptr, false);
    else
      OnChangeCurrentSelection(PickUnderPointer(*this), false);
  }
  TurnSelection(CurrentRoomObject.Get(), rotationSteps);
  MoveCurrentRoomObject(false);
}

}  // namespace DuduverudIzeriv
