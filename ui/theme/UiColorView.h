#pragma once
// UiColorView: the preset chooser, a swatch per preset. No lifecycle steps of its own.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/theme/UiColorController.h"
#include "ui/theme/UiPresetItem.h"

namespace DuduverudIzeriv {

class UiColorView : public engine::Component {
 public:
  engine::Handle<UiPresetItem> uiPresetItemTemplate;
  engine::Handle<engine::Transform> content;
  std::vector<engine::Handle<UiPresetItem>> items;

  void FillUIPresets(const std::vector<UiColorController::UiPreset>& presets, std::function<void(int)> onSelect);
};

}  // namespace DuduverudIzeriv
