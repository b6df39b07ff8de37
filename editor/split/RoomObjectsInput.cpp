/*
 * Turns one frame's mouse and key state into picks, menus, drags, wall selection and deletion.
 * ProcessInput gives way to a turning rotation button, a dragged item or a hovered scene gizmo,
 * then takes the Ctrl path or ProcessClickEvent, and reads the keys last. ProcessClickEvent
 * chooses, releases and drags in that order; the steps pass state on, often across frames, through
 * moving, underObject, window, currentRaycastObject and currenMoveCommand. The selection itself is
 * kept by the placer, so it is read anew after steps that may change it.
 */
#include "editor/split/RoomObjectsInput.h"

#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "editor/RotationButton.h"
#include "editor/split/ISplitEditorHost.h"
#include "editor/split/RoomObjectsCreator.h"
#include "editor/split/RoomObjectsPlacer.h"
#include "editor/split/RoomObjectsUI.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallMono.h"
#include "scene/GizmoDragState.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/SelectionComplexObject.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv::RoomConstructor::UIWork {

namespace {

ISplitEditorHost* Host() { return Provider<ISplitEditorHost>::Get(); }

bool CameraDragging() {
  const ISplitEditorHost* host = Host();
  return host && host->IsRoomCameraDragging();
}


// Looks for the wall among the parents, so a hit on a part of a wall answers for the whole wall.
// Null, or furniture under no PlanWallMono, gives false.
bool HasWindowsOrDoors(const FurnitureController* f) {
  if (!f) return false;
  const PlanWallMono* wall = f->GetSceneObject().GetComponentInParent<PlanWallMono>(true);
  return wall && !wall->WallObjects().empty();
}

}  // namespace

void RoomObjectsInput::OnCreate() { FindSiblings(); }

void RoomObjectsInput::OnStart() { FindSiblings(); }

// Fills only handles that are still empty, so references assigned beforehand survive both runs.
void RoomObjectsInput::FindSiblings() {
  engine::SceneObject& go = GetSceneObject();
  if (!roUI.Exists()) roUI = go.GetComponent<RoomObjectsUI>();
  if (!roPlacer.Exists()) roPlacer = go.GetComponent<RoomObjectsPlacer>();
  if (!roCreator.Exists()) roCreator = go.GetComponent<RoomObjectsCreator>();
}

/* RAYS */

int RoomObjectsInput::SurfaceMask() const {
  const RoomManager* manager = roPlacer.Exists() ? roPlacer->RoomMgr() : nullptr;
  return (manager ? engine::LayerMask::Bit(manager->AreaBoundLayer()) : 0) | engine::LayerMask::GetMask({"Plinth"});
}

FurnitureController* RoomObjectsInput::GetObjectByRaycast() const {
  const RoomObjectsPlacer* placer = roPlacer.Get();
  const engine::Camera* camera = placer ? placer->Camera() : nullptr;
  if (!camera) return nullptr;
  const RoomManager* manager = placer->RoomMgr();
  // The objects layer is in this mask but not in that of GetWallsByRaycast, so a cupboard before a
  // wall is hit here while the other method reaches the wall behind it.
  const int mask = SurfaceMask() | (manager ? engine::LayerMask::Bit(manager->ObjectsLayer()) : 0);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, kRayLength, mask)) return nullptr;
  engine::Collider* col = hit.collider.Get();
  return col ? col->GetSceneObject().GetComponentInParent<FurnitureController>(true) : nullptr;
}

FurnitureController* RoomObjectsInput::GetWallsByRaycast() const {
  const RoomObjectsPlacer* placer = roPlacer.Get();
  const engine::Camera* camera = placer ? placer->Camera() : nullptr;
  if (!camera) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, kRayLength, SurfaceMask()))
    return nullptr;
  engine::Collider* col = hit.collider.Get();
  return col ? col->GetSceneObject().GetComponent<FurnitureController>() : nullptr;
}

