/*
 * Fills the bottom slot's value panels and passes their edits back to the caller. The setters load
 * a value, range and callback into the inputs, and all but DimentionInput's also bring their panel
 * into the slot through the two helpers below. An edit then returns through the stored callback,
 * so each new call redirects it. CustomValuesPanel works in stages: ShowPanel empties the groups,
 * AddValues appends one per tab, and ActivateValues loads the chosen group into the
 * DimentionInputs.
 */
#include "ui/panels/BottomValuePanels.h"

#include <algorithm>

#include "core/utils/UIExtensions.h"
#include "engine/core/NumberFormat.h"
#include "ui/panels/BottomPanelManager.h"

namespace DuduverudIzeriv {

namespace {

void PutIntoBottomSlot(IPanel& panel) {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->ShowCurrentPanel(&panel);
}

void HideBottomSlotPanel() {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->HideCurrentPanel();
}

// Former listeners are dropped, so an edit no longer reaches the object shown before. The new
// callback is added after SetInput, so loading the value is not reported to it as an edit. An
// empty callback leaves the input without a listener.
void SetEditable(SizeValueInput* input, float val, const engine::Vector2& range, std::function<void(float)> change) {
  if (!input) return;
  input->SetInput(val, range);
  input->onChangeValue.Clear();
  if (change) input->onChangeValue.Add(std::move(change));
}

bool IsOn(const engine::Handle<engine::ui::Toggle>& toggle) { return toggle.Exists() && toggle->GetIsOn(); }

}  // namespace

/* WALL PANEL */

void WallPanel::SetLength(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange,
                          std::function<void(WallLengthAnchor)> corner) {
  SetEditable(length.Get(), val, inputRange, std::move(onValueChange));
  PutIntoBottomSlot(*this);
  if (engine::ui::Toggle* center = centerToggle.Get()) center->SetIsOn(true);
  // Stored after the centre toggle is set, so a change raised by that reset does not reach the new
  // callback.
  onChangeCorner = std::move(corner);
}

void WallPanel::SetWidth(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange,
                         std::function<void(WallNodeAnchor)> anchor) {
  SetEditable(width.Get(), val, inputRange, std::move(onValueChange));
  PutIntoBottomSlot(*this);
  onChangeAnchor = std::move(anchor);
}

// Centre is also the answer when no corner toggle is on or the toggles are missing.
WallLengthAnchor WallPanel::SelectedCorner() const {
  if (IsOn(leftCornerToggle)) return WallLengthAnchor::Left;
  if (IsOn(rightCornerToggle)) return WallLengthAnchor::Right;
  return WallLengthAnchor::Center;
}

// The bottom toggle is not read: Bottom is what remains when neither centre nor top is on.
WallNodeAnchor WallPanel::SelectedNodeAnchor() const {
  if (IsOn(centerAnchorToggle)) return WallNodeAnchor::Center;
  if (IsOn(topAnchorToggle)) return WallNodeAnchor::Top;
  return WallNodeAnchor::Bottom;
}

void WallPanel::SelectCorner() {
  if (onChangeCorner) onChangeCorner(SelectedCorner());
}

void WallPanel::SelectAnchor() {
  if (onChangeAnchor) onChangeAnchor(SelectedNodeAnchor());
}

void WallPanel::HidePanel() {
  // The slot hides whatever panel it currently holds, so an inactive wall panel must not ask, or
  // it would close another panel.
  if (GetSceneObject().ActiveSelf()) HideBottomSlotPanel();
}

/* SUBSTRATE PANEL */

void SubstratePanel::SetScale(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange,
                              Units units) {
  (void)units;
  // Only the scale input changes; a rotation set earlier keeps its value and callback, so the two
  // setters can be called in either order.
  SetEditable(scale.Get(), val, inputRange, std::move(onValueChange));
  PutIntoBottomSlot(*this);
}

void SubstratePanel::SetRotation(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange,
                                 Units units) {
  (void)units;
  SetEditable(rotation.Get(), val, inputRange, std::move(onValueChange));
  PutIntoBottomSlot(*this);
}

void SubstratePanel::HidePanel() {
  if (GetSceneObject().ActiveSelf()) HideBottomSlotPanel();
}

/* INPUT VALUE PANEL */

void InputValuePanel::Bind() {
  if (bound_) return;
  // Set even when no input is assigned, so the input must be in place before the first call; a
  // later Bind does nothing.
  bound_ = true;
  // The listener holds a handle instead of the bare pointer, because the field may still report
  // after this panel is gone.
  const engine::Handle<InputValuePanel> self(this);
  if (engine::ui::InputField* field = input.Get())
    field->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists()) self->OnValueChange(text);
    });
}

void InputValuePanel::SetValue(const std::string& titleText, const std::string& val,
                               std::function<void(const std::string&)> change) {
  if (engine::ui::InputField* field = input.Get()) field->SetTextWithoutNotify(val);
  onValueChange = std::move(change);
  if (engine::ui::Text* label = title.Get()) label->SetText(titleText);
  PutIntoBottomSlot(*this);
}

void InputValuePanel::OnValueChange(const std::string& text) {
  if (onValueChange) onValueChange(text);
}

void InputValuePanel::HidePanel() { HideBottomSlotPanel(); }

