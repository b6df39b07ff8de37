/*
 * Draws the slot's arrow pixel by pixel and builds its canvas, image and ArrowAnimation. The
 * picture points right, and its rotation alone gives the closed or open direction. The caller gets
 * the animation component and uses it to turn the arrow.
 */
#include "ui/panels/RightSlotArrow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/toolkit/RightSlotPlacement.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kChevronPixels = 32;

// Projects the point on the line and clamps `t` to 0..1, so beyond an end the distance is to that
// end point. The two ends must differ, as the squared length is the divisor.
float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A chevron pointing right (">"), dark blue on clear: seen on the view's grey and on the plan's white.
std::shared_ptr<engine::ui::Sprite> ChevronPicture() {
  engine::Texture2D* texture =
      engine::Texture2D::Create(kChevronPixels, kChevronPixels, engine::TextureFormat::RGBA32, false);
  const engine::Color ink(0.16f, 0.35f, 0.63f, 1);
  for (int y = 0; y < kChevronPixels; ++y)
    for (int x = 0; x < kChevronPixels; ++x) {
      // Samples the middle of the pixel, not its corner.
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = std::min(DistanceToSegment(px, py, 10, 4, 22, 16), DistanceToSegment(px, py, 22, 16, 10, 28));
      // Solid up to 2 pixels from the stroke's centre line, then fading to clear at 3, which
      // smooths the edge. Pixel (16, 13) is about 2.12 away from the first stroke and gets alpha
      // 0.88.
      const float alpha = std::clamp(3.0f - d, 0.0f, 1.0f);
      texture->SetPixel(x, y, engine::Color(ink.r, ink.g, ink.b, alpha));
    }
  texture->Apply();
  return engine::ui::Sprite::Create(texture, {kChevronPixels, kChevronPixels},
                                    engine::Rect(0, 0, kChevronPixels, kChevronPixels), {0.5f, 0.5f}, 100);
}

}  // namespace

ArrowAnimation& BuildRightSlotArrow() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("RightSlotArrowCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(-2);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& arrowObject = engine::ui::CreateUIObject("RightSlotArrow", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(arrowObject);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  // The centre pivot makes the arrow turn in place.
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({kRightSlotArrowSize, kRightSlotArrowSize});
  // The anchor is the screen's top right corner and the pivot the arrow's centre, hence the half
  // sizes: 374 + 10 puts the centre 384 units left of the edge.
  rect->SetAnchoredPosition({-kRightSlotArrowFromRight - kRightSlotArrowSize / 2, -kRightSlotTop - kRightSlotArrowSize / 2 - 4});
  auto* image = arrowObject.AddComponent<engine::ui::Image>();
  image->SetSprite(ChevronPicture());
  image->SetRaycastTarget(false);
  auto* arrow = arrowObject.AddComponent<ArrowAnimation>();
  arrow->arrow = image;
  // Applied by hand so that the arrow starts closed without an animation.
  arrowObject.GetTransform().SetLocalRotation(engine::Quaternion::Euler(arrow->closeArrowRotation));
  return *arrow;
}

}  // namespace DuduverudIzeriv
