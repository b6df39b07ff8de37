#pragma once
// DropdownWithInput: a list of preset numbers beside a free text field; choosing a preset writes
// it into the field and ends the edit, so presets and typed values reach the same callback.
#include <functional>
#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace DuduverudIzeriv {

class DropdownWithInput : public engine::Component {
 public:
  // For listeners of typed values; this component does not raise it.
  engine::ui::UIEvent<const std::string&> onInputValue;
  engine::Handle<engine::ui::InputField> input;
  engine::Handle<engine::ui::Dropdown> dropdown;
  engine::Handle<engine::ui::Text> dropDownLabel;

  // Options: the current size, then every size; each end of edit of the field goes to `onSetInput`.
  void SetDropdown(std::span<const float> sizes, float currentSize,
                   std::function<void(engine::ui::InputField&)> onSetInput);
  void SelectDropdownValue(int val);
  // The field's number; 0 when it is not one.
  float GetValue() const;
  void Reset();
};

}  // namespace DuduverudIzeriv
