#pragma once
// SizeValueInput: the numeric field of every size, position, count and angle. Values are metres
// (or degrees) inside and shown in the field's unit; it presents itself as a plain field with
// +/- steps, a list of sizes, a fixed value, or a list with a free field.
// Lifecycle: OnStart (content type, unit label, the step buttons' clicks), OnUpdate (the "=" and "-" step keys).
#include <span>
#include <string>
#include <vector>

#include "core/base/MetricsUnits.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/DropdownWithInput.h"
#include "ui/toolkit/UIEventTypes.h"

namespace DuduverudIzeriv {

class SizeValueInput : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> input;
  engine::Handle<engine::ui::Dropdown> dropdown;
  engine::Handle<engine::SceneObject> dropdownRoot;
  engine::Handle<engine::SceneObject> fixedSize;
  engine::Handle<DropdownWithInput> dropdownWithInput;
  engine::Handle<engine::ui::Text> fixedSizeText;
  // Entered values in metres.
  engine::Event<float> onChangeValue;
  engine::Handle<engine::ui::Button> addButton, removeButton;
  engine::Handle<engine::ui::Text> units;
  float step = 0.1f;
  int roundTo = 4;
  Units currentUnits = Units::Meter;  // Degrees marks an angle field
  bool ignoreMetrics = false;
  FloatValueEvent onValueChangeEvent;
  bool standardInput = false;
  bool enableKeyboardInput = false;
  engine::Handle<engine::SceneObject> currentInput;
  engine::Vector2 inputRange;  // metres; (0, 0) is unlimited
  std::vector<float> sizesRange;
  float currentVal = 0;

  /* PRESENTATIONS */
  void SetInput(float currentSize);
  void SetInput(float currentSize, const engine::Vector2& restricion);
  // Shown in `units` without rounding; range cleared; the presentation stays.
  void SetInput(float value, Units units);
  void InitInput();
  void SetDropdown(std::span<const float> sizes, float currentSize);
  void SetDropdown(std::span<const float> sizes, float currentSize, Units units);
  void SetFixedSize(float currentSize);
  void SetFixedSize(float currentSize, Units units);
  void ConvertToFixedSize();
  // The value is shown as a fixed size (not as an input, a list or a list with an input).
  bool ShowsFixedSize() const { return fixedSize.Exists() && currentInput.Get() == fixedSize.Get(); }
  void SetDropdownWithInput(std::span<const float> sizes, float currentSize);
  void SetDropdownWithInput(std::span<const float> sizes, float currentSize, Units units);

  /* VALUES */
  // Ignored while the user is typing in the field.
  void SetInputValue(float val);
  void SetInputValue(float val, Units units);
  void SetInputValueInCurrentUnits(float val);
  void SetInputValueAndChange(float val);
  void SetValueWithoutNotify(float val);
  // The field shows no number while the value is not known yet (kept as 0, nobody told).
  void ShowNoValue();
  float GetCurrentVal() const { return currentVal; }
  bool IsFocused() const;
  // `onlyOne` replaces the callbacks.
  void SetCallback(engine::Delegate<void(float)> callback, bool onlyOne);
  void SetUnits(Units units);
  void AddValue();
  void RemoveValue();

  // A user entry in `field` (end of edit): validated, converted to metres and reported.
  void OnInputEntered(engine::ui::InputField& field);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // A copy's parts are the copy's own.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The + and - buttons' clicks step the value (bound when the component first runs).
  void BindStepButtons();
  // The adders the step buttons may carry step by `step` in the shown unit within the shown range.
  void SyncStepAdders();
  float ToShown(float metres) const;
  float ToMetres(float shown) const;
  float Round(float value) const;
  void ShowValue(bool notify = true);
  void SwitchTo(engine::SceneObject* presentation);
  void BindEndEdit(bool replace);
  void StepBy(float delta);
  void UpdateUnitsLabel();
};

}  // namespace DuduverudIzeriv
