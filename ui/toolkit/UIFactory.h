#pragma once
// UIFactory: templates of panels and controls set in the screens; its operations build nothing.
// ImageColorPicker and MenuUtils are markers without behaviour.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

// The screens are built by their installers, so the templates are only held: every Create
// builds nothing.
class UIFactory : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> layoutPanel, slider, input, text, button;
  void CreatePanel() {}
  void CreateSlider() {}
  void CreateCheckBox() {}
  void CreateToggle() {}
  void CreateText() {}
  void CreateButton() {}
};

class ImageColorPicker : public engine::Component {};
class MenuUtils : public engine::Component {};

}  // namespace DuduverudIzeriv
