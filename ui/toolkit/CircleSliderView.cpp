/*
 * Builds a circular slider from code: a ring object with a generated round picture, a handle child
 * with another, and the UICircleSlider on the ring that is given both images. The pictures are
 * drawn at a fixed pixel size and stretched to their rectangles, so the width of the drawn edge
 * grows with the diameter.
 */
#include "ui/toolkit/CircleSliderView.h"

#include <cmath>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kCirclePixels = 64;

// A round picture `pixels` across: `ring` pixels wide at the edge in `edge`, the inside in `fill`.
std::shared_ptr<engine::ui::Sprite> CirclePicture(engine::Color edge, engine::Color fill, float ring) {
  engine::Texture2D* texture = engine::Texture2D::Create(kCirclePixels, kCirclePixels, engine::TextureFormat::RGBA32, false);
  // Pixel positions run from 0 to 63, so the middle is 31.5; the radius of 31 leaves a clear
  // margin at the border.
  const float centre = (kCirclePixels - 1) / 2.0f, outer = kCirclePixels / 2.0f - 1;
  for (int y = 0; y < kCirclePixels; ++y)
    for (int x = 0; x < kCirclePixels; ++x) {
      const float r = std::hypot(x - centre, y - centre);
      engine::Color c(0, 0, 0, 0);
      // Along a middle row with ring 6, x = 0 is 31.5 away and stays clear, x = 1 to 6 fall
      // between 25 and 31 and take edge, and x = 7 starts the fill.
      if (r <= outer) c = r >= outer - ring ? edge : fill;
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return engine::ui::Sprite::Create(texture, {kCirclePixels, kCirclePixels}, engine::Rect(0, 0, kCirclePixels, kCirclePixels),
                                    {0.5f, 0.5f}, 100);
}

}  // namespace

UICircleSlider& CreateCircleSlider(engine::SceneObject& parent, const std::string& name, float diameter) {
  engine::SceneObject& ringObject = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* ringRect = engine::ui::RectTransform::Of(ringObject);
  ringRect->SetPivot({0.5f, 0.5f});
  ringRect->SetSizeDelta({diameter, diameter});
  auto* ring = ringObject.AddComponent<engine::ui::Image>();
  ring->SetSprite(CirclePicture(engine::Color(0.55f, 0.57f, 0.62f, 1), engine::Color(1, 1, 1, 0.35f), 6));

  const float knob = std::round(diameter * 0.28f);
  engine::SceneObject& handleObject = engine::ui::CreateUIObject("Handle", &ringObject.GetTransform());
  auto* handleRect = engine::ui::RectTransform::Of(handleObject);
  handleRect->SetAnchorMin({0.5f, 0.5f});
  handleRect->SetAnchorMax({0.5f, 0.5f});
  handleRect->SetPivot({0.5f, 0.5f});
  handleRect->SetSizeDelta({knob, knob});
  // Measured from the ring's centre, so the handle's middle sits on the outer edge: a diameter of
  // 100 puts it 50 up, with a knob of 28.
  handleRect->SetAnchoredPosition({0, diameter * 0.5f});
  auto* handle = handleObject.AddComponent<engine::ui::Image>();
  handle->SetSprite(CirclePicture(engine::Color(0.13f, 0.45f, 0.85f, 1), engine::Color(0.25f, 0.6f, 1, 1), 6));
  handle->SetRaycastTarget(false);

  // Added after its pictures, so that it finds them when it wakes.
  ringObject.SetActive(false);
  auto* slider = ringObject.AddComponent<UICircleSlider>();
  slider->image = ring;
  slider->handleImage = handle;
  ringObject.SetActive(true);
  return *slider;
}

}  // namespace DuduverudIzeriv
