/*
 * Sets class-wide flags and pointers of the plan, drag, camera and gizmo code to fixed values, and
 * calls the reset functions of other classes. It is given no scene object and checks no earlier
 * state. A class-wide flag that is missing from this list keeps its last value into the next start
 * in the same process.
 */
#include "app/lib/ProgramState.h"

#include "constructors/cupboard/CupboardManager.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "editor/RoomObjectsPositioningController.h"
#include "plan/PlanManager.h"
#include "projects/ProjectLoaderStatus.h"
#include "scene/GizmoDragState.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/RoomObject.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/SmallLoader.h"
#include "ui/toolkit/UICircleSlider.h"
#include "views/OutlineHighlightManager.h"
#include "views/RoomCamera.h"
#include "views/presence/CharacterPathfindingInput.h"

namespace interior {

void ResetProgramState() {
  using namespace DuduverudIzeriv;
  // The plan opens in 2D, nothing is dragged, pressed or locked.
  PlanManager::currentViewMode = PlanViewMode::_2D;
  PlanManager::CeilShadowsActive = false;
  CustomInput::ResetState();
  DragItemController::isDragging = false;
  DragItemController::CurrentItem = nullptr;
  DragItemController::CurrentController = nullptr;
  SmallLoader::Hide();
  UICircleSlider::onPressed = false;
  RoomCamera::dragging = false;
  GizmoDragState::isDragging = false;
  GizmoDragState::sceneGizmoHovered = false;
  HandlesManager::s_localGizmoRotation = true;
  RoomObject::s_disableCollisions = false;
  RoomObjectsPositioningController::multiSelectionMode = false;
  Module::FurnitureModuleInput::Dragging = false;
  CharacterPathfindingInput::IsCharacterActive = false;
  OutlineHighlightManager::ResetState();
  // True even before a project is opened, so it cannot tell by itself that one has come in;
  // RenderOrderRun also waits for the plan's onDeserializeComplete.
  ProjectLoaderStatus::ProjectLoaded = true;
  // The wardrobes' store reads the settings store it was made on: the next start makes its own.
  CupboardManager::ResetJsonSaver();
}

}  // namespace interior
