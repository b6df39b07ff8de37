#pragma once
// ColorPickerPanel: the colour window of the material editor: the UI kit's colour picker with
// four number inputs (r, g, b, a from 0 to 1). It serves one consumer at a time: a router set by
// SetColorPickerRouter replaces the one before, and hiding the window drops it. Uses the
// Singleton creation step.

#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class SceneObject;
namespace ui {
class InputField;
}
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerWidget;

class ColorPickerPanel : public Singleton<ColorPickerPanel> {
 public:
  engine::Handle<ColorPickerWidget> colorPicker;
  engine::Handle<engine::ui::InputField> r, g, b, a;
  std::string currentRouterName;
  engine::Event<engine::Color> onChangeColor;
  engine::Event<engine::Color> onSaveColor;

  void SetColorPickerRouter(std::function<void(const engine::Color&)> listener);
  void Show();
  void Hide();
  bool IsShowen() const;
  engine::Color GetCurrentColor() const;
  // Shows `c` in the widget and the inputs without telling the consumer.
  void SetColor(const engine::Color& c);
  void SetMaterial(const engine::Material* material);
  // A colour picked in the widget: shown in the inputs and handed to the consumer.
  void ChangetColor(const engine::Color& c);
  // The inputs: "," or "." as the separator, clamped to 0..1; a text that is no number changes
  // nothing.
  void SetR(const std::string& text);
  void SetG(const std::string& text);
  void SetB(const std::string& text);
  void SetA(const std::string& text);
  void OnSaveColor();

 protected:
  void OnStart() override;

 private:
  bool listenInput_ = true;
};

// Builds the window under `parent` at the top middle of the screen, hidden.
ColorPickerPanel& CreateColorPickerPanel(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
