/*
 * Each Step starts from the card's remembered home place, pushes a copy of its screen rectangle
 * left past the open panels, and only then writes the anchored position. Nothing is carried over
 * from the previous shift, so the card returns home by itself once the panels are gone.
 */
#include "ui/toolkit/StepsAsideFromRightEdge.h"

#include <algorithm>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/RightSlotPlacement.h"

namespace DuduverudIzeriv {

namespace {

// The screen rectangles of the right edge's panels open now.
std::vector<engine::Rect> OpenRightEdgePanels(const engine::World& world) {
  std::vector<engine::Rect> panels;
  const auto add = [&panels](const engine::Component& marker) {
    if (!marker.IsActiveAndEnabled()) return;
    const auto* rect = engine::ui::RectTransform::Of(marker.GetSceneObject());
    if (!rect) return;
    const engine::Rect seen = rect->GetScreenRect().Normalized();
    if (seen.width > 0 && seen.height > 0) panels.push_back(seen);
  };
  for (const RightSlotPlacement* p : world.FindObjectsOfType<RightSlotPlacement>()) add(*p);
  for (const FollowsCameraMenu* p : world.FindObjectsOfType<FollowsCameraMenu>()) add(*p);
  return panels;
}

}  // namespace

void StepsAsideFromRightEdge::Step() {
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  engine::World* world = engine::World::CurrentOrNull();
  if (!rect || !world) return;
  const engine::Vector2 now = rect->GetAnchoredPosition();
  // Home is taken once, on the first Step. A position that other code sets later is treated as a
  // shift and overwritten.
  if (!placed_) home_ = now;
  placed_ = true;
  const float width = rect->GetRect().width;
  const engine::Rect seen = rect->GetScreenRect().Normalized();
  if (width <= 0 || seen.width <= 0) return;
  const float scale = seen.width / width;  // screen pixels per canvas unit
  // The card at its own place, then moved left past each panel it would stand on.
  engine::Rect card = seen;
  // Takes the present shift back out, so the overlap test runs from home. With home x -10, now x
  // -110 and scale 2, the rectangle moves 200 pixels right.
  card.x += (home_.x - now.x) * scale;
  const float homeX = card.x;
  const std::vector<engine::Rect> panels = OpenRightEdgePanels(*world);
  // Stepping past one panel can land the card on another already checked, so the list is scanned
  // again until a pass moves nothing. The pass limit ends the loop in any case.
  for (std::size_t pass = 0; pass <= panels.size(); ++pass) {
    bool moved = false;
    for (const engine::Rect& panel : panels)
      if (card.Overlaps(panel)) {
        card.x = panel.xMin() - gap * scale - card.width;
        moved = true;
      }
    if (!moved) break;
  }
  stepped_ = (homeX - card.x) / scale;
  const engine::Vector2 wanted(home_.x - stepped_, home_.y);
  if (wanted.x != now.x || wanted.y != now.y) rect->SetAnchoredPosition(wanted);
}

}  // namespace DuduverudIzeriv
