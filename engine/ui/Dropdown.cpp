#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back(OptionData{t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int v = std::clamp(value, 0, last);
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (!caption) return;
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->SetText(valid ? options[static_cast<std::size_t>(value_)].text : "");
}

SceneObject& Dropdown::CreateDropdownList() { return CreateUIObject("Dropdown List", &GetTransform()); }

void Dropdown::DestroyDropdownList(SceneObject& list) { Object::Destroy(&list); }

Toggle& Dropdown::CreateItem(SceneObject& list, int index, const OptionData& option) {
  SceneObject& item = CreateUIObject("Item " + std::to_string(index) + ": " + option.text, &list.GetTransform());
  SceneObject& label = CreateUIObject("Item Label", &item.GetTransform());
  label.AddComponent<Text>()->SetText(option.text);
  return *item.AddComponent<Toggle>();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  SceneObject& list = CreateDropdownList();
  list_ = &list;
  items_.clear();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    Toggle& item = CreateItem(list, index, options[i]);
    item.SetIsOnWithoutNotify(index == value_);
    item.onValueChanged.AddPersistentListener([this, index](bool) {
      SetValue(index);
      Hide();
    });
    items_.emplace_back(&item);
  }
}

void Dropdown::Hide() {
  SceneObject* list = list_.Get();
  list_.Reset();
  items_.clear();
  if (list) DestroyDropdownList(*list);
}

std::vector<Toggle*> Dropdown::Items() const {
  std::vector<Toggle*> out;
  for (const auto& h : items_)
    if (Toggle* t = h.Get()) out.push_back(t);
  return out;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !IsInteractable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine::ui
