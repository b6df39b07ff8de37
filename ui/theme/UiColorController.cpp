/*
 * Recolours the interface under one canvas from a chosen preset. RegisterElements compares the
 * elements' colours with defaultPreset and records the number of the slot that matches;
 * ChangeColors later paints the recorded elements with the colour the current preset has in that
 * slot. Registration must therefore come before the first painting, while the elements still have
 * their design colours. The chosen preset's index is kept in the settings and applied again at
 * start.
 */
#include "ui/theme/UiColorController.h"

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Settings.h"
#include "engine/math/Mathf.h"
#include "ui/catalog/CatalogMenuManager.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kPresetKey = "CurrentPreset";

// The first slot of `preset` that matches the colour, or -1.
int SlotOf(const UiColorController::UiPreset& preset, const engine::Color& color) {
  // If two slots hold the same colour, elements of that colour follow the lower one, even in
  // presets where the two differ.
  for (std::size_t j = 0; j < preset.colors.size(); ++j)
    if (UiColorController::ColorsMatch(color, preset.colors[j])) return static_cast<int>(j);
  return -1;
}

template <class T, class ColorOf>
void Register(engine::SceneObject& root, UiColorController::Slots<T>& slots, const UiColorController::UiPreset& preset,
              ColorOf colorOf) {
  for (T* element : root.GetComponentsInChildren<T>(true)) {
    // An element whose colour matches no slot is not recorded, so no preset change will touch it.
    const int slot = SlotOf(preset, colorOf(*element));
    if (slot >= 0) slots.emplace_back(element, slot);
  }
}

template <class T, class Paint>
void PaintAll(const UiColorController::Slots<T>& slots, const UiColorController::UiPreset& preset, Paint paint) {
  for (const auto& [handle, slot] : slots) {
    T* element = handle.Get();
    // Skips elements destroyed since registration and slots the preset lacks: with a two-colour
    // preset, elements of slot 2 keep the colour they have.
    if (!element || slot < 0 || slot >= static_cast<int>(preset.colors.size())) continue;
    paint(*element, preset.colors[static_cast<std::size_t>(slot)]);
  }
}

}  // namespace

// Alpha is left out, so a colour at alpha 0.5 still matches a slot with the same red, green and
// blue at alpha 1.
bool UiColorController::ColorsMatch(const engine::Color& a, const engine::Color& b) {
  return engine::Mathf::Approximately(a.r, b.r) && engine::Mathf::Approximately(a.g, b.g) && engine::Mathf::Approximately(a.b, b.b);
}

// Null until a valid preset has been chosen. The pointer leads into availablePresets, so it must
// not be kept across changes to that list.
const UiColorController::UiPreset* UiColorController::currentPreset() const {
  if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(availablePresets.size())) return nullptr;
  return &availablePresets[static_cast<std::size_t>(currentIndex_)];
}

void UiColorController::OnStart() {
  RegisterElements();
  // With nothing saved the id is -1, which ChangePreset rejects, so the design colours stay.
  ChangePreset(engine::Settings::GetInt(kPresetKey, -1));
}

void UiColorController::ChangePreset(int id) {
  // Remembers the requested id even if it is out of range; currentIndex_ and the saved setting
  // change only for a valid one, so currentPreset() still gives the last preset applied.
  currentPresetId_ = id;
  if (id < 0 || id >= static_cast<int>(availablePresets.size())) return;
  engine::Settings::SetInt(kPresetKey, id);
  currentIndex_ = id;
  ChangeColors();
}

