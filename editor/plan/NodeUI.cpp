/*
 * Keeps a handle in step with its plan node and hands pointer events to the current mode. The node
 * is held weakly, so once it is gone the handle stays where it was and queues no walls.
 * UpdateGraphic does the placing for Initialize, UpdatePosition and OnUpdate: it records the
 * node's position, moves the handle and queues the walls. A drag switches pointer rays off at its
 * start, and OnEndDrag or OnDestroy switches them back on.
 */
#include "editor/plan/NodeUI.h"

#include "core/utils/UIExtensions.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/WallUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanNode.h"

namespace DuduverudIzeriv {

void NodeUI::OnCloned(const engine::CloneMap& map) {
  PlanComponentBaseUI::OnCloned(map);
  // Remapped so that a copy shows its own arrows during a drag, not those of the handle it was
  // cloned from.
  arrows = map.Remap(arrows);
}

void NodeUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager,
                        const std::shared_ptr<PlanArea::Node>& node) {
  canvas_ = canvas;
  uiManager_ = manager;
  node_ = node;
  UpdateGraphic();
  if (engine::ui::RectTransform* rect = trs.Get()) {
    // The size is multiplied in place, so a second call would grow the handle again: with 1.5, 20
    // becomes 30, then 45. The result is recorded at once, or OnUpdate would take the growth for a
    // resize.
    rect->SetSizeDelta(rect->GetSizeDelta() * mobileScaler);
    laidOutSize_ = rect->GetSizeDelta();
  }
}

void NodeUI::UpdatePosition() {
  if (node_.lock()) UpdateGraphic();
}

void NodeUI::UpdateGraphic() {
  const auto node = node_.lock();
  if (!node) return;
  nodePos_ = node->position;
  if (const engine::ui::Canvas* canvas = canvas_.Get())
    PlaceAtCanvas(UIExtensions::WorldToCanvas(*canvas, node->WorldPosition(), nullptr));
  if (PlanUIManager* manager = uiManager_.Get()) manager->AddWallsToUpdate(node->RelativeWalls());
}

void NodeUI::OnUpdate() {
  const auto node = node_.lock();
  if (!node) return;
  const engine::ui::RectTransform* rect = trs.Get();
  // The limit is on the squared length, so it stands for a shift of 0.00001 units. The comparison
  // is with the last layout, not the last frame, so slow drift adds up until it counts.
  const bool resized = rect && (rect->GetSizeDelta() - laidOutSize_).SqrMagnitude() >= 1e-10f;
  if (resized) laidOutSize_ = rect->GetSizeDelta();
  if (resized || (node->position - nodePos_).SqrMagnitude() >= 1e-10f) UpdateGraphic();
}

void NodeUI::OnDestroy() {
  // The walls' handles can outlive this one. If it is destroyed in mid-drag, their rays would
  // otherwise stay off.
  SetActiveRaycastsTargetsOnDrag(true);
  PlanComponentBaseUI::OnDestroy();
  if (const auto node = node_.lock())
    if (PlanUIManager* manager = uiManager_.Get()) manager->AddWallsToUpdate(node->RelativeWalls());
}

std::vector<WallUI*> NodeUI::GetNeighboursWallUI() const {
  std::vector<WallUI*> result;
  const auto node = node_.lock();
  const PlanUIManager* manager = uiManager_.Get();
  if (!node || !manager) return result;
  // A wall that has no handle yet is left out, so the result can be shorter than the node's wall
  // list.
  for (const auto& wall : node->RelativeWalls())
    if (WallUI* ui = manager->GetWallUI(wall.get())) result.push_back(ui);
  return result;
}

void NodeUI::SetActiveRaycastsTargetsOnDrag(bool active) {
  SetActiveRaycastTargets(active);
  for (WallUI* wall : GetNeighboursWallUI()) wall->SetActiveRaycastTargets(active);
}

void NodeUI::OnPointerClick(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodeClick(this, eventData);
}

void NodeUI::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button == engine::ui::InputButton::Right) return;
  GetTransform().SetAsFirstSibling();
  SetActiveRaycastsTargetsOnDrag(false);
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodeBeginDrag(this, eventData);
  if (engine::SceneObject* a = arrows.Get()) a->SetActive(true);
}

void NodeUI::OnDrag(PointerEventData& eventData) {
  if (eventData.button != engine::ui::InputButton::Left) return;
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodeDrag(this, eventData);
}

void NodeUI::OnEndDrag(PointerEventData& eventData) {
  SetActiveRaycastsTargetsOnDrag(true);
  if (eventData.button == engine::ui::InputButton::Left)
    if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodeDragEnd(this, eventData);
  if (engine::SceneObject* a = arrows.Get()) a->SetActive(false);
}

void NodeUI::OnDrop(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodeDrop(this, eventData);
}

void NodeUI::OnPointerDown(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodePointerDown(this, eventData);
}

void NodeUI::OnEmptyDrop(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnNodeEmptyDrop(this, eventData);
}

}  // namespace DuduverudIzeriv