/* DIMENSION INPUT */

void DimentionInput::Bind() {
  if (bound_) return;
  bound_ = true;
  const engine::Handle<DimentionInput> self(this);
  if (engine::ui::InputField* field = input.Get())
    field->onEndEdit.AddListener([self](const std::string&) {
      if (self.Exists()) self->OnValueChange();
    });
}

void DimentionInput::SetValue(const std::string& titleText, float val, const engine::Vector2& range,
                              std::function<void(float)> change, bool enableInput, Units shownUnits) {
  // The value arrives in metres: 0.25 is shown as 25 in centimetres. currentVal keeps the shown
  // number, so the buttons step from 25 to 25.1.
  const float shown = shownUnits == Units::Centimeter ? val * 100.0f : val;
  if (engine::ui::InputField* field = input.Get()) field->SetTextWithoutNotify(engine::NumberFormat::ToText(shown));
  onValueChange = std::move(change);
  if (engine::ui::Text* label = title.Get()) label->SetText(titleText);
  inputRange = range;
  currentVal = shown;
  if (engine::ui::Text* symbol = units.Get()) symbol->SetText(MetricsUnits::GetUnitsSymbol(shownUnits));
  EnableInput(enableInput);
}

void DimentionInput::SetValue(const CustomValue& value) {
  SetValue(value.title, value.currentValue, value.range, value.onChangeValue, true, value.units);
}

void DimentionInput::EnableInput(bool enable) {
  if (engine::ui::InputField* field = input.Get()) field->SetInteractable(enable);
  if (engine::SceneObject* add = addButton.Get()) add->SetActive(enable);
  if (engine::SceneObject* remove = removeButton.Get()) remove->SetActive(enable);
}

void DimentionInput::OnValueChange() {
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  double parsed = 0;
  const bool number = UIExtensions::TryParseDecimal(field->GetText(), parsed);
  const float value = UIExtensions::ValidateFloatValue(*field, inputRange, 4);
  // Text that is no number leaves currentVal alone, so the next button press steps from the last
  // good number, although the callback still receives the validated value.
  if (number) currentVal = value;
  if (onValueChange) onValueChange(value);
}

// The new text must be in the field before OnValueChange, which reads it back, validates it and
// reports it. Without a field the step changes currentVal but nothing is reported.
void DimentionInput::StepBy(float delta) {
  float value = currentVal + delta;
  // A range of practically zero length means no limits. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow. With a range of 0 to 3, stepping
  // up from 2.95 gives 3.
  if (inputRange.SqrMagnitude() >= 1e-10f) value = std::clamp(value, inputRange.x, std::max(inputRange.x, inputRange.y));
  currentVal = value;
  if (engine::ui::InputField* field = input.Get()) field->SetTextWithoutNotify(engine::NumberFormat::ToText(value));
  OnValueChange();
}

void DimentionInput::AddValue() { StepBy(0.1f); }

void DimentionInput::RemoveValue() { StepBy(-0.1f); }

/* CUSTOM VALUES PANEL */

void CustomValuesPanel::ShowPanel() {
  PutIntoBottomSlot(*this);
  currentTab = 0;
  // Without this the groups of the former use would stay in front and the new ones would land on
  // later tabs.
  values.clear();
}

void CustomValuesPanel::AddValues(const std::string& titleText, const std::vector<std::string>& names, float x,
                                  float y, float z, std::function<void(float)> onUpdateX,
                                  std::function<void(float)> onUpdateY, std::function<void(float)> onUpdateZ,
                                  const engine::Vector2& range, Units shownUnits) {
  CustomValues group;
  group.title = titleText;
  const float axes[3] = {x, y, z};
  std::function<void(float)> callbacks[3] = {std::move(onUpdateX), std::move(onUpdateY), std::move(onUpdateZ)};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!callbacks[i]) {
      // The empty place keeps each axis at its own index, which ActivateValues matches to
      // valuePanels. With only a Y callback the group is empty, y, empty, and y takes its title
      // from names[1].
      group.values.emplace_back(std::nullopt);
      continue;
    }
    CustomValue value;
    value.title = i < names.size() ? names[i] : std::string();
    value.currentValue = axes[i];
    value.range = range;
    value.units = shownUnits;
    value.onChangeValue = std::move(callbacks[i]);
    group.values.emplace_back(std::move(value));
  }
  values.push_back(std::move(group));
  PutIntoBottomSlot(*this);
}

// Call it after the groups are added: with two groups and three tabs, the first two tabs show and
// the third is hidden.
void CustomValuesPanel::InitTabs() {
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (engine::SceneObject* tab = tabs[i].Get()) tab->SetActive(i < values.size());
}

void CustomValuesPanel::ActivateValues(int index) {
  // Choosing a tab without a group, such as the third of two, keeps the current tab and its
  // inputs.
  if (index < 0 || index >= static_cast<int>(values.size())) return;
  currentTab = index;
  const CustomValues& group = values[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < valuePanels.size() && i < group.values.size(); ++i) {
    DimentionInput* input = valuePanels[i].Get();
    if (!input || !group.values[i]) continue;
    input->GetSceneObject().SetActive(true);
    input->SetValue(*group.values[i]);
  }
}

}  // namespace DuduverudIzeriv
