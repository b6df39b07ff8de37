/*
 * Holds what the plan handles share: finding their rectangle and image, placing them on the
 * canvas, and colouring them by selection and hover. The selected flag decides the colour whenever
 * the pointer enters or leaves, so hovering never hides a selection. Two helpers give the rotation
 * and the length text for canvas elements.
 */
#include "editor/plan/PlanComponentBaseUI.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "editor/plan/PlanUIManager.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

// The x is negated because the angle is measured from up, not from the right: (0, 1) gives 0, (1,
// 0) gives -90 and (-1, 0) gives 90.
float CanvasUpAngle(const engine::Vector2& v) { return std::atan2(-v.x, v.y) * engine::Mathf::kRad2Deg; }

std::string MetresLabel(float metres, const char* unit) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(engine::Mathf::Round(metres, 3)));
  // Three decimals are always printed, so the zeros stripped here end at the point at the latest:
  // 2.5 goes from "2.500" to "2.5", and 100 from "100.000" to "100." and then "100". A tiny
  // negative such as -0.0001 ends as "-0", which becomes "0".
  std::string s = buffer;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s + unit;
}

void PlanComponentBaseUI::OnCreate() {
  trs = engine::ui::RectTransform::Of(GetSceneObject());
  if (!image.Exists()) image = GetComponent<engine::ui::Image>();
  // Read once, at creation. A colour given to the image later is lost at the next deselect or
  // pointer exit unless normalColor is changed too.
  if (const engine::ui::Image* img = image.Get()) normalColor = img->GetColor();
}

void PlanComponentBaseUI::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  trs = map.Remap(trs);
}

void PlanComponentBaseUI::OnStart() {
  if (ResetScaleOnStart()) GetTransform().SetLocalScale({1, 1, 1});
}

void PlanComponentBaseUI::OnDestroy() {
  if (selected) OnDeselect();
}

engine::Vector2 PlanComponentBaseUI::Position() const {
  const engine::ui::RectTransform* rect = trs.Get();
  return rect ? rect->GetAnchoredPosition() : engine::Vector2{};
}

void PlanComponentBaseUI::PlaceAtCanvas(const engine::Vector2& canvasPosition) {
  engine::ui::RectTransform* rect = trs.Get();
  if (!rect) return;
  // The anchors come first because the anchored position is measured from them; both at (0, 0)
  // make it count from the parent's lower left corner.
  if (rect->GetAnchorMin() != engine::Vector2{0, 0}) rect->SetAnchorMin({0, 0});
  if (rect->GetAnchorMax() != engine::Vector2{0, 0}) rect->SetAnchorMax({0, 0});
  rect->SetAnchoredPosition(canvasPosition);
}

void PlanComponentBaseUI::OnSelect() {
  selected = true;
  if (engine::ui::Image* img = image.Get()) img->SetColor(selectedColor);
}

void PlanComponentBaseUI::OnDeselect() {
  selected = false;
  if (engine::ui::Image* img = image.Get()) img->SetColor(normalColor);
}

void PlanComponentBaseUI::OnPointerEnter(PointerEventData& eventData) {
  (void)eventData;
  if (selected) return;
  if (engine::ui::Image* img = image.Get()) img->SetColor(hoverColor);
}

void PlanComponentBaseUI::OnPointerExit(PointerEventData& eventData) {
  (void)eventData;
  if (engine::ui::Image* img = image.Get()) img->SetColor(selected ? selectedColor : normalColor);
}

void PlanComponentBaseUI::SetActiveRaycastTargets(bool active) {
  // Inactive children are included, so the arrows that a node handle shows after switching its
  // rays off do not catch the pointer either.
  for (engine::ui::Graphic* graphic : GetSceneObject().GetComponentsInChildren<engine::ui::Graphic>(true))
    graphic->SetRaycastTarget(active);
}

}  // namespace DuduverudIzeriv