// Checks the hits on all layers along the ray, so the object counts even behind something else.
// The collider must sit on go itself; one on a child does not match.
bool RoomObjectsInput::RayCastContainsObject(const engine::SceneObject* go) const {
  const RoomObjectsPlacer* placer = roPlacer.Get();
  const engine::Camera* camera = placer ? placer->Camera() : nullptr;
  if (!camera || !go) return false;
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Input::MousePosition()), kRayLength, -1)) {
    const engine::Collider* col = hit.collider.Get();
    if (col && &col->GetSceneObject() == go) return true;
  }
  return false;
}

SelectionComplexObject* RoomObjectsInput::MultiSelectionContainer() const {
  auto* plan = dynamic_cast<PlanManager*>(roPlacer.Exists() ? roPlacer->RoomMgr() : nullptr);
  PlanArea* area = plan ? plan->Area() : nullptr;
  return area ? area->GetSceneObject().GetComponentInChildren<SelectionComplexObject>(true) : nullptr;
}

/* PER FRAME */

void RoomObjectsInput::ProcessInput() {
  RoomObjectsPlacer* placer = roPlacer.Get();
  if (!placer) return;
  if (const RoomObjectsUI* ui = roUI.Get()) {
    // A turn counts as movement: with moving set, a release handled after it skips the choosing
    // step and is not taken for a click.
    if (const RotationButton* button = ui->rotationButton.Get(); button && button->rotating) {
      moving = true;
      return;
    }
  }
  if (DragItemController::isDragging) return;
  if (const ISplitEditorHost* host = Host(); host && host->IsSceneGizmoHovered()) return;
  const bool ctrl = CustomInput::GetKey(engine::KeyCode::RightControl) || CustomInput::GetKey(engine::KeyCode::LeftControl);
  if (ctrl && placer->CurrentRoomObject()) {
    ProcessMultiSelectionRoomObjectEvent();
  } else {
    ProcessClickEvent();
    // With useRightClickToShowContextMenu on, ProcessClickEvent handles the right release itself;
    // running both would answer one release twice.
    if (!useRightClickToShowContextMenu) ProcessRightCLickEvent();
  }
  if (!placer->CurrentRoomObject()) return;
  if (CustomInput::GetKeyDown(engine::KeyCode::Delete))
    if (RoomObjectsCreator* creator = roCreator.Get()) creator->DeleteRoomObject();
  // The selection is read again for each key, because an earlier one, such as Delete, may have
  // ended it.
  if (RoomObject* s = placer->CurrentRoomObject(); s && CustomInput::GetKeyDown(engine::KeyCode::Space))
    if (ISplitEditorHost* host = Host()) host->MoveCameraTargetToObject(s->GetTransform().GetPosition(), 0.5f);
  if (RoomObject* s = placer->CurrentRoomObject(); s && CustomInput::GetKeyDown(engine::KeyCode::T)) s->StickAlignByLeft();
  if (RoomObject* s = placer->CurrentRoomObject(); s && CustomInput::GetKeyDown(engine::KeyCode::R)) s->StickAlignByRight();
}

