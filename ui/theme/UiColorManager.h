#pragma once
// UiColorManager: loads "UIColorsConfiguration.json" into the presets (merged by name), repaints
// with the current or stored preset and opens the chooser. Uses OnStart; its load task runs on
// this component.
#include <string>

#include "content/CatalogLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "ui/theme/UiColorController.h"
#include "ui/theme/UiColorView.h"

namespace DuduverudIzeriv {

class UiColorManager : public engine::Component {
 public:
  std::string colorConfigFileName = "UIColorsConfiguration.json";
  engine::Handle<UiColorView> uiColorView;
  engine::Handle<UiColorController> uiColorController;
  engine::Handle<CatalogLoader> catalogLoader;
  std::string currentColorsPresetJson;
  int testColorPresetId = 0;

  // Merges the file's presets by name; empty, unparsable or wrong-shaped text changes nothing.
  void OnLoadColorsPresets(const std::string& json);
  void ShowColorView();
  void OnSelectItem(int itemId);
  void SaveCurrentPresetsToJson();
  void TestLoadFromJson() { OnLoadColorsPresets(currentColorsPresetJson); }
  void SetTestColorId();

 protected:
  void OnStart() override;

 private:
  static engine::Task LoadUIColorsPresetsFromServer(engine::Handle<UiColorManager> self);
};

}  // namespace DuduverudIzeriv
