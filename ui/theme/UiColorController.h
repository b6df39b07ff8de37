#pragma once
// UiColorController: the colour presets and their painting. At start-up every element under the
// canvas whose colour equals a colour of the default preset is registered under that slot; a
// preset paints each registered element with its colour of the same slot. Uses OnStart.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/KitControls.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/toolkit/TabWithIndicator.h"

namespace DuduverudIzeriv {

class UiColorController : public engine::Component {
 public:
  struct UiPreset {
    std::string presetName;
    std::vector<engine::Color> colors;  // colour i is the preset's colour of slot i
  };
  struct UiTabWithIndicatorPreset {
    engine::Handle<TabWithIndicator> tabWithIndicator;
    int activeColorId = -1;
    int inactiveColorId = -1;
  };
  template <class T>
  using Slots = std::vector<std::pair<engine::Handle<T>, int>>;

  UiPreset defaultPreset;
  std::vector<UiPreset> availablePresets;
  engine::Handle<engine::ui::Canvas> canvas;
  Slots<engine::ui::Image> imagesColors;
  Slots<engine::ui::VectorImage> vectorImagesColors;
  Slots<engine::ui::MaterialSlider> sliderColors;
  Slots<engine::ui::MaterialSwitch> switchColors;
  Slots<engine::ui::Text> textsColors;
  Slots<engine::ui::MaterialInputField> materialInputsColors;
  Slots<engine::ui::InputField> inputsColors;
  Slots<engine::ui::MaterialRadioGroup> radioColors;
  Slots<CatalogMenu> customCatalogs;
  std::vector<UiTabWithIndicatorPreset> tabsWithIndicator;
  Slots<engine::ui::MaterialCheckbox> materialsCheckboxes;

  // The preset applied last, or null.
  const UiPreset* currentPreset() const;
  int CurrentPresetId() const { return currentPresetId_; }
  // A valid id is stored under "CurrentPreset" and painted; any id is remembered.
  void ChangePreset(int id);
  // Scans the canvas once; later calls do nothing.
  void RegisterElements();
  void ChangeColors();

  // The engine's approximate comparison of red, green and blue; alpha is not compared.
  static bool ColorsMatch(const engine::Color& a, const engine::Color& b);

 protected:
  void OnStart() override;

 private:
  int currentPresetId_ = -1;
  int currentIndex_ = -1;
  bool registered_ = false;
};

}  // namespace DuduverudIzeriv
