#include "ui/theme/UiColorView.h"

namespace DuduverudIzeriv {

void UiColorView::FillUIPresets(const std::vector<UiColorController::UiPreset>& presets, std::function<void(int)> onSelect) {
  GetSceneObject().SetActive(true);
  for (const auto& item : items)
    if (UiPresetItem* i = item.Get()) engine::Object::DestroyImmediate(&i->GetSceneObject());
  items.clear();
  if (!uiPresetItemTemplate.Exists()) return;
  engine::Transform* parent = content.Exists() ? content.Get() : &GetTransform();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    engine::SceneObject* object = engine::SceneObject::Instantiate(uiPresetItemTemplate->GetSceneObject(), parent);
    object->SetActive(true);
    UiPresetItem* item = object->GetComponent<UiPresetItem>();
    item->Init(presets[i].colors, static_cast<int>(i), onSelect, presets[i].presetName);
    items.emplace_back(item);
  }
}

}  // namespace DuduverudIzeriv
