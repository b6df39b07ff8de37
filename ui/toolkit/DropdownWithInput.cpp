/*
 * Fills a preset list and a text field and joins them in one direction: a chosen preset is written
 * into the field, whose end-of-edit event is then raised. SetDropdown wires both controls and can
 * be called again, since it clears the earlier options and listeners first. The value is read back
 * from the field's text, not from the list's selection.
 */
#include "ui/toolkit/DropdownWithInput.h"

#include "core/utils/UIExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void DropdownWithInput::SetDropdown(std::span<const float> sizes, float currentSize,
                                    std::function<void(engine::ui::InputField&)> onSetInput) {
  engine::ui::Dropdown* list = dropdown.Get();
  if (list) {
    list->ClearOptions();
    if (engine::Transform* parent = list->GetTransform().GetParent())
      if (auto* rect = parent->GetSceneObject().GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    // The current size takes index 0 and the presets follow: a current size of 15 with sizes {10,
    // 20} lists 15, 10, 20. A current size that is also a preset is listed twice.
    std::vector<std::string> texts{engine::NumberFormat::ToText(currentSize)};
    for (float s : sizes) texts.push_back(engine::NumberFormat::ToText(s));
    list->AddOptions(texts);
    list->onValueChanged.RemoveAllListeners();
    // The listener holds a handle instead of `this`, so a choice made after the component is
    // destroyed does nothing.
    list->onValueChanged.AddListener([self = engine::Handle<DropdownWithInput>(this)](int index) {
      if (DropdownWithInput* d = self.Get()) d->SelectDropdownValue(index);
    });
    list->RefreshShownValue();
  }
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  field->SetText(engine::NumberFormat::ToText(currentSize));
  // This drops every listener on the field's end of edit, those added elsewhere too. With an empty
  // `onSetInput` the field is left with none.
  field->onEndEdit.RemoveAllListeners();
  if (onSetInput) {
    field->onEndEdit.AddListener(
        [fieldHandle = engine::Handle<engine::ui::InputField>(field), onSetInput](const std::string&) {
          if (engine::ui::InputField* f = fieldHandle.Get()) onSetInput(*f);
        });
  }
}

void DropdownWithInput::SelectDropdownValue(int val) {
  engine::Log::Info("SelectDropdownValue " + std::to_string(val));
  engine::ui::Dropdown* list = dropdown.Get();
  engine::ui::InputField* field = input.Get();
  if (!list || !field || val < 0 || val >= static_cast<int>(list->options.size())) return;
  const std::string text = list->options[static_cast<std::size_t>(val)].text;
  field->SetText(text);
  field->onEndEdit.Invoke(text);
}

float DropdownWithInput::GetValue() const {
  const engine::ui::InputField* field = input.Get();
  if (!field) return 0;
  double value = 0;
  UIExtensions::TryParseDecimal(UIExtensions::ValidateInputFloatString(field->GetText()), value);
  return static_cast<float>(value);
}

void DropdownWithInput::Reset() {
  // Only the field is written: the list keeps its selection, and no end of edit is raised here.
  if (engine::ui::InputField* field = input.Get()) field->SetText("0");
}

}  // namespace DuduverudIzeriv