void RoomObjectsInput::ProcessClickEvent() {
  RoomObjectsPlacer* placer = roPlacer.Get();
  RoomObjectsUI* ui = roUI.Get();
  if (!placer) return;
  ISplitEditorHost* host = Host();
  const bool menu = CustomInput::GetMouseButtonUp(1) && useRightClickToShowContextMenu;
  const bool up = CustomInput::GetMouseButtonUp(0);
  const RoomManager* manager = placer->RoomMgr();

  // Choosing.
  if ((menu || up) && !moving && !CustomInput::GetLastSelectedUIObject()) {
    // Cleared before the early return, so a release that ends a camera or gizmo drag also ends the
    // press on the object.
    underObject = false;
    if (CameraDragging() || GizmoDragState::IsDragging()) return;
    FurnitureController* f = GetObjectByRaycast();
    window = HasWindowsOrDoors(f);
    RoomObject* selection = placer->CurrentRoomObject();
    const bool onBounds = f && manager && f->GetSceneObject().GetLayer() == manager->AreaBoundLayer();
    // A surface is left to the wall steps alone only when nothing is selected and its wall has no
    // windows or doors; otherwise objects are picked first.
    if (selection || !f || !onBounds || window) {
      const int mask = engine::LayerMask::GetMask({"Default"}) | (manager ? engine::LayerMask::Bit(manager->ObjectsLayer()) : 0);
      currentRaycastObject = placer->GetRoomObjectByRaycast(mask, false);
      RoomObject* picked = currentRaycastObject.Get();
      // Neither a miss nor a module of the selected kit replaces the selection here; the releasing
      // step decides what becomes of it.
      if (!selection || (picked && picked != selection && picked->parentComplexObj.Get() != selection)) {
        placer->ChangeCurrentSelection(placer->GetRoomObjectByRaycast());
        if (ui) ui->HideContextManu(true);
      } else if (picked == selection) {
        // The first pick searched Default and the objects layer. This one uses the placer's own
        // mask, which has the constructing layer too, so it can find a different object.
        RoomObject* other = placer->GetRoomObjectByRaycast();
        if (other && other != selection) {
          placer->ChangeCurrentSelection(other);
          if (ui) ui->HideContextManu(true);
          currentRaycastObject = other;
        }
      }
    } else {
      currentRaycastObject.Reset();
    }
    if (!menu) StartSelectWalls(currentRaycastObject.Exists());
  }

  // Releasing.
  if (menu || up) {
    RoomObject* selection = placer->CurrentRoomObject();
    bool deselect = false;
    if (selection && !moving) {
      const HandlesManager* handles = HandlesManager::Instance();
      const bool handleActive = handles && handles->IsAnyHandleActive();
      // A release on the selection keeps it only while the menu is closed and no handle is active.
      // With the menu already open, the same click falls through to the deselection, which hides
      // it.
      if (host && host->HasContextRing() && !host->IsContextMenuShown() && !handleActive &&
          selection == currentRaycastObject.Get()) {
        if ((showContextMenuByLeftClick || menu) && ui) ui->SetContextMenu();
        return;
      }
      deselect = true;
    } else if (selection && moving) {
      RoomObject* picked = currentRaycastObject.Get();
      // The pick may have been a module, so a part of the selected kit counts as the kit. The
      // command gets its final goal and is let go, so the next drag records a new one.
      if (selection == picked || (picked && picked->parentComplexObj.Get() == selection)) {
        moving = false;
        selection->BooleanUpdate();
        if (currenMoveCommand) currenMoveCommand->SetGoal(selection->GetTransform().GetPosition());
        currenMoveCommand.reset();
        return;
      }
      deselect = true;
    }
    if (deselect && !CameraDragging()) {
      currentRaycastObject.Reset();
      selection->ShowMetrics(false);
      placer->ChangeCurrentSelection(nullptr);
      if (ui) ui->HideContextManu(true);
      // With an object selected, a click on a bare wall thus clears both the object and
      // currentWall; it takes a second click to select the wall.
      currentWall.Reset();
      window = false;
      currenMoveCommand.reset();
      return;
    }
    if (!selection && !currentRaycastObject.Exists() && !menu) EndSelectWalls();
  }

  // Dragging.
  RoomObject* s = placer->CurrentRoomObject();
  if (CustomInput::GetButtonDown("Fire1")) {
    bool under = false;
    if (s) {
      const ComplexObject* kit = s->parentComplexObj.Get();
      // A SelectionComplexObject counts as pressed wherever the press lands, so a group can be
      // dragged from any point.
      under = (window && RayCastContainsObject(&s->GetSceneObject())) || dynamic_cast<SelectionComplexObject*>(s) ||
              s->underMouse || (kit && kit->underMouse) || RoomObject::overObject.Get() == s;
    }
    underObject = under;
  }
  if (s && underObject && CustomInput::IsSingleTouch("Fire1", true) && CustomInput::IsMouseMove()) {
    if (ui) ui->HideContextManu(false);
    moving = true;
    // Recorded once, before the first step moves the object, so that undo has the starting
    // position. Without a command stack the drag works but leaves nothing to undo.
    if (!currenMoveCommand)
      if (ITransformCommands* stack = Provider<ITransformCommands>::Get())
        currenMoveCommand = stack->RecordMoveCommand(s->GetTransform().GetPosition(), s->GetTransform().GetPosition(), s);
    placer->MoveCurrentRoomObject(engine::Input::MousePosition(), false);
    // The goal follows every step, so the command is right however the drag ends.
    if (currenMoveCommand) currenMoveCommand->SetGoal(s->GetTransform().GetPosition());
  } else {
    moving = false;
  }
  if (s && host) {
    // The menu follows the middle of the bounds: corners (0, 0, 0) and (2, 1, 4) give (1, 0.5, 2).
    if (host->IsContextMenuShown()) host->SetContextMenuPosition((s->WorldBoundsMin() + s->WorldBoundMax()) * 0.5f);
    if (host->IsHandleButtonsShown()) host->SetHandleButtonsPosition(s->GetTransform().GetPosition());
  }
}

