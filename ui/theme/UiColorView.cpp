#include "ui/theme/UiColorView.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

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
  // The copies of a template that never took part in a layout are laid out here, at once: the
  // pending pass would not reach them.
  if (auto* rect = engine::ui::RectTransform::Of(parent->GetSceneObject()))
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace DuduverudIzeriv
