#pragma once
// LabelledSlider: a slider that shows where it stands and what it is set to. It sits on the
// slider's track and keeps the fill (the track's share up to the value), the handle (a knob centred
// on the value) and the value label (the value as text) in step with the slider; it redraws
// whenever the slider's value or range differs from what it last drew, so a value set without
// notice shows as well. `Redraw` redraws at once.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class LabelledSlider : public engine::Component {
 public:
  engine::Handle<engine::ui::Slider> slider;    // on the same object when not set
  engine::Handle<engine::SceneObject> fill;     // stretched from the track's left edge; optional
  engine::Handle<engine::SceneObject> handle;   // anchored at the value; optional
  engine::Handle<engine::ui::Text> valueLabel;  // optional
  int decimals = 1;                             // at most, trailing zeros dropped

  void Redraw();
  // `value` with at most `decimals` decimals, trailing zeros dropped, a comma as the decimal mark.
  static std::string ValueText(float value, int decimals);
  // A track of `size` at `at` from its parent's top-left corner with a fill, a handle and, `labelWidth`
  // wide right of it, the value label; returns the slider on the track.
  static LabelledSlider& Create(engine::SceneObject& parent, const char* name, engine::Vector2 at,
                                engine::Vector2 size, float labelWidth, int fontSize);
  // Gives the slider track `track` (an object with a Slider, placed already) a fill and a knob
  // and keeps them and `valueLabel` (optional, placed by the caller) in step with the slider.
  static LabelledSlider& Attach(engine::SceneObject& track, engine::ui::Text* valueLabel);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  float drawnValue_ = 0, drawnMin_ = 0, drawnMax_ = 0;
  bool drawn_ = false;
};

}  // namespace DuduverudIzeriv
