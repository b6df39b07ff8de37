/*
 * Keeps the colour as hue, saturation, brightness and alpha and converts it to RGB on request.
 * Presses reach it through ColorPickerArea, which turns a screen point into fractions of its
 * rectangle; code sets it by colour or by channel. Redraw refreshes the swatch and whatever
 * texture is out of date, and Changed tells the listeners. AssignColor redraws without telling
 * them, SetCurrentColor does both.
 */
#include "ui/toolkit/ColorPickerWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/ColorItem.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kSquarePixels = 32, kStripPixels = 64;

// NaN and infinities become 0, since clamp would let NaN through.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Hue 1 wraps to 0. The circle has six sectors, with f the place inside one: h = 0.5 gives hh = 3,
// sector 3 and f = 0, so full s and v return (0, 1, 1), cyan.
engine::Color FromHsv(float h, float s, float v, float a) {
  const float hh = std::fmod(h, 1.0f) * 6;
  const int sector = static_cast<int>(hh);
  const float f = hh - static_cast<float>(sector);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
  }
}

// Anchored and pivoted at the parent's top left, so a negative y in at moves down.
engine::SceneObject& Area(engine::SceneObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return o;
}

}  // namespace

engine::Color ColorPickerWidget::CurrentColor() const { return FromHsv(h_, s_, v_, a_); }

void ColorPickerWidget::FromColor(const engine::Color& c) {
  const float r = Clamp01(c.r), g = Clamp01(c.g), b = Clamp01(c.b);
  const float max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  v_ = max;
  s_ = max > 0 ? d / max : 0;
  if (d > 0) {  // a grey keeps the hue it had
    // The largest channel picks the offset: (1, 0.5, 0) gives 0.5, a hue of 0.083; (1, 0, 0.5)
    // gives -0.5, which wraps to 0.917.
    float h = max == r ? (g - b) / d : max == g ? 2 + (b - r) / d : 4 + (r - g) / d;
    h /= 6;
    h_ = h < 0 ? h + 1 : h;
  }
  a_ = Clamp01(c.a);
}

void ColorPickerWidget::AssignColor(const engine::Color& c) {
  const float hue = h_;
  FromColor(c);
  // The square shows a single hue, so its pixels are rebuilt only for a new hue or when they don't
  // exist yet.
  Redraw(hue != h_ || !squareTexture_.Exists());
}

void ColorPickerWidget::SetCurrentColor(const engine::Color& c) {
  AssignColor(c);
  Changed();
}

void ColorPickerWidget::SetR(float value) {
  // The change goes through RGB, so it can move hue, saturation and brightness together.
  engine::Color c = CurrentColor();
  c.r = Clamp01(value);
  SetCurrentColor(c);
}
void ColorPickerWidget::SetG(float value) {
  engine::Color c = CurrentColor();
  c.g = Clamp01(value);
  SetCurrentColor(c);
}
void ColorPickerWidget::SetB(float value) {
  engine::Color c = CurrentColor();
  c.b = Clamp01(value);
  SetCurrentColor(c);
}
void ColorPickerWidget::SetA(float value) {
  const float a = Clamp01(value);
  if (a == a_) return;
  a_ = a;
  Changed();
}

void ColorPickerWidget::ResetBrightness() {
  v_ = 1;
  Redraw(false);
}

void ColorPickerWidget::PickSquare(engine::Vector2 at) {
  s_ = Clamp01(at.x);
  v_ = Clamp01(at.y);
  Redraw(false);
  Changed();
}

void ColorPickerWidget::PickHue(float at) {
  // Kept below 1, where FromHsv would wrap the hue to 0.
  h_ = std::min(Clamp01(at), 0.9999f);
  Redraw(true);
  Changed();
}

void ColorPickerWidget::Changed() {
  const engine::Color c = CurrentColor();
  onValueChanged.Invoke(c);
}

