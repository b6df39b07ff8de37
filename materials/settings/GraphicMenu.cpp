/*
 * Fills the graphics controls and connects them to handlers supplied from outside. Values set
 * while binding go in silently; a later change runs the supplied handler first and then raises
 * onUpdateGraphic, so listeners of that event find the handler's work done. Controls are reached
 * through handles, and an absent one turns the call into a no-op.
 */
#include "materials/settings/GraphicMenu.h"

#include <utility>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void GraphicMenu::UpdateVersion() {
  if (engine::ui::Text* text = buildVersion.Get()) text->SetText("v " + FurnitureData::BuildVersion);
}

// `value` is an index into `qualities`. The shown names are built in the same order, so the index
// picks the same level in both lists. Old options are cleared first, which lets the method be
// called again.
void GraphicMenu::SetQualities(const std::vector<std::string>& qualities, int value) {
  engine::ui::Dropdown* list = qualitiesDropdown.Get();
  if (!list) return;
  list->ClearOptions();
  std::vector<std::string> names;
  names.reserve(qualities.size());
  for (const std::string& q : qualities) names.push_back(GetQualityName(q));
  list->AddOptions(names);
  list->SetValueWithoutNotify(value);
}

std::string GraphicMenu::GetQualityName(const std::string& key) const {
  for (const KeyValueQualityName& entry : rusQualityName)
    if (entry.key == key) return entry.name;
  return key;
}

void GraphicMenu::SetResolutions(const std::vector<std::string>& resolutions, int value) {
  if (resolutions.empty()) {
    SetActive(resolutionLine.Get(), false);
    return;
  }
  engine::ui::Dropdown* list = resolutionsDropdown.Get();
  if (!list) return;
  list->ClearOptions();
  list->AddOptions(resolutions);
  list->SetValueWithoutNotify(value);
}

// The value is set before the listener is added and without notification, so binding runs no
// handler. With -1 the slider keeps its position but is still bound.
void GraphicMenu::BindSlider(engine::ui::Slider* slider, float value, std::function<void(float)> onChange) {
  if (!slider) return;
  if (value != -1) slider->SetValueWithoutNotify(value);
  // The slider's listener may outlive the menu, so it holds a handle and not `this`. Without the
  // menu `onChange` still runs and only the event is skipped.
  const engine::Handle<GraphicMenu> self(this);
  slider->onValueChanged.AddListener([self, onChange = std::move(onChange)](float v) {
    if (onChange) onChange(v);
    if (self.Exists()) self->OnUodateGraphicSettings();
  });
}

void GraphicMenu::BindToggle(engine::ui::Toggle* toggle, bool isOn, std::function<void(bool)> onChange) {
  if (!toggle) return;
  toggle->SetIsOnWithoutNotify(isOn);
  const engine::Handle<GraphicMenu> self(this);
  toggle->onValueChanged.AddListener([self, onChange = std::move(onChange)](bool v) {
    if (onChange) onChange(v);
    if (self.Exists()) self->OnUodateGraphicSettings();
  });
}

void GraphicMenu::SetAntialiasingSlider(float value, std::function<void(float)> onChange) {
  BindSlider(antialisingSlider.Get(), value, std::move(onChange));
}
void GraphicMenu::SetAmbienOcclusionSlider(float value, std::function<void(float)> onChange) {
  BindSlider(ambientOcclusionSlider.Get(), value, std::move(onChange));
}
void GraphicMenu::SetScreenSpaceReflectionSlider(float value, std::function<void(float)> onChange) {
  BindSlider(screenSpaceRefalection.Get(), value, std::move(onChange));
}
void GraphicMenu::SetTonemappingToggle(bool isOn, std::function<void(bool)> onChange) {
  BindToggle(toneMapping.Get(), isOn, std::move(onChange));
}
void GraphicMenu::SetBloomToggle(bool isOn, std::function<void(bool)> onChange) {
  BindToggle(bloom.Get(), isOn, std::move(onChange));
}
void GraphicMenu::SetLensAberrationToggle(bool isOn, std::function<void(bool)> onChange) {
  BindToggle(lensAberration.Get(), isOn, std::move(onChange));
}

// Uses the notifying setter, unlike SetQualities, so the list's own handlers take part in the
// change.
void GraphicMenu::SetQuality(int level) {
  if (engine::ui::Dropdown* list = qualitiesDropdown.Get()) list->SetValue(level);
}

void GraphicMenu::UpdateDpiAccelerationState(bool value) {
  if (engine::ui::Toggle* t = toggleDpiAcceleration.Get()) t->SetIsOnWithoutNotify(value);
}

void GraphicMenu::SetToggle(engine::ui::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

void GraphicMenu::SetActive(engine::SceneObject* row, bool active) {
  if (row) row->SetActive(active);
}

}  // namespace DuduverudIzeriv
