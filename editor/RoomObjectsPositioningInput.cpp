// The per-frame pointer input of RoomObjectsPositioningController: gesture tests, click
// processing, surface selection and the drag of the selection with its undo commands.

#include <algorithm>

#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "editor/GroupMembers.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRaycast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/GizmoDragState.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/SelectionComplexObject.h"
#include "scene/room/IWallObject.h"
#include "scene/room/RoomObject.h"
#include "scene/room/WindowObject.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

namespace {

// Null while no host is provided, so each use tests it first.
IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

bool AnyButtonDown() { return CustomInput::GetMouseButtonDown(0) || CustomInput::GetMouseButtonDown(1); }
bool AnyButtonUp() { return CustomInput::GetMouseButtonUp(0) || CustomInput::GetMouseButtonUp(1); }
bool AnyButtonHeld() { return CustomInput::GetMouseButton(0) || CustomInput::GetMouseButton(1); }

// The object is the selection, a member of the selected complex object, or one of the objects
// selected together (Ctrl-clicks or a frame), which keep their own parents.
bool IsSelectionOrMember(RoomObject* ro, RoomObject* selection) {
  if (!ro || !selection) return false;
  if (ro == selection) return true;
  // Tested before the transform check below, which would miss members that are not children of the
  // group's transform.
  if (const auto* together = dynamic_cast<SelectionComplexObject*>(selection)) return together->ContainsRoomObject(ro);
  auto* complex = dynamic_cast<ComplexObject*>(selection);
  return complex && ro->GetTransform().IsChildOf(complex->GetTransform());
}

bool IsMemberOfSelectedComplex(RoomObject* ro, RoomObject* selection) {
  return ro && ro != selection && IsSelectionOrMember(ro, selection);
}

}  // namespace

/* STATE */

FurnitureController* RoomObjectsPositioningController::CurrentWall() const {
  RoomTestGUI* editor = RoomTestGUI::inst();
  return editor ? editor->CurrentWall() : nullptr;
}

void RoomObjectsPositioningController::SetCurrentWall(FurnitureController* wall) {
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (editor) editor->SetCurrentWall(wall);
}

// The editor hears of changes only: setting true on each frame of a drag gives it one begin call.
// The field is written after the call, so `moving` still holds the old value while the editor
// handles it.
void RoomObjectsPositioningController::SetMoving(bool value) {
  if (value != moving) {
    if (RoomTestGUI* editor = RoomTestGUI::inst()) {
      if (value)
        editor->OnBeginMovingCurrentRO();
      else
        editor->OnEndMovingCurrentRO();
    }
  }
  moving = value;
}

// Forwards to the editor without touching `moving`; SetMoving() is the one that keeps flag and
// notification in step.
void RoomObjectsPositioningController::OnBeginMoving() {
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->OnBeginMovingCurrentRO();
}

void RoomObjectsPositioningController::OnEndMoving() {
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->OnEndMovingCurrentRO();
}

// Forgets a press whose release may never arrive here, so that a later release is not judged by
// old drag or double-click marks. The undo commands, `moving` and the time of the last click are
// left alone.
void RoomObjectsPositioningController::ClearClickMemory() {
  dragBeforeUp = dragBeforeUpWithThreshold = doubleClickBeforeUp = false;
  holding = false;
  lastHold = kNoHold;
  pressedPiece.Reset();
}

void RoomObjectsPositioningController::OnApplicationFocus(bool focus) {
  if (focus) return;
  ClearClickMemory();
}

/* FRAME */

void RoomObjectsPositioningController::OnUpdate() {
  // The delays come first because ProcessInput() uses them, and the copies last, so the editor
  // gets the state this frame produced.
  CalculateClickDelay();
  ProcessInput();
  if (RoomTestGUI* editor = RoomTestGUI::inst()) {
    editor->moving = moving;
    editor->underObject = underObject;
  }
}

