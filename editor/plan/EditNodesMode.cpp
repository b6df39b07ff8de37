/*
 * Turns clicks, drags and drops on plan handles into a selection, moved nodes and walls, merges
 * and undo entries. A drag stores the start positions first, each drag event then changes the
 * geometry directly, and the end handler records one move from the stored start to the final
 * place. The drop handlers read currentDragNode, so they can act only while the end handler has
 * not cleared it yet.
 */
#include "editor/plan/EditNodesMode.h"

#include "core/commands/CommandsHandler.h"
#include "core/commands/WallCommands.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/WallUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

using engine::Vector2;

namespace {

CommandsHandler* Commands() { return CommandsHandler::Instance(); }

// The plan point under the event's position through the press camera, else the main camera.
std::optional<Vector2> PointUnder(const PlanArea* area, const engine::ui::PointerEventData& eventData) {
  const auto* camera = dynamic_cast<const engine::Camera*>(eventData.pressEventCamera.Get());
  if (!camera) camera = engine::Camera::GetMain();
  if (!area || !camera) return std::nullopt;
  return area->CameraRaycastPoint(eventData.position, *camera);
}

}  // namespace

EditNodesMode::EditNodesMode(PlanUIManager& manager) : Mode(manager), planManager(manager.Manager()) {}

WallUI* EditNodesMode::SelectedWall() const { return dynamic_cast<WallUI*>(selectedComponent.Get()); }
RoomUI* EditNodesMode::SelectedRoom() const { return dynamic_cast<RoomUI*>(selectedComponent.Get()); }
NodeUI* EditNodesMode::SelectedNode() const { return dynamic_cast<NodeUI*>(selectedComponent.Get()); }

void EditNodesMode::OnEnterMode() {
  if (!planManager.Exists()) planManager = uiManager->Manager();
  currentDragNode.reset();
}

void EditNodesMode::OnExitMode() { SwitchSelectedComponent(nullptr); }

bool EditNodesMode::TextFieldHasFocus() {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  const engine::SceneObject* focused = events ? events->GetCurrentSelectedGameObject() : nullptr;
  return focused && focused->GetComponent<engine::ui::InputField>();
}

void EditNodesMode::OnModeUpdate() {
  const PlanManager* manager = planManager.Get();
  if (manager && manager->enableNodeInstancing && engine::Input::GetKeyDown(engine::KeyCode::Delete) && !TextFieldHasFocus())
    DeleteSelected();
  // Presses over the interface are left out: clearing the selection on the press would make the
  // click that follows select the same handle again instead of switching it off.
  if (CustomInput::GetButtonDown("Fire1") && !CustomInput::IsPointerOverUI()) SwitchSelectedComponent(nullptr);
}

// A wall is destroyed here and then handed to the command handler, while a node is removed by the
// command's own Apply and recorded only if that returns true. A selected room matches neither
// cast, so nothing happens.
void EditNodesMode::DeleteSelected() {
  if (WallUI* wallUI = SelectedWall()) {
    const auto wall = wallUI->Wall();
    if (!wall || wall->Disposed()) return;
    wall->Destroy();
    if (CommandsHandler* commands = Commands()) commands->DestroyWallCommand(wall);
  } else if (NodeUI* nodeUI = SelectedNode()) {
    auto command = std::make_shared<RemoveNodeCommand>(nodeUI->Node());
    if (command->Apply())
      if (CommandsHandler* commands = Commands()) commands->AddCommandToStack(command);
  }
}

void EditNodesMode::OnModeDraw() {
  if (currentDragNode) DrawNodeBindings(currentDragNode->position);
}

/* SELECTION */

void EditNodesMode::SwitchSelectedComponent(PlanComponentBaseUI* component) {
  if (uiManager->IsCurrentModeWallCreating()) return;
  PlanComponentBaseUI* old = selectedComponent.Get();
  if (old) old->OnDeselect();
  // Choosing the selected handle again switches it off: it has just been deselected, and the
  // handle is emptied instead of being set anew. Null with nothing selected also ends here.
  if (component == old) {
    selectedComponent.Reset();
    return;
  }
  selectedComponent = component;
  if (component) component->OnSelect();
}

