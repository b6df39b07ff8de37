#pragma once
// ColorPickerPanel: the colour window of the material editor: the UI kit's colour picker with
// four number inputs (r, g, b, a from 0 to 1), each a ColorChannelField. It serves one consumer at a time: a router set by
// SetColorPickerRouter replaces the one before, and hiding the window drops it. Uses the
// Singleton creation step.

#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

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
  // The inputs: "," or "." as the separator, clamped to 0..1; a text that is no number (an empty
  // one too) changes nothing, and the inputs show the colour's numbers again.
  void SetR(const std::string& text);
  void SetG(const std::string& text);
  void SetB(const std::string& text);
  void SetA(const std::string& text);
  void OnSaveColor();

 protected:
  void OnStart() override;

 private:
  // The inputs' texts and their grey placeholders read the colour's numbers.
  void ShowNumbers(const engine::Color& c);
  bool listenInput_ = true;
};

// One number input of the colour window: the click that starts an edit empties it, the value left
// grey under it, so that what is typed replaces the value rather than running on after it. An edit
// that ends empty leaves the value as it was; Escape brings its text back.
class ColorChannelField : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::InputField> field;
  // Runs after the input's own click, which starts the edit.
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnUpdate() override;

 private:
  bool editing_ = false;
};

// Builds the window under `parent` at the top middle of the screen, hidden.
ColorPickerPanel& CreateColorPickerPanel(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