void RoomObjectsPositioningController::CalculateClickDelay() {
  if (EditorSelection()) {
    // With a selection, a press counts as held practically at the next frame, so holding the
    // selected piece responds at once. The double-click delay keeps its last value.
    holdDelay = 0.001f;
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // Slow frames get more time, never less than the setting. With 0.25 s, a frame of 0.021 s gives
  // 0.375 s, 0.028 s and longer give the 0.5 s cap, and 0.007 s would give 0.125 s but is raised
  // to 0.25 s.
  clickDelay = std::clamp(doubleClickThreshold * dt / 0.014f, doubleClickThreshold, 0.5f);
  // This one may also shrink: with 0.15 s, frames of 0.007 s give 0.075 s and frames of 0.028 s
  // give 0.3 s, which are the two bounds.
  holdDelay = std::clamp(longClickThreshold * dt / 0.014f, 0.5f * longClickThreshold, 2 * longClickThreshold);
}

void RoomObjectsPositioningController::ProcessInput() {
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (editor && editor->RotationButtonTurning()) {
    editor->HideCurrentGizmo();
    return;
  }
  if (editor) editor->UpdateContextMenuPosition();
  IRoomEditorHost* host = Host();
  // From here on each return leaves the frame's input to another tool, before any click state is
  // touched.
  if (engine::Input::GetKey(engine::KeyCode::LeftAlt) || engine::Input::GetKey(engine::KeyCode::RightAlt)) return;
  if (DragItemController::isDragging || GizmoDragState::sceneGizmoHovered) return;
  if (host && host->IsTextureCopierActive()) return;
  if (CustomInput::globalLockInput) return;
  // Just the frame of the press is dropped while the character is active; other frames go on to
  // the click processing.
  if (host && host->IsCharacterActive() && engine::Input::GetMouseButtonDown(0)) return;
  if (CustomInput::GetKey(engine::KeyCode::RightControl) || CustomInput::GetKey(engine::KeyCode::LeftControl) ||
      multiSelectionMode) {
    // Multi-selection replaces the click processing for the frame. The frame selection runs even
    // with nothing selected, while the click form needs a selection to add to.
    if (editor) {
      if (EditorSelection()) editor->ProcessMultiSelectionRoomObjectEvent();
      editor->ProcessMultiSelectionFrame();
    }
    return;
  }
  ProcessClickEvent2();
}

// Repeats the conditions of ProcessInput() and the pick of a press without changing any state, so
// the view can ask before the press is handled. A condition added there for presses belongs here
// too, or view and editor would disagree about who takes the press.
bool RoomObjectsPositioningController::PressDragsPieceAtPointer() const {
  RoomTestGUI* editor = RoomTestGUI::inst();
  IRoomEditorHost* host = Host();
  if (!editor || lockLeftButtonSelection || multiSelectionMode || CustomInput::globalLockInput) return false;
  if (engine::Input::GetKey(engine::KeyCode::LeftAlt) || engine::Input::GetKey(engine::KeyCode::RightAlt) ||
      CustomInput::GetKey(engine::KeyCode::LeftControl) || CustomInput::GetKey(engine::KeyCode::RightControl))
    return false;
  if (DragItemController::isDragging || GizmoDragState::sceneGizmoHovered || GizmoDragState::IsDragging()) return false;
  if (host && (host->IsTextureCopierActive() || host->IsCharacterActive())) return false;
  if (editor->RotationButtonTurning() || CustomInput::IsPointerOverUI()) return false;
  RoomObject* piece = GetRoomObjectByRaycast(PickMask(), false);
  if (!piece) return false;
  // Nothing nearer hides it (a wall before it), unless it is an opening in that wall.
  const engine::SceneObject* under = GetObjectByRaycast(GetAllLayersMask());
  const RoomObject* underOwner = under ? under->GetComponentInParent<RoomObject>(true) : nullptr;
  if (underOwner != piece && !WindowBelongToWall(under, piece)) return false;
  // A press on a member drags the whole selected object, so the tests below must judge that object
  // and not the member.
  if (RoomObject* selection = EditorSelection(); IsMemberOfSelectedComplex(piece, selection)) piece = selection;
  if (piece->IsDragStatic()) return false;
  // The length is the diagonal of the bounds: 1 x 2 x 0.5 gives about 2.29 and stays an ordinary
  // piece, while 2 x 2 x 0.6 gives about 2.89 and needs a hit on its triangles. The selection is
  // exempt and can be dragged by its box.
  if (piece->LocalBounds().size().Magnitude() > kLargeObjectSize && piece != EditorSelection()) {
    engine::RendererHit hit;
    return engine::RendererRaycast::Raycast(PointerRay(), piece->GetSceneObject(), hit, kRayLength);
  }
  return true;
}

/* GESTURE TESTS */

float RoomObjectsPositioningController::DragDelta() {
  if (engine::Input::TouchCount() == 1) return engine::Input::Gestures().singlePointerDistance;
  if (engine::Input::TouchCount() == 0) return engine::Input::State().MouseDelta().Magnitude();
  // Several touches are a pinch or a turn and never count as a drag distance.
  return 0;
}

bool RoomObjectsPositioningController::OnDragRoomObjectTreshold(float threshold) {
  if (AnyButtonUp()) {
    thresholdDraging = false;
    return false;
  }
  if (AnyButtonHeld()) {
    // The distance is that of one frame and is not summed up. ProcessClickEvent2 calls this twice
    // per frame, so the field ends up with the answer for the larger threshold: a move of 1 pixel
    // returns true for 0.2, then false for 2.5.
    thresholdDraging = DragDelta() > threshold;
    return thresholdDraging;
  }
  return thresholdDraging;
}

// Returns true in one frame per press at most. `lastHold` is both the start time and the armed
// mark: a press sets it, and kNoHold means that nothing is being timed.
bool RoomObjectsPositioningController::OnHolding() {
  const float now = engine::Time::GetTime();
  if (AnyButtonDown() && lastHold == kNoHold) {
    lastHold = now;
    return false;
  }
  if (AnyButtonHeld()) {
    if (lastHold != kNoHold && now > lastHold + holdDelay) {
      holding = true;
      // Disarmed at once, or each further frame of the same press would report a new hold.
      lastHold = kNoHold;
      return true;
    }
    // Pointer movement cancels the timing for the rest of this press; just a new press arms it
    // again.
    if (DragDelta() > longClickResetThreshold) {
      lastHold = kNoHold;
      holding = false;
    }
    return false;
  }
  if (AnyButtonUp()) lastHold = kNoHold;
  return false;
}

bool RoomObjectsPositioningController::OnRotating() {
  const engine::TouchGestures& g = engine::Input::Gestures();
  // Needs more than one touch, so a mouse never starts it. Once set, the state lasts between
  // frames without finger movement until a release ends it.
  if (AnyButtonHeld() && (g.pinchScale != 1 || g.dragDelta.SqrMagnitude() > 0 || g.twistAngle > 0) &&
      engine::Input::TouchCount() > 1)
    rotating = true;
  // Ends when one button goes up while the other is not held, so lifting the first of two pressed
  // buttons keeps the gesture alive.
  if ((CustomInput::GetMouseButtonUp(1) && !CustomInput::GetMouseButton(0)) ||
      (CustomInput::GetMouseButtonUp(0) && !CustomInput::GetMouseButton(1)))
    rotating = false;
  return rotating;
}

bool RoomObjectsPositioningController::OnScaling() {
  const engine::TouchGestures& g = engine::Input::Gestures();
  if (AnyButtonHeld() && g.scaledDragDelta.SqrMagnitude() > 0 && engine::Input::TouchCount() > 1) scaling = true;
  if ((CustomInput::GetMouseButtonUp(1) && !CustomInput::GetMouseButton(0)) ||
      (CustomInput::GetMouseButtonUp(0) && !CustomInput::GetMouseButton(1)))
    scaling = false;
  return scaling;
}

bool RoomObjectsPositioningController::ProcessDoubleClickEvent() {
  if (!CustomInput::GetMouseButtonDown(0)) return false;
  const float now = engine::Time::GetTime();
  // Presses 0.2 s apart count as a double click with a delay of 0.25 s. Each press restarts the
  // time, so a quick third press counts as another double click.
  const bool result = now - lastClick < clickDelay;
  lastClick = now;
  return result;
}

/* CLICKS */

void RoomObjectsPositioningController::SelectByClick(RoomObject* ro) {
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->OnChangeCurrentSelection(ro, true);
}

void RoomObjectsPositioningController::ProcessClickEvent2() {
  RoomTestGUI* editor = RoomTestGUI::inst();
  IRoomEditorHost* host = Host();
  // Read from the engine and not through CustomInput, because a press on an interface element has
  // to be noted here as well.
  if (engine::Input::GetMouseButtonDown(0)) {
    pressOverUI = CustomInput::IsPointerOverUI();
    pressedPiece.Reset();
    pressPoint = engine::Input::MousePosition();
  }
  // 1. A gizmo, a UI element or the camera owns the pointer.
  if (GizmoDragState::IsDragging() || CustomInput::GetLastSelectedUIObject() ||
      (host && host->IsRoomCameraDragging())) {
    // Whatever owns the pointer also owns its release, so nothing of the press may be left for a
    // later frame to finish as a click.
    ClearClickMemory();
    thresholdDraging = false;
    roomObjectInside.Reset();
    return;
  }
  // 2. The gestures of this frame.
  const bool dragged = OnDragRoomObjectTreshold(dragThresHold);
  const bool draggedFar = OnDragRoomObjectTreshold(2.5f);
  const bool leftUp = CustomInput::GetMouseButtonUp(0);
  const bool leftDown = CustomInput::GetMouseButtonDown(0);
  const bool doubleClick = ProcessDoubleClickEvent();
  const bool hold = OnHolding();
  const bool rightUp = CustomInput::GetMouseButtonUp(1);
  const bool gesture = OnRotating() || OnScaling();
  const bool still = !dragged && !gesture;
  // 3. The click memory.
  if (!still) dragBeforeUp = true;
  if (draggedFar || gesture) dragBeforeUpWithThreshold = true;
  if (doubleClick) doubleClickBeforeUp = true;
  // 4.
  if (lockLeftButtonSelection && (doubleClick || leftDown || hold || leftUp)) return;
  // 5. Picking.
  bool nearestIsWall = false;
  // A long press that comes once the press on the selection has become its drag picks nothing: at
  // a low frame rate the pointer is already off the piece that has not followed it yet, and a pick
  // there dropped the drag and left the pointer to the camera.
  const bool holdPicks = hold && !(moving && dragBeforeUp);
  if (holdPicks || leftDown || (rightUp && !leftDown && !dragBeforeUp)) {
    FurnitureController* wallUnder = GetWallObjectByRaycast();
    engine::SceneObject* objectUnder = GetObjectByRaycast(GetAllLayersMask());
    // True when the surface itself is the first thing under the pointer; any piece standing before
    // it makes this false.
    nearestIsWall = wallUnder && objectUnder == &wallUnder->GetSceneObject();
    const int mask = PickMask();
    RoomObject* candidate = nullptr;
    if (hold) {
      RoomObject* picked = GetRoomObjectByRaycast(mask, false);
      // A member held down holds the selection it belongs to, as the press picked it.
      if (RoomObject* selection = EditorSelection();
          raycastObject.Get() == selection && IsMemberOfSelectedComplex(picked, selection))
        picked = selection;
      // A hold confirms the piece found at the press. If the pointer is over something else by
      // now, the pick is dropped and not moved to the new object.
      if (picked != raycastObject.Get())
        raycastObject.Reset();
      else
        candidate = raycastObject.Get();
    } else {
      candidate = GetInsideRoomObjectByRaycast(mask, false, leftUp && !dragBeforeUp);
      // Kept beyond this frame: OnRelease() selects this object if it is still the one under the
      // pointer.
      raycastObject = candidate;
    }
    RoomObject* selection = EditorSelection();
    // Remembers whether the press landed on the existing selection, which lets the release walk on
    // to the objects behind it.
    sameObject = candidate && raycastObject.Get() == selection;
    if (sameObject && still && doubleClick && editor) editor->ShowContextMenuForCurrentObject();
    RoomObject* ro = raycastObject.Get();
    const bool ownHit = ro && objectUnder == &ro->GetSceneObject() && !(wallUnder && objectUnder == &wallUnder->GetSceneObject());
    // Goes on just when nothing stands before the candidate. A window is the exception, since the
    // wall part it stands in may be hit first.
    if (ownHit || WindowBelongToWall(objectUnder, ro)) {
      wallOrFloorInside.Reset();
      if (IsMemberOfSelectedComplex(ro, selection) && !dynamic_cast<ComplexObject*>(ro)) {
        // The selected complex object keeps the selection.
      } else if (ro->LocalBounds().size().Magnitude() > kLargeObjectSize) {
        PickInsideLargeObject(ro, hold);
      } else if (selectByLeftDown || hold) {
        if (ro != selection) SelectByClick(ro);
        if (editor) {
          if (hold || !showContextMenuByLeftClick)
            editor->StopContextMenuAnimation();
          else
            editor->ShowContextMenuForCurrentObject();
        }
        ResetCurrentWall();
      } else {
        // The press only prepares a selection. Clearing these two sends the release to its
        // ordinary selection step and keeps it from being read as a click on nothing.
        emptyObject = false;
        roomObjectInside.Reset();
        if (leftDown && ro != selection && !ro->IsDragStatic()) pressedPiece = ro;
      }
    } else if (nearestIsWall && !currentRoomObjectRaycasted && !WindowBelongToWall(objectUnder, ro)) {
      // A wall hides the object behind it, so the pick is dropped, unless the walk has
      // deliberately stepped to that object.
      raycastObject.Reset();
    }
    // Read again, because the branches above may have dropped the pick or changed the selection.
    ro = raycastObject.Get();
    selection = EditorSelection();
    if (ro && IsSelectionOrMember(ro, selection)) {
      emptyObject = false;
      // A press on the selection starts moving at once, before any drag. `selection` cannot be
      // null here, since the test above fails without one.
      SetMoving(true);
      if (rightUp && editor) editor->ShowContextMenuForCurrentObject();
      if (!still) selection->ReadyForRaycastAnimation = false;
    }
    if (!raycastObject.Exists()) {
      SetMoving(false);
      // Read at the release, where it allows a surface to be selected or the selection to be
      // cleared.
      emptyObject = true;
    }
  }
  // 6. The release.
  if (leftUp || rightUp) OnRelease(leftUp, rightUp, nearestIsWall, doubleClick, hold);
  if (leftUp) pressedPiece.Reset();
  // A press on a piece not yet selected that the pointer takes away from it: the piece is
  // selected and dragged from this frame on, as a press on the selection would drag it.
  if (RoomObject* piece = pressedPiece.Get(); piece && !still && CustomInput::GetMouseButton(0) && !pressOverUI &&
                                              (engine::Input::MousePosition() - pressPoint).Magnitude() >= kPieceDragStart) {
    pressedPiece.Reset();
    if (piece != EditorSelection()) SelectByClick(piece);
    // The drag starts only if the editor really took the piece as its selection. From a press at
    // (100, 100), a pointer at (103, 103) is about 4.2 pixels away and gets here, while (102, 103)
    // is about 3.6 away and does not.
    if (piece == EditorSelection()) {
      if (editor) editor->StopContextMenuAnimation();
      ResetCurrentWall();
      raycastObject = piece;
      emptyObject = false;
      wallOrFloorInside.Reset();
      roomObjectInside.Reset();
      SetMoving(true);
    }
  }
  // 7. The drag of the selection: one move and one rotate command per drag.
  RoomObject* selection = EditorSelection();
  if (!still && selection && !selection->IsDragStatic() && CustomInput::IsSingleTouch("Fire1", true) &&
      CustomInput::IsMouseMoveEnough(0.01f) && !emptyObject && !pressOverUI) {
    SetMoving(true);
    ITransformCommands* stack = Provider<ITransformCommands>::Get();
    const engine::Vector3 position = selection->GetTransform().GetPosition();
    // Recorded once, with the start as a provisional goal; OnRelease() sets the real one. It must
    // precede the move below, or undo would return to a position already dragged.
    if (!currenMoveCommand && stack) currenMoveCommand = stack->RecordMoveCommand(position, position, selection);
    if (!currentRotateCommand && stack)
      currentRotateCommand = stack->RecordRotateCommand(selection->EulerRotation(), selection->EulerRotation(), selection);
    if (editor) editor->MoveCurrentRoomObject(false);
  }
}

// Finishes a press, reading the marks that earlier frames left. The order matters: selecting a
// surface needs an empty selection and so comes before the step that clears it, and the marks are
// reset last because nearly every step reads them.
void RoomObjectsPositioningController::OnRelease(bool leftUp, bool rightUp, bool nearestIsWall, bool doubleClick,
                                                 bool hold) {
  RoomTestGUI* editor = RoomTestGUI::inst();
  const int mask = PickMask();
  // 6.1 Select at the release.
  if (!selectByLeftDown) {
    RoomObject* ro = raycastObject.Get();
    // An object seen through the box of a large one, or a surface behind it, is left to the later
    // steps.
    if (ro && !nearestIsWall && !wallOrFloorInside.Exists() && !roomObjectInside.Exists()) {
      // Picked again at the release point, so that a press on one object and a release over
      // another selects neither.
      if (GetInsideRoomObjectByRaycast(mask, false, leftUp && !dragBeforeUp) == ro) {
        if (ro != EditorSelection()) SelectByClick(ro);
        if (showContextMenuByLeftClick && editor) editor->ShowContextMenuForCurrentObject();
        ResetCurrentWall();
      }
    }
  }
  // 6.2 Surface selection.
  if ((!rightUp || useRightClickForWalls || (doubleClickBeforeUp && disableSelectWall)) && !dragBeforeUp &&
      emptyObject && !EditorSelection()) {
    FurnitureController* surface = wallOrFloorInside.Get();
    if (!surface) surface = GetWallObjectByRaycast();
    if (!surface) {
      ResetCurrentWall();
    } else if (!CurrentWall()) {
      // With disableSelectWall set, a single primary click selects a surface just in the 2D view;
      // elsewhere it takes a double click or an admitted secondary release.
      if (rightUp || !disableSelectWall || PlanManager::currentViewMode == PlanViewMode::_2D || doubleClickBeforeUp) {
        SetCurrentWall(surface);
        if (editor) editor->ShowSettings(surface);
      }
    } else {
      // A click with a surface already selected releases it, even when another surface is under
      // the pointer; that one takes a further click.
      ResetCurrentWall();
    }
    wallOrFloorInside.Reset();
  }
  // 6.3 A click on nothing clears the selection.
  if (emptyObject && !dragBeforeUpWithThreshold && EditorSelection() && editor) {
    editor->OnChangeCurrentSelection(nullptr, false);
    editor->HideContextManu(true);
  }
  // 6.4 The walk through overlapping objects.
  if (!dragBeforeUp && !doubleClickBeforeUp && (sameObject || roomObjectInside.Exists())) {
    RoomObject* target = roomObjectInside.Get();
    // An object found through a large one's box is taken directly. Otherwise the pick runs as a
    // release and steps to the next object behind the selection.
    if (!target) target = GetInsideRoomObjectByRaycast(GetAllObjectsMask(), false, leftUp);
    RoomObject* selection = EditorSelection();
    // A part attached to the selection goes before the overlapping objects, so a second click on a
    // piece reaches its parts first.
    if (AttachedRoomObject* attached = RaycastAttachedRoomObject()) {
      SelectByClick(attached);
      raycastObject.Reset();
      SetMoving(true);
    } else if (target && !IsMemberOfSelectedComplex(target, selection)) {
      SelectByClick(target);
      raycastObject.Reset();
      SetMoving(true);
      if (!hold && (rightUp || (leftUp && showContextMenuByLeftClick)) && editor) editor->ShowContextMenuForCurrentObject();
    }
    roomObjectInside.Reset();
  }
  // 6.5 The end of a drag completes its commands.
  RoomObject* selection = EditorSelection();
  // Just a real drag of the selection completes the commands. A piece dragged from x = 1 to x = 3
  // leaves one move command from 1 to 3, however many frames it took.
  if (dragBeforeUp && moving && selection) {
    selection->BooleanUpdate();
    if (currenMoveCommand) currenMoveCommand->SetGoal(selection->GetTransform().GetPosition());
    if (currentRotateCommand) currentRotateCommand->SetGoal(selection->EulerRotation());
  }
  // Dropped after each release, so the next drag records its own commands and does not change the
  // goals of these.
  currenMoveCommand.reset();
  currentRotateCommand.reset();
  // 6.6
  if (selection && sameObject && !doubleClick && !dragBeforeUp) selection->ReadyForRaycastAnimation = true;
  // 6.7
  dragBeforeUp = false;
  SetMoving(false);
  dragBeforeUpWithThreshold = false;
  doubleClickBeforeUp = false;
  roomObjectInside.Reset();
}

/* LARGE OBJECTS */

void RoomObjectsPositioningController::PickInsideLargeObject(RoomObject* ro, bool hold) {
  RoomTestGUI* editor = RoomTestGUI::inst();
  const engine::Ray ray = PointerRay();
  engine::RendererHit hit;
  // Its own triangles under the pointer: the object itself, not its box, is under the pointer.
  if (engine::RendererRaycast::Raycast(ray, ro->GetSceneObject(), hit, kRayLength)) {
    // Selects now or, in the other branch, leaves the choice to the release, as for an ordinary
    // piece; a drag can still take the piece before that.
    if (selectByLeftDown || hold) {
      SelectByClick(ro);
      if (!hold && showContextMenuByLeftClick && editor) editor->ShowContextMenuForCurrentObject();
      ResetCurrentWall();
    } else {
      emptyObject = false;
      if (CustomInput::GetMouseButtonDown(0) && ro != EditorSelection() && !ro->IsDragStatic()) pressedPiece = ro;
    }
    return;
  }
  // Through its box: what is rendered behind it within reach.
  if (!engine::RendererRaycast::Raycast(ray, hit, kInsideReach)) {
    emptyObject = true;
    return;
  }
  engine::SceneObject& owner = hit.renderer->GetSceneObject();
  // A room object behind the box is kept for the release, which selects it in the overlap step.
  roomObjectInside = owner.GetComponentInParent<RoomObject>(true);
  if (roomObjectInside.Exists()) {
    emptyObject = false;
  } else {
    wallOrFloorInside = owner.GetComponentInParent<FurnitureController>(true);
    // Reported as empty on purpose: surface selection at the release requires it and then uses the
    // surface stored here.
    emptyObject = true;
  }
}

bool RoomObjectsPositioningController::WindowBelongToWall(const engine::SceneObject* wall, RoomObject* window) {
  if (!wall || !window || !dynamic_cast<WindowObject*>(window)) return false;
  const WallPartMono* part = wall->GetComponent<WallPartMono>();
  const PlanWallMono* mono = part ? part->ParentMono() : nullptr;
  if (!mono) return false;
  // The wall lists its objects by this interface, so the window is converted to it before the
  // pointers are compared.
  const auto* asWallObject = dynamic_cast<IWallObject*>(window);
  if (!asWallObject) return false;
  for (const IWallObject* o : mono->WallObjects())
    if (o == asWallObject) return true;
  return false;
}

/* SURFACES */

void RoomObjectsPositioningController::ResetCurrentWall() {
  // The description menu is closed just when a surface was selected, so a menu opened for
  // something else stays. The remembered surface is forgotten in either case.
  if (CurrentWall()) {
    IRoomEditorHost* host = Host();
    if (host && host->IsDescriptionMenuShown()) host->HideDescriptionMenu();
    SetCurrentWall(nullptr);
  }
  wallOrFloorInside.Reset();
}

void RoomObjectsPositioningController::ResetCurrentWall(FurnitureController* fc) {
  // The test keeps a panel that closes late from releasing a surface selected since.
  if (fc && fc == CurrentWall()) SetCurrentWall(nullptr);
}

}  // namespace DuduverudIzeriv
