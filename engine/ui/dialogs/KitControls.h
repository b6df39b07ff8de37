#pragma once
// The kit's controls as colour holders: the colours each keeps for its states, which colour
// themes repaint. Vector icons, sliders, switches, kit input fields, radio groups, checkboxes.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// An icon of the kit drawn from a vector shape; its colour is the graphic colour.
class VectorImage : public Graphic {
 public:
  std::string iconName;
  float vectorSize = 24.0f;  // the size the shape is drawn at, in pixels
};

class MaterialSlider : public Component {
 public:
  Color enabledColor{0.13f, 0.59f, 0.95f, 1};
  Color disabledColor{0.62f, 0.62f, 0.62f, 1};
};

class MaterialSwitch : public Component {
 public:
  bool isOn = false;
  Color onColor{0.13f, 0.59f, 0.95f, 1};
  Color offColor{0.98f, 0.98f, 0.98f, 1};
  Color trackOnColor{0.13f, 0.59f, 0.95f, 0.5f};
  Color trackOffColor{0, 0, 0, 0.38f};
  Color graphicOnColor = Color::White();
  Color graphicOffColor{0.46f, 0.46f, 0.46f, 1};
  Color rippleOnColor{0.13f, 0.59f, 0.95f, 0.3f};
  Color rippleOffColor{0, 0, 0, 0.1f};
};

class MaterialInputField : public Component {
 public:
  Color leftContentActiveColor{0.13f, 0.59f, 0.95f, 1};
  Color rightContentActiveColor{0.13f, 0.59f, 0.95f, 1};
  Color hintTextActiveColor{0.13f, 0.59f, 0.95f, 1};
  Color lineActiveColor{0.13f, 0.59f, 0.95f, 1};
  Color counterActiveColor{0.13f, 0.59f, 0.95f, 1};
  Color validationActiveColor{0.96f, 0.26f, 0.21f, 1};
  Color inactiveColor{0, 0, 0, 0.38f};
};

class MaterialRadioGroup : public Component {
 public:
  Color onColor{0.13f, 0.59f, 0.95f, 1};
  Color offColor{0, 0, 0, 0.54f};
  Color graphicOnColor{0.13f, 0.59f, 0.95f, 1};
  Color rippleOnColor{0.13f, 0.59f, 0.95f, 0.3f};
};

class MaterialCheckbox : public Component {
 public:
  bool isOn = false;
  Color onColor{0.13f, 0.59f, 0.95f, 1};
  Color offColor{0, 0, 0, 0.54f};
  Color graphicOnColor = Color::White();
  Color rippleOnColor{0.13f, 0.59f, 0.95f, 0.3f};
  Color rippleOffColor{0, 0, 0, 0.1f};
};

}  // namespace engine::ui