void UiColorController::RegisterElements() {
  if (registered_) return;
  // Set before the canvas is checked, so canvas and defaultPreset must be in place before the
  // first call. A second pass would compare already repainted colours with the default preset.
  registered_ = true;
  engine::ui::Canvas* root = canvas.Get();
  if (!root) return;
  engine::SceneObject& object = root->GetSceneObject();
  const UiPreset& d = defaultPreset;
  using namespace engine::ui;
  // Controls with several colours are matched by one of them, such as a switch by its onColor;
  // ChangeColors then gives their related colours the same slot.
  Register(object, imagesColors, d, [](const Image& e) { return e.GetColor(); });
  Register(object, vectorImagesColors, d, [](const VectorImage& e) { return e.GetColor(); });
  Register(object, sliderColors, d, [](const MaterialSlider& e) { return e.enabledColor; });
  Register(object, switchColors, d, [](const MaterialSwitch& e) { return e.onColor; });
  Register(object, textsColors, d, [](const Text& e) { return e.GetColor(); });
  Register(object, materialInputsColors, d, [](const MaterialInputField& e) { return e.leftContentActiveColor; });
  Register(object, inputsColors, d, [](const InputField& e) { return e.selectionColor; });
  Register(object, radioColors, d, [](const MaterialRadioGroup& e) { return e.onColor; });
  // A tab gets a record per matching slot, for its active and its inactive colour.
  for (TabWithIndicator* tab : object.GetComponentsInChildren<TabWithIndicator>(true))
    for (std::size_t j = 0; j < d.colors.size(); ++j) {
      // -1 marks the side a record leaves alone. A tab with active colour in slot 1 and inactive
      // in slot 0 gets {-1, 0} and then {1, -1}. The loop does not stop at a match, so with equal
      // slots the last record wins when painting.
      if (ColorsMatch(tab->activeColor, d.colors[j])) tabsWithIndicator.push_back({tab, static_cast<int>(j), -1});
      if (ColorsMatch(tab->inactiveColor, d.colors[j])) tabsWithIndicator.push_back({tab, -1, static_cast<int>(j)});
    }
  Register(object, customCatalogs, d, [](const CatalogMenu& e) { return e.catalogsIconColor; });
  Register(object, materialsCheckboxes, d, [](const MaterialCheckbox& e) { return e.onColor; });
}

void UiColorController::ChangeColors() {
  const UiPreset* preset = currentPreset();
  if (!preset) return;
  const UiPreset& p = *preset;
  using namespace engine::ui;
  using engine::Color;
  PaintAll(imagesColors, p, [](Image& e, const Color& c) { e.SetColor(c); });
  PaintAll(vectorImagesColors, p, [](VectorImage& e, const Color& c) { e.SetColor(c); });
  PaintAll(sliderColors, p, [](MaterialSlider& e, const Color& c) { e.enabledColor = c; });
  PaintAll(textsColors, p, [](Text& e, const Color& c) { e.SetColor(c); });
  PaintAll(radioColors, p, [](MaterialRadioGroup& e, const Color& c) {
    e.onColor = c;
    e.graphicOnColor = c;
    e.rippleOnColor = c;
  });
  PaintAll(materialInputsColors, p, [](MaterialInputField& e, const Color& c) {
    e.leftContentActiveColor = c;
    e.rightContentActiveColor = c;
    e.hintTextActiveColor = c;
    e.lineActiveColor = c;
    e.counterActiveColor = c;
    e.validationActiveColor = c;
  });
  PaintAll(inputsColors, p, [](InputField& e, const Color& c) { e.selectionColor = c; });
  PaintAll(switchColors, p, [](MaterialSwitch& e, const Color& c) {
    e.onColor = c;
    e.trackOnColor = c;
    e.graphicOnColor = c;
    e.rippleOnColor = c;
    e.rippleOffColor = c;
  });
  const int count = static_cast<int>(p.colors.size());
  for (const UiTabWithIndicatorPreset& record : tabsWithIndicator) {
    TabWithIndicator* tab = record.tabWithIndicator.Get();
    if (!tab) continue;
    if (record.activeColorId >= 0 && record.activeColorId < count)
      tab->activeColor = p.colors[static_cast<std::size_t>(record.activeColorId)];
    if (record.inactiveColorId >= 0 && record.inactiveColorId < count)
      tab->inactiveColor = p.colors[static_cast<std::size_t>(record.inactiveColorId)];
  }
  PaintAll(customCatalogs, p, [](CatalogMenu& e, const Color& c) { e.catalogsIconColor = c; });
  PaintAll(materialsCheckboxes, p, [](MaterialCheckbox& e, const Color& c) {
    e.onColor = c;
    e.rippleOnColor = c;
    e.rippleOffColor = c;
    e.graphicOnColor = c;
  });
  // Comes after the catalog menus have received their icon colour. With catalog data loaded,
  // changing the preset also brings up the main catalog; with none, this step is skipped.
  FurnitureData* data = FurnitureData::inst();
  if (data && !data->CatalogIsEmpty())
    if (CatalogMenuManager* menus = CatalogMenuManager::inst()) menus->ShowMainCatalog();
}

}  // namespace DuduverudIzeriv
