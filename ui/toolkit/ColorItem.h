#pragma once
// ColorItem: a swatch that shows one colour in its image (the colour picker's current colour).
// Choosing it does nothing of its own; whoever lays the swatch out binds what a click does.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace DuduverudIzeriv {

class ColorItem : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
  engine::Handle<engine::ui::Image> image;

  // Keeps `c` and colours the image with it.
  void SetColorItem(const engine::Color& c) {
    color = c;
    if (engine::ui::Image* shown = image.Get()) shown->SetColor(c);
  }
  void SelectColor() {}

 protected:
  void OnCloned(const engine::CloneMap& map) override { image = map.Remap(image); }
};

}  // namespace DuduverudIzeriv