void ColorPickerWidget::Redraw(bool hueChanged) {
  if (ColorItem* item = swatchItem.Get())
    item->SetColorItem(CurrentColor());
  else if (swatch.Exists())
    swatch->SetColor(CurrentColor());
  if (square.Exists() && (hueChanged || !squareTexture_.Exists())) {
    engine::Texture2D* texture = squareTexture_.Get();
    if (!texture) {
      texture = engine::Texture2D::Create(kSquarePixels, kSquarePixels, engine::TextureFormat::RGBA32, false);
      squareTexture_ = texture;
    }
    // Saturation grows with x and brightness with y; dividing by 31 lets the last pixel reach 1
    // exactly.
    for (int y = 0; y < kSquarePixels; ++y)
      for (int x = 0; x < kSquarePixels; ++x)
        texture->SetPixel(x, y, FromHsv(h_, static_cast<float>(x) / (kSquarePixels - 1),
                                        static_cast<float>(y) / (kSquarePixels - 1), 1));
    texture->Apply();
    square->SetTexture(engine::Handle<engine::Object>(texture), {kSquarePixels, kSquarePixels});
  }
  if (strip.Exists() && !stripTexture_.Exists()) {
    engine::Texture2D* texture = engine::Texture2D::Create(1, kStripPixels, engine::TextureFormat::RGBA32, false);
    // Dividing by 64 stops the last row at 63/64, short of the red that row 0 already shows.
    for (int y = 0; y < kStripPixels; ++y)
      texture->SetPixel(0, y, FromHsv(static_cast<float>(y) / kStripPixels, 1, 1, 1));
    texture->Apply();
    stripTexture_ = texture;
    strip->SetTexture(engine::Handle<engine::Object>(texture), {1, kStripPixels});
  }
}

// The widget created both textures, so it destroys them itself.
void ColorPickerWidget::OnDestroy() {
  if (auto* t = squareTexture_.Get()) engine::Object::DestroyImmediate(t);
  if (auto* t = stripTexture_.Get()) engine::Object::DestroyImmediate(t);
}

void ColorPickerArea::Pick(engine::Vector2 screen) {
  ColorPickerWidget* w = widget.Get();
  if (!w) return;
  const engine::Rect r = engine::ui::RectTransform::Of(GetSceneObject())->GetScreenRect();
  if (r.width <= 0 || r.height <= 0) return;
  // Points outside the rectangle give values below 0 or above 1, which the Pick methods clamp. In
  // a square 150 wide, 75 from the left gives 0.5.
  const engine::Vector2 at((screen.x - r.x) / r.width, (screen.y - r.y) / r.height);
  if (hueStrip)
    w->PickHue(at.y);
  else
    w->PickSquare(at);
}

ColorPickerWidget& CreateColorPickerWidget(engine::SceneObject& parent, engine::Vector2 at) {
  engine::SceneObject& root = Area(parent, "ColorPicker", at, {220, 180});
  auto* widget = root.AddComponent<ColorPickerWidget>();
  engine::SceneObject& square = Area(root, "SaturationBrightness", {0, 0}, {150, 150});
  widget->square = square.AddComponent<engine::ui::RawImage>();
  auto* squareArea = square.AddComponent<ColorPickerArea>();
  squareArea->widget = widget;
  engine::SceneObject& strip = Area(root, "Hue", {160, 0}, {24, 150});
  widget->strip = strip.AddComponent<engine::ui::RawImage>();
  auto* stripArea = strip.AddComponent<ColorPickerArea>();
  stripArea->widget = widget;
  stripArea->hueStrip = true;
  engine::SceneObject& swatch = Area(root, "Swatch", {0, -156}, {184, 24});
  widget->swatch = swatch.AddComponent<engine::ui::Image>();
  auto* item = swatch.AddComponent<ColorItem>();
  item->image = widget->swatch;
  widget->swatchItem = item;
  // Done last, once the graphics are linked, so the first Redraw can fill them; onValueChanged is
  // not raised.
  widget->AssignColor(engine::Color::White());
  return *widget;
}

}  // namespace DuduverudIzeriv