void RoomObjectsInput::ProcessRightCLickEvent() {
  RoomObjectsPlacer* placer = roPlacer.Get();
  RoomObject* selection = placer ? placer->CurrentRoomObject() : nullptr;
  if (!CustomInput::GetMouseButtonUp(1) || moving || CustomInput::GetLastSelectedUIObject() || !selection) return;
  const engine::Camera* camera = placer->Camera();
  if (!camera) return;
  // The ray passes through everything, so a selection hidden behind another object still answers.
  // Hits on its children are passed over.
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Input::MousePosition()), kRayLength, -1)) {
    const engine::Collider* col = hit.collider.Get();
    if (!col || col->GetSceneObject().GetComponent<RoomObject>() != selection) continue;
    const ISplitEditorHost* host = Host();
    if (RoomObjectsUI* ui = roUI.Get()) {
      if (host && host->IsContextMenuShown())
        ui->HideContextManu(true);
      else
        ui->SetContextMenu();
    }
    return;
  }
}

void RoomObjectsInput::ProcessMultiSelectionRoomObjectEvent() {
  RoomObjectsPlacer* placer = roPlacer.Get();
  SelectionComplexObject* container = MultiSelectionContainer();
  if (!placer || !container || !CustomInput::GetMouseButtonUp(0) || moving) return;
  RoomObject* selection = placer->CurrentRoomObject();
  // The single selection joins the container first: with A selected, a Ctrl-click on B leaves both
  // in it, and another on B takes B out again.
  if (selection && selection != container) container->AttachRoomObject(selection);
  if (RoomObject* r = placer->GetRoomObjectByRaycast(); r && r != container) {
    if (container->ContainsRoomObject(r))
      container->RemoveRoomObjectFromSelection(r);
    else
      container->AttachRoomObject(r);
    // The pick without arguments turns on the metrics of what it hits; here they are turned off
    // again.
    r->ShowMetrics(false);
  }
  placer->ChangeCurrentSelection(container);
}

/* WALLS */

void RoomObjectsInput::StartSelectWalls(bool haveRaycastObject) {
  FurnitureController* w = GetWallsByRaycast();
  // Clicking the current wall again, missing the surfaces or meeting an object lets the wall go.
  // Clearing w then keeps the test below from choosing the same wall anew.
  if (FurnitureController* wall = currentWall.Get(); wall && (!w || haveRaycastObject || w == wall)) {
    if (wall->IsSelected())
      if (ISplitEditorHost* host = Host()) host->HideDescriptionMenu();
    wall->OnChangeSelection(false);
    currentWall.Reset();
    w = nullptr;
  }
  if (currentWall.Get() == w)
    currentWall.Reset();
  else
    currentWall = w;
}

void RoomObjectsInput::EndSelectWalls() {
  if (CameraDragging()) {
    currentWall.Reset();
    return;
  }
  FurnitureController* wall = currentWall.Get();
  if (!wall) return;
  // The surface must still be under the pointer. With wall editing disabled it stays current, but
  // no settings open.
  if (GetWallsByRaycast() == wall && enableEditWalls)
    if (RoomObjectsUI* ui = roUI.Get()) ui->ShowSettings(wall);
}

void RoomObjectsInput::HideWall() {
  FurnitureController* wall = currentWall.Get();
  if (!wall) return;
  if (const ISplitEditorHost* host = Host(); host && host->IsTexturesPanelOpen()) return;
  wall->OnChangeSelection(false);
  currentWall.Reset();
}

}  // namespace DuduverudIzeriv::RoomConstructor::UIWork
