/*
 * Draws walls on the plan by dragging. A press leaves a pending start, either a free point or an
 * existing node; each frame snaps the pointer position and updates the size label, and the release
 * ends the wall in free space, on a node or on another wall. Node and wall events and free-space
 * input all go through the same pending start, which is cleared when the drag ends. Finished walls
 * and splits are recorded as commands.
 */
#include "editor/plan/CreateWallsMode.h"

#include <algorithm>

#include "core/commands/CommandsHandler.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanWidgets.h"
#include "editor/plan/WallUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using WallPtr = std::shared_ptr<PlanArea::Wall>;

namespace {

void RecordCreate(const WallPtr& wall) {
  // Without a commands handler the wall still exists but is not recorded.
  if (CommandsHandler* commands = CommandsHandler::Instance()) commands->CreateWallCommand(wall);
}

}  // namespace

/* THE PENDING START */

std::optional<Vector2> WPoints::GetActualPoint() const {
  // A node wins over a point, and its position is read live, so the start follows a node that
  // moves.
  if (node) return node->position;
  return point;
}

float WPoints::Distance(const Vector2& p) const {
  const auto start = GetActualPoint();
  // With no start the distance is 0, which callers treat as a drag too short to make a wall.
  return start ? (p - *start).Magnitude() : 0.0f;
}

void WPoints::Reset() {
  point.reset();
  node.reset();
  mode->ResetBindings();
}

void WPoints::AddPointOrCheckNode(const Vector2& p) {
  // A press that already picked a node keeps it as the start; a free point would lose the
  // connection.
  if (node) return;
  point = p;
}

WallPtr WPoints::AddPointOrCreateWall(const Vector2& p, PlanArea::PlanFloor* floor) {
  WallPtr wall;
  if (node) {
    // A squared length of 1e-10 means 0.00001 units; anything shorter would be a wall without a
    // direction.
    if ((p - node->position).SqrMagnitude() < 1e-10f) return nullptr;
    wall = node->ExpandWall(p);
  } else if (!point) {
    // The first point only becomes the start; a wall needs a second call.
    point = p;
    return nullptr;
  } else {
    if (!floor) return nullptr;
    wall = floor->CreateNewWall(*point, p);
    point.reset();
  }
  if (!wall) return nullptr;
  // The new wall's end becomes the next start, so repeated calls build a connected chain until
  // Reset.
  node = wall->N2();
  wall->SetWidth(PlanArea::Wall::defaultWallWidth);
  if (const auto f = wall->ParentFloor()) f->Update();
  RecordCreate(wall);
  return wall;
}

Vector2 WPoints::GetPositionByBindings(const Vector2& p) {
  const PlanUIManager* ui = mode->uiManager;
  if (!ui || !ui->enableBindings) return p;
  if (node) return mode->GetPositionByBundings(p, {}, ui->bindingDistance);
  if (!point) return p;
  const float d = std::abs(ui->bindingDistance);
  // Each axis snaps to the start on its own, which keeps walls straight: with start (2, 3) and
  // distance 0.2, (2.1, 5) becomes (2, 5). The absolute value above makes a negative distance work
  // like a positive one.
  return {std::abs(p.x - point->x) < d ? point->x : p.x, std::abs(p.y - point->y) < d ? point->y : p.y};
}

WallPtr WPoints::ProcessNodeClick(const std::shared_ptr<PlanArea::Node>& n) {
  // Clicking the pending start itself does nothing, so a press and release on one node makes no
  // wall.
  if (!n || n == node || n->Disposed()) return nullptr;
  WallPtr wall;
  if (node) {
    wall = node->ExpandWall(n->position);
  } else if (!point) {
    node = n;
    return nullptr;
  } else {
    const auto floor = n->ParentFloor();
    if (!floor) return nullptr;
    wall = floor->CreateNewWall(*point, n->position);
  }
  if (!wall) return nullptr;
  // The wall was created with its own end node at the position of n. Merging the two makes the
  // walls share a node instead of merely touching.
  n->MergeWithNode(wall->N2());
  // Cleared before the check below, so a wall removed by the merge leaves no pending start either.
  Reset();
  // Drawn along a wall that already joins the two nodes: the merge removed it again.
  if (wall->Disposed()) return nullptr;
  wall->SetWidth(PlanArea::Wall::defaultWallWidth);
  RecordCreate(wall);
  return wall;
}

void WPoints::ProcessWallClick(const WallPtr& w, const Vector2& p) {
  if (!w || w->Disposed() || !w->N1() || !w->N2()) return;
  const Vector2 a = w->N1()->position, b = w->N2()->position;
  const Vector2 ab = b - a;
  // A wall without length has no direction to project onto.
  if (ab.SqrMagnitude() < 1e-12f) return;
  const Vector2 u = ab.Normalized();
  // The click is projected onto the wall's line, so the split keeps it straight: for a wall from
  // (0, 0) to (4, 0), a click at (1, 0.3) splits at (1, 0).
  const Vector2 q = a + u * Vector2::Dot(p - a, u);
  WallPtr second;
  const auto s = w->Split(q, second);
  if (!s) return;
  if (CommandsHandler* commands = CommandsHandler::Instance()) commands->SplitWallCommand(s);
  // If the split disposed the pending start, drawing goes on from the far end of the second part.
  if (node && node->Disposed()) node = second ? second->N2() : nullptr;
  if (node) {
    const auto neighbours = node->GetRelativeNodes();
    // A start that is already a neighbour of the split node has a wall to it, so the start just
    // moves there and no second wall is laid on top.
    if (std::find(neighbours.begin(), neighbours.end(), s) != neighbours.end()) {
      node = s;
      return;
    }
  }
  // From here the split node acts like a clicked one: it becomes the start, or ends the pending
  // wall.
  ProcessNodeClick(s);
}

