/*
 * Holds one number in metres, shows it converted to the current unit, and turns what the user
 * enters back into metres. SwitchTo puts one of four presentations on screen: plain field, list,
 * fixed value, or list with a field. Typed entries, steps and adder presses on a plain field all
 * end in OnInputEntered, which stores the value and raises both change events. Changing the unit
 * alters the display and the adders, not the stored number. Buttons must be assigned before
 * OnStart, which binds them once.
 */
#include "ui/toolkit/SizeValueInput.h"

#include <cmath>

#include "ui/toolkit/AddValueToInput.h"
#include "ui/toolkit/CustomInput.h"
#include "core/utils/UIExtensions.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {
namespace {

engine::SceneObject* ObjectOf(const engine::Component* c) { return c ? &c->GetSceneObject() : nullptr; }

void SetActiveIfAny(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Angles and fields with ignoreMetrics pass through unchanged; otherwise 1.24 m in a millimetre
// field comes out as 1240. ToMetres is the exact inverse case by case.
float SizeValueInput::ToShown(float metres) const {
  if (ignoreMetrics || currentUnits == Units::Degrees) return metres;
  return MetricsUnits::UnitsTransiction(metres, Units::Meter, currentUnits);
}

float SizeValueInput::ToMetres(float shown) const {
  if (ignoreMetrics || currentUnits == Units::Degrees) return shown;
  return MetricsUnits::UnitsTransiction(shown, currentUnits, Units::Meter);
}

// Works in double to keep the scaled number precise. With roundTo 4, 1.23456 becomes 12345.6, then
// 12346, then 1.2346. The rounding applies to the value in metres, before any unit conversion.
float SizeValueInput::Round(float value) const {
  const double scale = std::pow(10.0, roundTo);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

// Redraws the text from currentVal and raises neither change event itself; notify decides whether
// the input field's own text listeners hear of it.
void SizeValueInput::ShowValue(bool notify) {
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  const std::string text = engine::NumberFormat::ToText(ToShown(currentVal));
  if (notify)
    field->SetText(text);
  else
    field->SetTextWithoutNotify(text);
}

// Everything is hidden first, so one presentation at most stays visible. A null presentation
// leaves them all hidden.
void SizeValueInput::SwitchTo(engine::SceneObject* presentation) {
  engine::SceneObject* field = ObjectOf(input.Get());
  SetActiveIfAny(field, false);
  SetActiveIfAny(dropdownRoot.Get(), false);
  SetActiveIfAny(fixedSize.Get(), false);
  SetActiveIfAny(ObjectOf(dropdownWithInput.Get()), false);
  currentInput = presentation;
  SetActiveIfAny(presentation, true);
  // The step buttons belong to the plain field and follow its visibility; this needs both of them
  // to exist.
  if (field && addButton.Exists() && removeButton.Exists()) {
    addButton->GetSceneObject().SetActive(field->ActiveSelf());
    removeButton->GetSceneObject().SetActive(field->ActiveSelf());
  }
}

// With replace set, a repeated call leaves a single listener. Without it, existing listeners stay
// and one more is added per call. The lambda holds handles, so an edit that ends after either
// object is gone does nothing.
void SizeValueInput::BindEndEdit(bool replace) {
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  if (replace) field->onEndEdit.RemoveAllListeners();
  field->onEndEdit.AddListener([self = engine::Handle<SizeValueInput>(this),
                                fieldHandle = engine::Handle<engine::ui::InputField>(field)](const std::string&) {
    SizeValueInput* s = self.Get();
    engine::ui::InputField* f = fieldHandle.Get();
    if (s && f) s->OnInputEntered(*f);
  });
}

void SizeValueInput::SetInput(float currentSize) { SetInput(currentSize, engine::Vector2{}); }

void SizeValueInput::SetInput(float currentSize, const engine::Vector2& restricion) {
  SwitchTo(ObjectOf(input.Get()));
  BindEndEdit(true);
  // The range limits entries and steps; currentSize itself is shown as given, apart from rounding.
  // It must be set before SyncStepAdders copies it to the buttons.
  inputRange = restricion;
  currentVal = Round(currentSize);
  ShowValue();
  SyncStepAdders();
}

void SizeValueInput::SetInput(float value, Units units) {
  inputRange = {};
  BindEndEdit(true);
  // The unit is set before the value is drawn, so ShowValue converts with the new one. SetUnits
  // returns early for an angle field, which is why the adders are synced again below.
  SetUnits(units);
  currentVal = value;
  ShowValue();
  SyncStepAdders();
}

void SizeValueInput::InitInput() {
  SwitchTo(ObjectOf(input.Get()));
  BindEndEdit(false);
}

void SizeValueInput::SetDropdown(std::span<const float> sizes, float currentSize) {
  // The current size goes first, so entry 0 is the present choice: sizes 0.3 and 0.6 with current
  // 0.45 list as 0.45, 0.3, 0.6. A current size that is also in sizes appears twice. The span must
  // not view sizesRange, which is overwritten here.
  sizesRange.assign(1, currentSize);
  sizesRange.insert(sizesRange.end(), sizes.begin(), sizes.end());
  SwitchTo(dropdownRoot.Get());
  engine::ui::Dropdown* list = dropdown.Get();
  if (!list) return;
  list->ClearOptions();
  if (engine::Transform* parent = list->GetTransform().GetParent())
    if (auto* rect = parent->GetSceneObject().GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  std::vector<std::string> texts;
  for (float s : sizesRange) texts.push_back(engine::NumberFormat::ToText(s));
  list->AddOptions(texts);
  // Old listeners go before the list is reset and the new one is added last, so filling the list
  // reports no choice and repeated calls do not stack listeners.
  list->onValueChanged.RemoveAllListeners();
  list->SetValueWithoutNotify(0);
  list->RefreshShownValue();
  list->onValueChanged.AddListener([self = engine::Handle<SizeValueInput>(this)](int index) {
    SizeValueInput* s = self.Get();
    // sizesRange is public and may have changed since the list was filled, so the index is checked
    // against its present length.
    if (!s || index < 0 || index >= static_cast<int>(s->sizesRange.size())) return;
    s->currentVal = s->sizesRange[static_cast<std::size_t>(index)];
    // A pick from the list raises onChangeValue alone; an entry in a field raises
    // onValueChangeEvent too.
    s->onChangeValue.Invoke(s->currentVal);
  });
}

// The overloads with units take the number in metres, as the field holds it, and show it in
// `units`: converting it beforehand as well showed a 1.24 m piece as 1240000 mm the first time the
// units changed.
void SizeValueInput::SetDropdown(std::span<const float> sizes, float currentSize, Units units) {
  SetUnits(units);
  SetDropdown(sizes, currentSize);
}

void SizeValueInput::SetFixedSize(float currentSize) {
  SwitchTo(fixedSize.Get());
  // An unassigned label is searched for among the children once found and then kept for later
  // calls.
  if (!fixedSizeText.Exists() && fixedSize.Exists())
    fixedSizeText = fixedSize->GetComponentInChildren<engine::ui::Text>(true);
  if (engine::ui::Text* label = fixedSizeText.Get()) label->SetText(engine::NumberFormat::ToText(ToShown(currentSize)));
}

void SizeValueInput::SetFixedSize(float currentSize, Units units) {
  // The unit comes first because the label text is converted as it is written, and SetUnits
  // redraws the input field but not this label.
  SetUnits(units);
  SetFixedSize(currentSize);
}

void SizeValueInput::ConvertToFixedSize() { SetFixedSize(currentVal); }

void SizeValueInput::SetDropdownWithInput(std::span<const float> sizes, float currentSize) {
  DropdownWithInput* combo = dropdownWithInput.Get();
  // Without the combined control the present presentation stays on screen.
  if (!combo) return;
  SwitchTo(&combo->GetSceneObject());
  // Entries in the combined control take the same path as those in the plain field, with its own
  // input passed along.
  combo->SetDropdown(sizes, currentSize, [self = engine::Handle<SizeValueInput>(this)](engine::ui::InputField& field) {
    if (SizeValueInput* s = self.Get()) s->OnInputEntered(field);
  });
}

void SizeValueInput::SetDropdownWithInput(std::span<const float> sizes, float currentSize, Units units) {
  SetDropdownWithInput(sizes, currentSize);
  SetUnits(units);
}

void SizeValueInput::SetInputValue(float val) {
  // A value arriving from code must not overwrite half-typed text; currentVal is left alone as
  // well.
  if (IsFocused()) return;
  SetInputValueInCurrentUnits(val);
}

void SizeValueInput::SetInputValue(float val, Units units) {
  if (IsFocused()) return;
  SetUnits(units);
  SetInputValueInCurrentUnits(val);
}

// The number is taken in metres, and the current unit matters only for the text. There is no focus
// check here, unlike in SetInputValue.
void SizeValueInput::SetInputValueInCurrentUnits(float val) {
  currentVal = Round(val);
  ShowValue();
}

void SizeValueInput::SetInputValueAndChange(float val) {
  SetInputValue(val);
  // The event is raised even when the field had focus and SetInputValue was ignored; it then
  // carries the unchanged currentVal.
  onValueChangeEvent.Invoke(currentVal);
}

void SizeValueInput::SetValueWithoutNotify(float val) {
  currentVal = Round(val);
  ShowValue(false);
}

void SizeValueInput::ShowNoValue() {
  currentVal = 0;
  // The empty text also tells SetUnits that no number is shown, so a change of unit does not bring
  // up a 0.
  if (engine::ui::InputField* field = input.Get()) field->SetTextWithoutNotify("");
}

bool SizeValueInput::IsFocused() const {
  const engine::ui::InputField* field = input.Get();
  return field && field->IsFocused();
}

void SizeValueInput::SetCallback(engine::Delegate<void(float)> callback, bool onlyOne) {
  if (onlyOne)
    onChangeValue.Set(std::move(callback));
  else
    onChangeValue.Add(std::move(callback));
}

void SizeValueInput::SetUnits(Units newUnits) {
  // Degrees is final: once a field is an angle field, later unit changes are ignored.
  if (currentUnits == Units::Degrees) return;
  const Units before = currentUnits;
  // With ignoreMetrics the unit stays at Meter whatever is asked for.
  currentUnits = ignoreMetrics ? Units::Meter : newUnits;
  UpdateUnitsLabel();
  SyncStepAdders();
  // The number shown follows its unit label, unless the user is typing or no number is shown.
  if (currentUnits != before && !IsFocused())
    if (engine::ui::InputField* field = input.Get(); field && !field->GetText().empty()) ShowValue(false);
}

void SizeValueInput::UpdateUnitsLabel() {
  if (engine::ui::Text* label = units.Get()) label->SetText(MetricsUnits::GetUnitsSymbol(currentUnits));
}

void SizeValueInput::OnInputEntered(engine::ui::InputField& field) {
  engine::Vector2 shownRange;
  // The text is in the shown unit, so the range is converted before validation: 0.1 to 2 m becomes
  // 100 to 2000 in millimetres. A range of practically (0, 0) is passed on as zero, meaning
  // unlimited.
  if (inputRange.SqrMagnitude() >= 1e-10f) shownRange = {ToShown(inputRange.x), ToShown(inputRange.y)};
  const float shown = UIExtensions::ValidateFloatValue(field, shownRange, 4);
  currentVal = ToMetres(shown);
  onChangeValue.Invoke(currentVal);
  onValueChangeEvent.Invoke(currentVal);
}

// Steps in metres and clamps to the range: 1.95 plus 0.1 with a range of 0 to 2 ends at 2.
void SizeValueInput::StepBy(float delta) {
  currentVal = Round(currentVal + delta);
  if (inputRange.SqrMagnitude() >= 1e-10f) {
    if (currentVal < inputRange.x)
      currentVal = inputRange.x;
    else if (currentVal > inputRange.y)
      currentVal = inputRange.y;
  }
  engine::ui::InputField* field = input.Get();
  // With no field to read back, the events are raised here; otherwise OnInputEntered raises them,
  // so a step is reported once.
  if (!field) {
    onChangeValue.Invoke(currentVal);
    onValueChangeEvent.Invoke(currentVal);
    return;
  }
  // The text must be written first, since OnInputEntered takes its number from the field.
  ShowValue();
  OnInputEntered(*field);
}

void SizeValueInput::AddValue() { StepBy(step); }
void SizeValueInput::RemoveValue() { StepBy(-step); }

void SizeValueInput::OnStart() {
  if (engine::ui::InputField* field = input.Get()) {
    // A Standard field is narrowed to decimal numbers unless standardInput asks to keep free text.
    if (field->GetContentType() == engine::ui::ContentType::Standard && !standardInput)
      field->SetContentType(engine::ui::ContentType::DecimalNumber);
  }
  UpdateUnitsLabel();
  SyncStepAdders();
  BindStepButtons();
}

// A button gets either the adder listener or the click listener. Having both would step the value
// twice per press.
void SizeValueInput::BindStepButtons() {
  const engine::Handle<SizeValueInput> self(this);
  // A button that carries its own adder writes the stepped number itself; the field takes it as an entry.
  const auto takeAddersNumber = [self] {
    SizeValueInput* s = self.Get();
    if (engine::ui::InputField* field = s ? s->input.Get() : nullptr) s->OnInputEntered(*field);
  };
  if (engine::ui::Button* add = addButton.Get()) {
    if (auto* adder = add->GetComponent<AddValueToInput>())
      adder->onValueChanged.Add(takeAddersNumber);
    else
      add->onClick.AddListener([self] {
        if (SizeValueInput* s = self.Get()) s->AddValue();
      });
  }
  if (engine::ui::Button* remove = removeButton.Get()) {
    if (auto* adder = remove->GetComponent<AddValueToInput>())
      adder->onValueChanged.Add(takeAddersNumber);
    else
      remove->onClick.AddListener([self] {
        if (SizeValueInput* s = self.Get()) s->RemoveValue();
      });
  }
}

void SizeValueInput::SyncStepAdders() {
  engine::Vector2 shownRange;
  if (inputRange.SqrMagnitude() >= 1e-10f) shownRange = {ToShown(inputRange.x), ToShown(inputRange.y)};
  const auto sync = [&](engine::ui::Button* button, float sign) {
    auto* adder = button ? button->GetComponent<AddValueToInput>() : nullptr;
    if (!adder) return;
    adder->targetInput = input;
    // Adders work on the text, so they need the step in the shown unit: 0.1 m becomes 100 for plus
    // and -100 for minus in millimetres.
    adder->value = sign * ToShown(step);
    adder->minMax = shownRange;
  };
  sync(addButton.Get(), 1);
  sync(removeButton.Get(), -1);
}

// Without the remapping a copy's handles would still point at the original's parts, and stepping
// the copy would change the original's field. currentInput is included because ShowsFixedSize
// compares it with fixedSize.
void SizeValueInput::OnCloned(const engine::CloneMap& map) {
  input = map.Remap(input);
  dropdown = map.Remap(dropdown);
  dropdownRoot = map.Remap(dropdownRoot);
  fixedSize = map.Remap(fixedSize);
  dropdownWithInput = map.Remap(dropdownWithInput);
  fixedSizeText = map.Remap(fixedSizeText);
  addButton = map.Remap(addButton);
  removeButton = map.Remap(removeButton);
  units = map.Remap(units);
  currentInput = map.Remap(currentInput);
}

void SizeValueInput::OnUpdate() {
  // The step may be set by the screen at any time; the buttons' adders follow it.
  SyncStepAdders();
  if (!enableKeyboardInput) return;
  // The step keys are ignored while a field has keyboard focus, so typing "-" changes no size.
  if (CustomInput::GetKeyboardKeyDown(engine::KeyCode::Equals)) AddValue();
  if (CustomInput::GetKeyboardKeyDown(engine::KeyCode::Minus)) RemoveValue();
}

}  // namespace DuduverudIzeriv
