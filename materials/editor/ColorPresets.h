#pragma once
// ColorPresets: the swatches beside the colour window's picker: ready-made colour sets configured
// in the scene (an active set paints the swatches), a "+" that keeps the picker's colour in the
// first free swatch, and a swatch press that gives its colour to the picker.
// ColorPickRenderTexture: the eyedropper: while its mode is on the UI takes no input, and the next
// press takes the colour of the rendered screen under the pointer into the picker.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class SceneObject;
namespace ui {
class EventSystem;
class Image;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerWidget;

struct MyColor {
  engine::Color color;
  int id = 0;
};

struct ColorsPressets {
  std::string name;
  bool isActive = false;
  std::vector<MyColor> colors;
};

class ColorPresets : public engine::Component {
 public:
  engine::Handle<ColorPickerWidget> picker;
  std::vector<engine::Handle<engine::ui::Image>> presets;  // the swatches
  engine::Handle<engine::ui::Image> createPresetImage;    // shows the picker's colour
  std::vector<ColorsPressets> colorPressets;
  engine::Handle<engine::SceneObject> pressetsList, pressetSelectionContent;

  // Marks the set active; swatch i takes colour i for every i below both counts (it is shown).
  void SetActivePresset(ColorsPressets& set);
  // The first hidden swatch is shown with the picker's colour; nothing when all are shown.
  void CreatePresetButton();
  void PresetSelect(const engine::ui::Image& image);
  // One row per set under the content, named and captioned after it.
  void FillAvailablePressetsList();
  // Applies the set named as the row.
  void SelectItem(const engine::SceneObject& row);
  void ShowPressetsList();
  void Hide();
  void ColorChanged(const engine::Color& c);

 protected:
  void OnStart() override;
};

class ColorPickRenderTexture : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> pickColorFromTextureMode;
  engine::Handle<ColorPickerWidget> colorPicker;
  engine::Handle<engine::ui::EventSystem> eventSystem;  // the current one when not given
  bool pickColor = false;
  bool grub = false;

  // On: the UI input is switched off until the colour is taken (the next press, however short,
  // after the frame the mode came on) or the mode is switched off (Escape does it too).
  void ActivateMode(bool on);
  // The rendered screen's pixel under the pointer (origin at the lower left).
  static engine::Color GetColor();

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  static engine::Task Grab(engine::Handle<ColorPickRenderTexture> self);
  std::int64_t activatedFrame_ = -1;
};

}  // namespace DuduverudIzeriv
