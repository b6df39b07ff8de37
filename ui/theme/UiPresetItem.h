#pragma once
// UiPresetItem: one swatch of the preset chooser. OnStart binds the button of its object (each
// copy of the chooser's template its own) to OnSelectPreset.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class UiPresetItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> presetImage;
  engine::Handle<engine::ui::Text> presetText;
  int presetId = 0;
  std::function<void(int)> onSelect;

  void Init(const std::vector<engine::Color>& colors, int id, std::function<void(int)> action, const std::string& presetName);
  // Bound to the item's button.
  void OnSelectPreset();

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
