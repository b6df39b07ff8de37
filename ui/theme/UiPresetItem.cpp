/*
 * Shows one preset as a swatch and reports its id: Init fills in the label, colour and callback,
 * and a later click passes presetId to that callback.
 */
#include "ui/theme/UiPresetItem.h"

#include "engine/ui/Button.h"

namespace DuduverudIzeriv {

void UiPresetItem::OnStart() {
  if (auto* button = GetSceneObject().GetComponent<engine::ui::Button>()) {
    const engine::Handle<UiPresetItem> self(this);
    button->onClick.AddListener([self] {
      if (self.Exists()) self->OnSelectPreset();
    });
  }
}

void UiPresetItem::OnCloned(const engine::CloneMap& map) {
  presetImage = map.Remap(presetImage);
  presetText = map.Remap(presetText);
}

void UiPresetItem::Init(const std::vector<engine::Color>& colors, int id, std::function<void(int)> action,
                        const std::string& presetName) {
  // An empty action keeps the callback set before.
  if (action) onSelect = std::move(action);
  presetId = id;
  if (engine::ui::Text* label = presetText.Get()) label->SetText(presetName);
  // Slot 0 stands for the whole preset; without colours the swatch keeps its present one.
  if (engine::ui::Image* swatch = presetImage.Get(); swatch && !colors.empty()) swatch->SetColor(colors.front());
}

void UiPresetItem::OnSelectPreset() {
  if (onSelect) onSelect(presetId);
}

}  // namespace DuduverudIzeriv
