#include "ui/toolkit/CursorOverlay.h"

#include <cmath>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kCursorPixels = 32;

// A round picture: `ring` wide at the edge in `edge`, the inside in `fill` (clear when its alpha is 0).
std::shared_ptr<engine::ui::Sprite> RoundPicture(engine::Color edge, engine::Color fill, float ring) {
  engine::Texture2D* texture =
      engine::Texture2D::Create(kCursorPixels, kCursorPixels, engine::TextureFormat::RGBA32, false);
  const float centre = (kCursorPixels - 1) / 2.0f, outer = kCursorPixels / 2.0f - 1;
  for (int y = 0; y < kCursorPixels; ++y)
    for (int x = 0; x < kCursorPixels; ++x) {
      const float r = std::hypot(x - centre, y - centre);
      engine::Color c(0, 0, 0, 0);
      if (r <= outer) c = r >= outer - ring ? edge : fill;
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return engine::ui::Sprite::Create(texture, {kCursorPixels, kCursorPixels}, engine::Rect(0, 0, kCursorPixels, kCursorPixels),
                                    {0.5f, 0.5f}, 100);
}

}  // namespace

CursorManager& BuildCursorManager() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("CursorCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(99);
  engine::SceneObject& imageObject = engine::ui::CreateUIObject("CursorImage", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(imageObject);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({kCursorPixels, kCursorPixels});
  auto* image = imageObject.AddComponent<engine::ui::Image>();
  image->SetRaycastTarget(false);
  image->SetEnabled(false);
  auto* manager = canvasObject.AddComponent<CursorManager>();
  manager->canvas = canvas;
  manager->cursorImage = image;
  const engine::Color walk(0.2f, 0.5f, 1, 1), use(0.2f, 0.75f, 0.3f, 1);
  manager->pointerImages = {RoundPicture(walk, engine::Color(0, 0, 0, 0), 4),
                            RoundPicture(use, engine::Color(use.r, use.g, use.b, 0.6f), 4)};
  // The three visual states the setters over the interface ask for (the catalog's cards the hand);
  // in the manager's mode none they are recorded, and the system's pointer shows.
  manager->cross.stateType = CursorVisualType::Cross;
  manager->eye.stateType = CursorVisualType::Eye;
  manager->hand.stateType = CursorVisualType::Hand;
  manager->states = {manager->cross, manager->eye, manager->hand};
  return *manager;
}

}  // namespace DuduverudIzeriv