void EditNodesMode::OnWallClick(WallUI* wall, PointerEventData& eventData) {
  (void)eventData;
  // currentDragWall stays set from the first drag event to the end of the drag, so a click
  // arriving in between leaves the selection alone.
  if (!currentDragWall) SwitchSelectedComponent(wall);
}

void EditNodesMode::OnRoomClick(RoomUI* room, PointerEventData& eventData) {
  (void)eventData;
  SwitchSelectedComponent(room);
}

void EditNodesMode::OnNodeClick(NodeUI* node, PointerEventData& eventData) {
  (void)eventData;
  SwitchSelectedComponent(node);
}

/* DRAGGING A NODE */

void EditNodesMode::OnNodeBeginDrag(NodeUI* nodeUI, PointerEventData& eventData) {
  (void)eventData;
  if (const auto node = nodeUI ? nodeUI->Node() : nullptr) n1BeginDragPos = node->position;
}

void EditNodesMode::OnNodeDrag(NodeUI* nodeUI, PointerEventData& eventData) {
  const auto node = nodeUI ? nodeUI->Node() : nullptr;
  if (!node) return;
  // The position starts again from the raw pointer point whenever there is one, so a snapped node
  // comes free once the pointer moves out of range. The node is excluded from its own query,
  // otherwise it would be the nearest one at distance zero.
  if (const auto point = PointUnder(Area(), eventData)) node->position = *point;
  currentDragNode = node;
  node->position = GetPositionByBundings(node->position, {node.get()});
  node->EnqueueRelativeWallsUpdate();
  if (PlanManager* manager = planManager.Get()) manager->BlockCmaera(true);
}

void EditNodesMode::OnNodeDragEnd(NodeUI* nodeUI, PointerEventData& eventData) {
  (void)eventData;
  // Taken before the reset, because without a handle currentDragNode is the only source of the
  // node.
  const auto node = nodeUI ? nodeUI->Node() : currentDragNode;
  currentDragNode.reset();
  if (PlanManager* manager = planManager.Get()) manager->BlockCmaera(false);
  if (!node) return;
  // A node merged on the drop is gone: the merge cleared the plan's undo entries already.
  if (node->Disposed()) return;
  node->EnqueueRelativeWallsUpdate();
  if (CommandsHandler* commands = Commands()) commands->MoveNodeCommand(n1BeginDragPos, node->position, node);
}

void EditNodesMode::OnNodeDrop(NodeUI* target, PointerEventData& eventData) {
  (void)eventData;
  const auto dragged = currentDragNode;
  const auto node = target ? target->Node() : nullptr;
  if (!dragged || dragged->Disposed() || !node || node == dragged || node->Disposed()) return;
  if (PlanManager* manager = planManager.Get()) manager->BlockCmaera(false);
  node->MergeWithNode(dragged);
  // The merge cannot be undone: no undo entry may keep the merged node.
  if (CommandsHandler* commands = Commands()) commands->RemovePlanCommands();
}

void EditNodesMode::OnWallDrop(WallUI* target, PointerEventData& eventData) {
  (void)eventData;
  const auto dragged = currentDragNode;
  const auto wall = target ? target->Wall() : nullptr;
  if (!dragged || dragged->Disposed() || !wall || wall->Disposed()) return;
  if (PlanManager* manager = planManager.Get()) manager->BlockCmaera(false);
  // The undo entries go only when the wall took the node in; after a refusal they stay, and the
  // end of the drag adds an ordinary move.
  if (wall->MergeWithNode(dragged))
    if (CommandsHandler* commands = Commands()) commands->RemovePlanCommands();
}

/* DRAGGING A WALL */

