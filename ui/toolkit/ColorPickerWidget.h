#pragma once
// ColorPickerWidget: the colour picker of the UI kit: a saturation-brightness square for the
// current hue, a hue strip beside it and a swatch of the current colour. Pressing or dragging in
// the square or the strip picks; each pick raises onValueChanged with the new colour. The colour
// may also be set by channel (SetR, SetG, SetB, SetA, each clamped to 0..1) or as a whole, with or
// without the event. Main thread only.

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

namespace engine {
class SceneObject;
class Texture2D;
namespace ui {
class Image;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ColorItem;

class ColorPickerWidget : public engine::Component {
 public:
  engine::Event<engine::Color> onValueChanged;
  engine::Handle<engine::ui::RawImage> square, strip;
  engine::Handle<engine::ui::Image> swatch;
  engine::Handle<ColorItem> swatchItem;  // shows the current colour in `swatch`

  engine::Color CurrentColor() const;
  // Sets the colour and raises onValueChanged.
  void SetCurrentColor(const engine::Color& c);
  // Sets the colour without the event.
  void AssignColor(const engine::Color& c);
  void SetR(float value);
  void SetG(float value);
  void SetB(float value);
  void SetA(float value);
  // Full brightness, hue and saturation kept.
  void ResetBrightness();
  float Hue() const { return h_; }
  float Saturation() const { return s_; }
  float Brightness() const { return v_; }
  // A pick at a point of the square (saturation x, brightness y) or the strip (hue y), each 0..1.
  void PickSquare(engine::Vector2 at);
  void PickHue(float at);

 protected:
  void OnDestroy() override;

 private:
  void FromColor(const engine::Color& c);
  void Redraw(bool hueChanged);
  void Changed();

  float h_ = 0, s_ = 0, v_ = 1, a_ = 1;
  engine::Handle<engine::Texture2D> squareTexture_, stripTexture_;
};

// One of the widget's two areas: turns presses and drags into picks.
class ColorPickerArea : public engine::Component, public engine::ui::IPointerDownHandler,
                        public engine::ui::IDragHandler {
 public:
  engine::Handle<ColorPickerWidget> widget;
  bool hueStrip = false;
  void OnPointerDown(engine::ui::PointerEventData& data) override { Pick(data.position); }
  void OnDrag(engine::ui::PointerEventData& data) override { Pick(data.position); }
  void Pick(engine::Vector2 screen);
};

// Builds the widget under `parent`, 220 × 180 from its top left corner at `at`.
ColorPickerWidget& CreateColorPickerWidget(engine::SceneObject& parent, engine::Vector2 at);

}  // namespace DuduverudIzeriv
