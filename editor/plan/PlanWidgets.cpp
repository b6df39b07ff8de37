/*
 * Places two shared widgets on the canvas from points of the plan. Both take their canvas and
 * manager through Initialize and reach the plan area through the manager; until then, placing them
 * does nothing. The length label is moved by explicit calls, while the curve control also follows
 * its wall on each update and writes drags back to that wall.
 */
#include "editor/plan/PlanWidgets.h"

#include "core/utils/UIExtensions.h"
#include "editor/plan/PlanComponentBaseUI.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/WallUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanWallMono.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

/* LENGTH LABEL */

void WallSizeUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager) {
  canvas_ = canvas;
  uiManager_ = manager;
}

// The manager is held by handle, so once it is gone this gives null and callers stop early.
PlanArea* WallSizeUI::Area() const { return uiManager_.Exists() ? uiManager_->Area() : nullptr; }

void WallSizeUI::Show() { GetSceneObject().SetActive(true); }

void WallSizeUI::Hide() { GetSceneObject().SetActive(false); }

// Returning early leaves the label as it was, shown or hidden, with its former text.
void WallSizeUI::SetPosition(const Vector2& p1, const Vector2& p2) {
  const PlanArea* area = Area();
  const engine::ui::Canvas* canvas = canvas_.Get();
  if (!area || !canvas) return;
  Show();
  const engine::Transform& plan = area->GetTransform();
  // Plan points are flat: their y becomes the local z, and the area's transform takes them to the
  // world before they are projected.
  const Vector2 c1 = UIExtensions::WorldToCanvas(*canvas, plan.TransformPoint({p1.x, 0, p1.y}), nullptr);
  const Vector2 c2 = UIExtensions::WorldToCanvas(*canvas, plan.TransformPoint({p2.x, 0, p2.y}), nullptr);
  if (auto* rect = engine::ui::RectTransform::Of(GetSceneObject())) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition((c1 + c2) * 0.5f);
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, CanvasUpAngle(c2 - c1)));
  }
  // Measured between the plan points, not the canvas points, so zooming does not alter it: from
  // (0, 0) to (3, 4) the length is 5.
  label_ = MetresLabel((p2 - p1).Magnitude());
  if (engine::ui::Text* t = text.Get()) t->SetText(label_);
}

/* BEZIER CONTROL */

void WallBezierControlUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager) {
  canvas_ = canvas;
  uiManager_ = manager;
}

PlanArea* WallBezierControlUI::Area() const { return uiManager_.Exists() ? uiManager_->Area() : nullptr; }

// The wall must be bound before the position is updated, otherwise the control would be placed for
// the former wall.
void WallBezierControlUI::SetParentWall(PlanWallMono* wall, WallUI* wallUI) {
  parentWall_ = wall;
  parentWallUI_ = wallUI;
  Show();
  UpdatePosition();
}

void WallBezierControlUI::Show() { GetSceneObject().SetActive(true); }

void WallBezierControlUI::Hide() { GetSceneObject().SetActive(false); }

void WallBezierControlUI::UpdatePosition() {
  const PlanWallMono* wall = parentWall_.Get();
  const engine::ui::Canvas* canvas = canvas_.Get();
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  if (!wall || !canvas || !rect) return;
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetAnchoredPosition(UIExtensions::WorldToCanvas(*canvas, wall->BezierControlWorld(), nullptr));
}

// Repeated each update because the wall or the camera may have moved, and either shifts the canvas
// point.
void WallBezierControlUI::OnUpdate() { UpdatePosition(); }

void WallBezierControlUI::OnDrag(engine::ui::PointerEventData& eventData) {
  (void)eventData;
  PlanWallMono* wall = parentWall_.Get();
  const PlanArea* area = Area();
  if (!wall || !area) return;
  const auto point = area->MouseRaycastWorldPoint();
  // When the pointer hits no plan point, the wall keeps its last control point.
  if (!point) return;
  wall->SetBezierControl(*point);
  // Only the wall's handle is laid out again here; the control itself moves with its next update.
  if (WallUI* ui = parentWallUI_.Get()) ui->UpdatePosition();
}

}  // namespace DuduverudIzeriv