void EditNodesMode::OnWallDragBegin(WallUI* wallUI, PointerEventData& eventData) {
  const auto wall = wallUI ? wallUI->Wall() : nullptr;
  if (!wall || !wall->N1() || !wall->N2()) return;
  const auto* camera = dynamic_cast<const engine::Camera*>(eventData.pressEventCamera.Get());
  if (!camera) camera = engine::Camera::GetMain();
  const PlanArea* area = Area();
  std::optional<Vector2> grab;
  // Uses the press position, since the pointer may have moved on before the drag began. The offset
  // keeps the grabbed spot under the pointer; without a plan point it is zero and the wall's
  // centre follows the pointer.
  if (area && camera) grab = area->CameraRaycastPoint(eventData.pressPosition, *camera);
  wallBeginDragOffset = grab ? *grab - wall->CenterNode() : Vector2{};
  n1BeginDragPos = wall->N1()->position;
  n2BeginDragPos = wall->N2()->position;
}

void EditNodesMode::OnWallDrag(WallUI* wallUI, PointerEventData& eventData) {
  const auto wall = wallUI ? wallUI->Wall() : nullptr;
  if (!wall || !wall->N1() || !wall->N2()) return;
  currentDragWall = wall;
  // A static wall stays put, but currentDragWall is already set, so clicks on walls are still
  // ignored until the drag ends.
  if (wall->DragStatic) return;
  // The delta is measured from where the wall is now, so snapping in earlier events is made up
  // for. With the centre at (2, 0), an offset of (1, 0) and the pointer at (3.5, 0), the delta is
  // (0.5, 0).
  if (const auto p = PointUnder(Area(), eventData))
    DragWallByNodeBindings(*wall, *p - (wall->CenterNode() + wallBeginDragOffset));
  wall->N1()->EnqueueRelativeWallsUpdate();
  wall->N2()->EnqueueRelativeWallsUpdate();
  if (PlanManager* manager = planManager.Get()) manager->BlockCmaera(true);
}

// Moves both nodes by delta and lets one of them snap, the other following at the fixed vector a,
// which keeps length and direction. From n1 (0, 0) and n2 (4, 0) with delta (1, 0.1), n2 aims at
// (5, 0.1); if it snaps to (5, 0), n1 becomes (1, 0). Both nodes are excluded, so the wall cannot
// snap to itself.
void EditNodesMode::DragWallByNodeBindings(PlanArea::Wall& wall, const Vector2& delta) {
  const auto n1 = wall.N1(), n2 = wall.N2();
  const Vector2 a = n2->position - n1->position;
  const Vector2 c = wall.CenterNode();
  const std::vector<const PlanArea::Node*> excluded{n1.get(), n2.get()};
  const Vector2 t2 = c + a * 0.5f + delta;
  const Vector2 s2 = GetPositionByBundings(t2, excluded);
  // The squared limit means a shift of 0.00001 or more counts as a snap; smaller differences are
  // taken as rounding.
  if ((s2 - t2).SqrMagnitude() >= 1e-10f) {
    n2->position = s2;
    n1->position = s2 - a;
    return;
  }
  // n1 gets its chance only when n2 found nothing to snap to, so the two ends never pull against
  // each other. This query also replaces the binding nodes stored by the first one.
  const Vector2 t1 = c - a * 0.5f + delta;
  const Vector2 s1 = GetPositionByBundings(t1, excluded);
  if ((s1 - t1).SqrMagnitude() < 1e-10f) {
    n2->position = t2;
    n1->position = t1;
  } else {
    n1->position = s1;
    n2->position = s1 + a;
  }
}

void EditNodesMode::OnWallDragEnd(WallUI* wallUI, PointerEventData& eventData) {
  (void)eventData;
  const auto wall = wallUI ? wallUI->Wall() : currentDragWall;
  currentDragWall.reset();
  ResetBindings();
  if (PlanManager* manager = planManager.Get()) manager->BlockCmaera(false);
  if (!wall || wall->Disposed() || !wall->N1() || !wall->N2()) return;
  wall->N1()->EnqueueRelativeWallsUpdate();
  wall->N2()->EnqueueRelativeWallsUpdate();
  if (CommandsHandler* commands = Commands()) commands->MoveWallCommand(n1BeginDragPos, n2BeginDragPos, wall);
}

}  // namespace DuduverudIzeriv
