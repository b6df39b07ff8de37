/*
 * Presets reach the controller in two steps: the start-up task gives the catalogue loader a
 * callback that merges the file's text into availablePresets, then settles on an id and paints
 * through OnSelectItem. The chooser and the test entry end in that same method, so ChangePreset on
 * the controller is how a choice takes effect here. Ids are positions in availablePresets, so the
 * order of that list matters to a stored choice.
 */
#include "ui/theme/UiColorManager.h"

#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "ui/theme/UIColorsPresets.h"

namespace DuduverudIzeriv {

namespace {

// Made outside the coroutine, so no lambda lives in its frame.
std::function<void(const std::string&)> MergeInto(engine::Handle<UiColorManager> self) {
  return [self](const std::string& json) {
    if (UiColorManager* manager = self.Get()) manager->OnLoadColorsPresets(json);
  };
}

}  // namespace

void UiColorManager::OnStart() {
  catalogLoader = CatalogLoader::Instance();
  StartTask(LoadUIColorsPresetsFromServer(this));
}

engine::Task UiColorManager::LoadUIColorsPresetsFromServer(engine::Handle<UiColorManager> self) {
  if (CatalogLoader* loader = self->catalogLoader.Get()) co_await loader->LoadConfigFile(self->colorConfigFileName, MergeInto(self));
  // The component may have been destroyed while the load was awaited, so self is checked before
  // its members are read again.
  if (!self.Exists()) co_return;
  UiColorController* controller = self->uiColorController.Get();
  if (!controller) co_return;
  int id = controller->CurrentPresetId();
  // -1 means no preset yet: a choice already made wins over the stored one, and with neither
  // nothing is painted.
  if (id == -1) id = engine::Settings::GetInt("CurrentPreset", -1);
  if (id == -1) co_return;
  self->OnSelectItem(id);
}

void UiColorManager::OnLoadColorsPresets(const std::string& json) {
  UiColorController* controller = uiColorController.Get();
  if (json.empty() || !controller) return;
  UIColorsPresets file;
  try {
    engine::JsonUtility::FromJsonOverwrite(json, file);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Colour presets not read: ") + e.what());
    return;
  }
  std::vector<UiColorController::UiPreset> presets = controller->availablePresets;
  // Only presets present before the merge are matched, and each keeps its index. With A and B
  // loaded, a file of B, C, C gives A, recoloured B, C, C.
  const std::size_t existing = presets.size();
  for (const UIColorsPreset& preset : file.uiColorsPresets) {
    bool replaced = false;
    for (std::size_t i = 0; i < existing; ++i)
      if (presets[i].presetName == preset.name) {
        presets[i].colors = preset.colors;
        replaced = true;
        break;
      }
    if (!replaced) presets.push_back({preset.name, preset.colors});
  }
  controller->availablePresets = std::move(presets);
}

void UiColorManager::ShowColorView() {
  UiColorView* view = uiColorView.Get();
  UiColorController* controller = uiColorController.Get();
  if (!view || !controller) return;
  engine::Handle<UiColorManager> self = this;
  view->FillUIPresets(controller->availablePresets, [self](int id) {
    if (UiColorManager* manager = self.Get()) manager->OnSelectItem(id);
  });
}

void UiColorManager::OnSelectItem(int itemId) {
  if (UiColorController* controller = uiColorController.Get()) controller->ChangePreset(itemId);
}

void UiColorManager::SaveCurrentPresetsToJson() {
  UiColorController* controller = uiColorController.Get();
  if (!controller) return;
  UIColorsPresets file;
  for (const auto& preset : controller->availablePresets) {
    UIColorsPreset record;
    record.name = preset.presetName;
    record.colors = preset.colors;
    file.uiColorsPresets.push_back(record);
  }
  currentColorsPresetJson = engine::JsonUtility::ToJson(file);
}

void UiColorManager::SetTestColorId() { OnSelectItem(testColorPresetId); }

}  // namespace DuduverudIzeriv