void WPoints::Draw(PlanManager* manager, const std::optional<Vector2>& end) {
  const auto start = GetActualPoint();
  WallSizeUI* label = mode->uiManager ? mode->uiManager->SizeUI() : nullptr;
  // Without both ends there is nothing to measure, and a label left from an earlier frame must go.
  if (!start || !end) {
    if (label) label->Hide();
    return;
  }
  if (manager)
    manager->DrawGlWireLineLocalSwapYZ(*start, *end, PlanArea::Wall::defaultWallWidth * 0.5f, engine::Color(0, 1, 0, 1), 0);
  if (label) label->SetPosition(*start, *end);
}

/* THE MODE */

void CreateWallsMode::OnEnterMode() {
  // Drops any start left from an earlier visit to the mode.
  wPoints.Reset();
  lp.reset();
  uiManager->ShowCreateNodePoint(true);
}

void CreateWallsMode::OnExitMode() {
  if (WallSizeUI* label = uiManager->SizeUI()) label->Hide();
  uiManager->ShowCreateNodePoint(false);
}

void CreateWallsMode::OnModeUpdate() {
  if (const PlanManager* manager = uiManager->Manager(); manager && !manager->enableNodeInstancing) return;
  const PlanArea* area = Area();
  lp = area ? area->MouseRaycastPoint() : std::nullopt;
  // Snapped before use, so the label, the outline and the created wall share the same end point.
  if (lp) lp = wPoints.GetPositionByBindings(*lp);
  // The label follows the drawn wall in the frame step; the outline is drawn after rendering.
  if (WallSizeUI* label = uiManager->SizeUI()) {
    const auto start = wPoints.GetActualPoint();
    if (start && lp)
      label->SetPosition(*start, *lp);
    else
      label->Hide();
  }
  const engine::Vector3 mouse = engine::Input::MousePosition();
  const bool released = engine::Input::GetMouseButtonUp(0);
  // Raised before the free-space input, while the start is still pending. A node that takes the
  // drop resets it, so the release below then finds no start.
  if (released) RaiseEmptyDrop({mouse.x, mouse.y});
  const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  // Without an event system, every press and release counts as free-space input.
  if (!events || !events->IsPointerOverGameObject()) FreeSpaceInput(engine::Input::GetMouseButtonDown(0), released);
}

void CreateWallsMode::FreeSpaceInput(bool pressed, bool released) {
  if (pressed && lp) wPoints.AddPointOrCheckNode(*lp);
  if (!released) return;
  // A release within 0.1 of the start is taken as a click: from (0, 0), ending at (0.05, 0) makes
  // nothing, ending at (2, 0) makes a wall.
  if (lp && wPoints.Distance(*lp) > 0.1f) wPoints.AddPointOrCreateWall(*lp, uiManager->CurrentFloor());
  wPoints.Reset();
}

void CreateWallsMode::RaiseEmptyDrop(const Vector2& screenPosition) {
  PointerEventData eventData;
  eventData.position = screenPosition;
  eventData.button = engine::ui::InputButton::Left;
  // Every hit under the pointer is offered the drop, not just the topmost, so a node or wall
  // covered by another element still receives it.
  for (const auto& hit : engine::ui::EventSystem::RaycastAll(screenPosition)) {
    engine::SceneObject* target = engine::ui::GetEventHandler<IEmptyDropHandler>(hit.gameObject.Get());
    engine::ui::ExecuteOn<IEmptyDropHandler>(target, [&](IEmptyDropHandler& h) { h.OnEmptyDrop(eventData); });
  }
}

void CreateWallsMode::OnModeDraw() {
  if (!lp) return;
  wPoints.Draw(uiManager->Manager(), lp);
  DrawNodeBindings(*lp);
}

void CreateWallsMode::OnNodePointerDown(NodeUI* node, PointerEventData& eventData) {
  (void)eventData;
  if (node) wPoints.ProcessNodeClick(node->Node());
}

void CreateWallsMode::OnNodeEmptyDrop(NodeUI* node, PointerEventData& eventData) {
  (void)eventData;
  if (node) wPoints.ProcessNodeClick(node->Node());
  // Also clears the start when the drop was refused, for example on the node where the drag began.
  wPoints.Reset();
}

void CreateWallsMode::OnWallPointerDown(WallUI* wall, PointerEventData& eventData) { TryProcessWallClick(wall, eventData); }

void CreateWallsMode::OnWallEmptyDrop(WallUI* wall, PointerEventData& eventData) {
  // Also covers a drop with no pending start, whose distance is 0, so such a release does not
  // split the wall.
  if (!lp || wPoints.Distance(*lp) < 0.1f) return;
  TryProcessWallClick(wall, eventData);
  wPoints.Reset();
}

void CreateWallsMode::TryProcessWallClick(WallUI* wall, const PointerEventData& eventData) {
  const auto w = wall ? wall->Wall() : nullptr;
  const PlanArea* area = Area();
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!w || !area || !camera) return;
  // Uses the event's own unsnapped position; ProcessWallClick then moves the point onto the wall's
  // line.
  if (const auto point = area->CameraRaycastPoint(eventData.position, *camera)) wPoints.ProcessWallClick(w, *point);
}

}  // namespace DuduverudIzeriv
