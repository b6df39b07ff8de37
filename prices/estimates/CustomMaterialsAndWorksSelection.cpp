/*
 * Fills a popup with one button per name in the current category and reports the user's choice
 * through a callback. Init stores the presets and the callback and selects the first category; a
 * change in the drop-down rebuilds the buttons through SelectCategory and FillItems. A click ends
 * in SelectButton or SelectEmpty, which record the index, hide the popup and then call back. The
 * index counts within the selected category, so the two have to be read together.
 */
#include "prices/estimates/CustomMaterialsAndWorksSelection.h"

#include "core/utils/UIExtensions.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace DuduverudIzeriv {

// The copied item list is dropped without destroying anything: FillItems destroys whatever the
// list holds, and these buttons were made for the object that was cloned.
void CustomMaterialsAndWorksSelection::OnCloned(const engine::CloneMap& map) {
  root = map.Remap(root);
  layerWidth = map.Remap(layerWidth);
  dropdown = map.Remap(dropdown);
  input = map.Remap(input);
  title = map.Remap(title);
  items.clear();
}

void CustomMaterialsAndWorksSelection::Init(const std::string& titleText, bool showInput, EstimatePresetMenu names,
                                            std::function<void()> onSelected) {
  selections = std::move(names);
  onSelected_ = std::move(onSelected);
  if (engine::ui::Text* t = title.Get()) t->SetText(titleText);
  if (engine::SceneObject* in = input.Get()) in->SetActive(showInput);
  SetDropdown();
}

void CustomMaterialsAndWorksSelection::Show() {
  GetSceneObject().SetActive(true);
  // The item buttons were made while the popup was hidden.
  if (engine::ui::RectTransform* list = root.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

void CustomMaterialsAndWorksSelection::Hide() { GetSceneObject().SetActive(false); }

void CustomMaterialsAndWorksSelection::SetDropdown() {
  engine::ui::Dropdown* list = dropdown.Get();
  // Without a drop-down the first preset category is used directly.
  if (!list) {
    FillItems(selections.empty() ? std::vector<std::string>{} : selections.front().second);
    if (!selections.empty()) categorySelected_ = selections.front().first;
    return;
  }
  list->ClearOptions();
  std::vector<std::string> keys;
  for (const auto& entry : selections) keys.push_back(entry.first);
  list->AddOptions(keys);
  list->onValueChanged.RemoveAllListeners();
  const engine::Handle<CustomMaterialsAndWorksSelection> self(this);
  list->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->SelectCategory(index);
  });
  // Set silently because SelectCategory is called next; a notifying change could run it a second
  // time through the listener.
  list->SetValueWithoutNotify(0);
  // With no categories, -1 makes SelectCategory return at once, so the old buttons have to be
  // cleared by the line after.
  SelectCategory(keys.empty() ? -1 : 0);
  if (keys.empty()) FillItems({});
}

void CustomMaterialsAndWorksSelection::SelectCategory(int index) {
  if (index < 0) return;
  const engine::ui::Dropdown* list = dropdown.Get();
  const std::size_t count = list ? list->options.size() : selections.size();
  if (static_cast<std::size_t>(index) >= count) return;
  categorySelected_ = list ? list->options[static_cast<std::size_t>(index)].text : selections[static_cast<std::size_t>(index)].first;
  // Matched by name, not by index, and the first match wins: of two categories with the same name,
  // both choices show the first one's items.
  for (const auto& [name, names] : selections)
    if (name == categorySelected_) {
      FillItems(names);
      return;
    }
  FillItems({});
}

void CustomMaterialsAndWorksSelection::FillItems(const std::vector<std::string>& names) {
  // Old buttons are destroyed at once, not at the end of the frame, so a layout rebuild right
  // after this does not count them.
  for (const auto& item : items)
    if (engine::SceneObject* o = item.Get()) engine::Object::DestroyImmediate(o);
  items.clear();
  const engine::SceneObject* templ = buttonTemplate.Get();
  engine::ui::RectTransform* parent = root.Get();
  if (!templ || !parent) return;
  const engine::Handle<CustomMaterialsAndWorksSelection> self(this);
  for (const std::string& name : names) {
    engine::SceneObject* button = engine::SceneObject::Instantiate(*templ, &parent->GetTransform());
    button->SetActive(true);
    // Buttons are added in the order of the names, so a button's position here is its item's index
    // in the category.
    items.emplace_back(button);
    if (auto* text = button->GetComponentInChildren<engine::ui::Text>()) text->SetText(name);
    if (auto* b = button->GetComponent<engine::ui::Button>()) {
      const engine::Handle<engine::SceneObject> handle(button);
      b->onClick.AddListener([self, handle] {
        if (self.Exists()) self->SelectButton(handle.Get());
      });
    }
  }
}

void CustomMaterialsAndWorksSelection::SelectButton(const engine::SceneObject* button) {
  int index = -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Get() == button) index = static_cast<int>(i);
  if (index < 0) return;
  indexSelected_ = index;
  // Hidden before the callback runs, so a callback that shows the popup again is not undone.
  Hide();
  if (onSelected_) onSelected_();
}

void CustomMaterialsAndWorksSelection::SelectEmpty() {
  indexSelected_ = -1;
  Hide();
  if (onSelected_) onSelected_();
}

// Text that does not parse leaves the previous parameter in place.
void CustomMaterialsAndWorksSelection::OnSetInput(const std::string& text) {
  double value = 0;
  if (UIExtensions::TryParseDecimal(text, value)) paramSelected_ = static_cast<float>(value);
}

}  // namespace DuduverudIzeriv
