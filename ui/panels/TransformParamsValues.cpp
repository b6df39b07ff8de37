/*
 * Lays out up to three inputs for a size or a vector and reports edits back. SetSize picks the
 * layout from the size type, SetCallbacks or SetCallback attaches the listeners, and Refresh then
 * updates the shown values. Axis numbers 0, 1 and 2 stand for x, y and z, also as bit positions in
 * masks, and an axis without an input is skipped. Two vectors are remembered: currentValue detects
 * a change between calls, while pushedValue_, last written to the fields, avoids needless writes.
 */
#include "ui/panels/TransformParamsValues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

namespace {

// Keeps the first occurrence of each value in variant order and drops zeros: widths 0.6, 0.8, 0.6,
// 0 give {0.6, 0.8}. Equality is exact, so nearly equal floats stay separate.
std::vector<float> Distinct(const std::vector<BaseSize>& variants, float BaseSize::*field) {
  std::vector<float> out;
  for (const BaseSize& v : variants) {
    const float value = v.*field;
    if (value != 0.0f && std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
  }
  return out;
}

float Of(const BaseSize& size, int axis) { return axis == 0 ? size.width : axis == 1 ? size.height : size.length; }

int ConstraintBits(const Size& size) { return static_cast<int>(size.constraints); }

}  // namespace

SizeValueInput* TransformParamsValues::Axis(int axis) const {
  return axis == 0 ? xInput.Get() : axis == 1 ? yInput.Get() : zInput.Get();
}

// Rounds to roundTo decimals: with 4, 0.123456 is scaled to 1234.56, rounded to 1235 and returned
// as 0.1235.
float TransformParamsValues::Rounded(float value) const {
  const double scale = std::pow(10.0, roundTo);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

void TransformParamsValues::ShowAxes(const BaseSize& size, bool editable, const int* constraints, const Units* units) {
  for (int axis = 0; axis < 3; ++axis) {
    SizeValueInput* input = Axis(axis);
    if (!input) continue;
    const float value = Rounded(Of(size, axis));
    if (editable) {
      if (units) input->SetUnits(*units);
      input->SetInput(value);
      // A set bit locks its axis: 5 is binary 101 and turns x and z into fixed text while y stays
      // editable.
      if (constraints && (*constraints & (1 << axis))) input->ConvertToFixedSize();
    } else if (units) {
      input->SetFixedSize(value, *units);
    } else {
      input->SetFixedSize(value);
    }
  }
}

void TransformParamsValues::FillVariants(const Size& size, const Units* units) {
  sizeVariants = size.variants;
  const int bits = ConstraintBits(size);
  if (!units && size.typeId == SizeType::CustomSize)
    ShowAxes(size, true, &bits, nullptr);
  else
    ShowAxes(size, false, nullptr, units);
  engine::ui::Dropdown* list = paramsVariants.Get();
  if (!list) return;
  if (sizeVariants.empty()) {
    list->GetSceneObject().SetActive(false);
    return;
  }
  // Leftover options would shift the positions that index sizeVariants, so the list is emptied
  // before it is filled. The listener is replaced below for a similar reason: stacked ones would
  // report one choice several times.
  list->ClearOptions();
  if (engine::Transform* parent = list->GetTransform().GetParent())
    if (auto* rect = engine::ui::RectTransform::Of(parent->GetSceneObject())) rect->SetAnchoredPosition({0, 0});
  std::vector<std::string> options;
  options.reserve(sizeVariants.size());
  for (std::size_t i = 0; i < sizeVariants.size(); ++i)
    options.push_back(units ? "x" + std::to_string(i + 1) : sizeVariants[i].GetMMString());
  list->AddOptions(options);
  list->onValueChanged.RemoveAllListeners();
  list->onValueChanged.AddListener({this, &TransformParamsValues::OnSelectFromVariantsSize});
}

void TransformParamsValues::ShowLists(const Size& size, const Units* units, bool withInput) {
  sizesX = Distinct(size.variants, &BaseSize::width);
  sizesY = Distinct(size.variants, &BaseSize::height);
  sizesZ = Distinct(size.variants, &BaseSize::length);
  const std::vector<float>* lists[3] = {&sizesX, &sizesY, &sizesZ};
  for (int axis = 0; axis < 3; ++axis) {
    SizeValueInput* input = Axis(axis);
    if (!input) continue;
    const std::vector<float>& list = *lists[axis];
    const float current = Of(size, axis);
    if (withInput) {
      if (units)
        input->SetDropdownWithInput(list, current, *units);
      else
        input->SetDropdownWithInput(list, current);
    } else if (!list.empty()) {
      if (units)
        input->SetDropdown(list, current, *units);
      else
        input->SetDropdown(list, current);
    } else if (units) {
      input->SetFixedSize(current, *units);
    } else {
      input->SetFixedSize(current);
    }
  }
}

void TransformParamsValues::SetSizeImpl(const Size& size, const Units* units) {
  if (units) currentUnits = *units;
  sizeType = size.typeId;
  // This pass fills the list with size labels and also lays out the axes, so the switch must
  // follow to put the final layout on top. For FixedVariants with units the switch fills the list
  // again and the labels end as x1, x2; the other types keep the size labels.
  if (engine::ui::Dropdown* list = paramsVariants.Get()) {
    if (size.typeId == SizeType::FixedVariants && size.variants.empty()) {
      list->GetSceneObject().SetActive(false);
    } else {
      list->GetSceneObject().SetActive(true);
      FillVariants(size, nullptr);
    }
  }
  switch (size.typeId) {
    case SizeType::FixedSize:
      ShowAxes(size, false, nullptr, units);
      break;
    case SizeType::CustomSize: {
      const int bits = ConstraintBits(size);
      ShowAxes(size, true, &bits, units);
      break;
    }
    case SizeType::FixedVariants:
      FillVariants(size, units);
      break;
    case SizeType::CustomVariants:
      ShowLists(size, units, false);
      break;
    case SizeType::CustomVariantsWithInput:
      ShowLists(size, units, true);
      break;
  }
}

void TransformParamsValues::SetSize(const Size& size, Units units) { SetSizeImpl(size, &units); }

void TransformParamsValues::SetSize(const Size& size) { SetSizeImpl(size, nullptr); }

void TransformParamsValues::OnSelectFromVariantsSize(int index) {
  engine::ui::Dropdown* list = paramsVariants.Get();
  const int at = list ? list->GetValue() : index;
  if (at < 0 || at >= static_cast<int>(sizeVariants.size())) return;
  // Taken by value because the callback may call SetSize, which replaces sizeVariants and would
  // leave a reference dangling.
  const BaseSize variant = sizeVariants[static_cast<std::size_t>(at)];
  if (onChangeSizeVariant) onChangeSizeVariant(variant);
  ShowAxes(variant, sizeType == SizeType::CustomSize, nullptr, &currentUnits);
}

void TransformParamsValues::SetCallbacks(std::function<void(float)> x, std::function<void(float)> y,
                                         std::function<void(float)> z, std::function<void(const BaseSize&)> sizeCallback) {
  std::function<void(float)> callbacks[3] = {std::move(x), std::move(y), std::move(z)};
  for (int axis = 0; axis < 3; ++axis) {
    SizeValueInput* input = Axis(axis);
    if (!input) continue;
    input->onChangeValue.Clear();
    // Noted before the move, which leaves the source function in an unspecified state. Refresh
    // reads it to choose between an input and fixed text.
    hasCallback_[axis] = static_cast<bool>(callbacks[axis]);
    if (callbacks[axis]) input->onChangeValue.Add(std::move(callbacks[axis]));
  }
  onChangeSizeVariant = std::move(sizeCallback);
}

// Replaces the per-axis listeners with one that reports the whole vector after an edit to any
// axis. The axes count as having a callback even if the function is empty; OnChangeAnyInput then
// returns early.
void TransformParamsValues::SetCallback(std::function<void(const engine::Vector3&)> callback) {
  onChangeVector = std::move(callback);
  for (int axis = 0; axis < 3; ++axis) {
    SizeValueInput* input = Axis(axis);
    if (!input) continue;
    input->onChangeValue.Clear();
    hasCallback_[axis] = true;
    const engine::Handle<TransformParamsValues> self(this);
    input->onChangeValue.Add([self](float) {
      if (self.Exists()) self->OnChangeAnyInput();
    });
  }
}

void TransformParamsValues::OnChangeAnyInput() {
  if (!onChangeVector) return;
  // A missing input counts as 0, so without zInput the values 1.2 and 0.8 are reported as {1.2,
  // 0.8, 0}.
  const float x = xInput.Exists() ? xInput->GetCurrentVal() : 0.0f;
  const float y = yInput.Exists() ? yInput->GetCurrentVal() : 0.0f;
  const float z = zInput.Exists() ? zInput->GetCurrentVal() : 0.0f;
  onChangeVector({x, y, z});
}

void TransformParamsValues::SetVector(float x, float y, float z, Units units) {
  GetSceneObject().SetActive(true);
  const float values[3] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis)
    if (SizeValueInput* input = Axis(axis)) input->SetInput(values[axis], units);
  // Both remembered vectors take the new value, so a following Refresh with the same numbers
  // writes nothing and returns false.
  currentValue = {x, y, z};
  pushed_ = true;
  pushedValue_ = currentValue;
}

void TransformParamsValues::SetVector(float x, float y, float z) {
  GetSceneObject().SetActive(true);
  const float values[3] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis)
    if (SizeValueInput* input = Axis(axis)) input->SetInput(values[axis]);
  currentValue = {x, y, z};
  pushed_ = true;
  pushedValue_ = currentValue;
}

// A hidden group skips the writes but still compares, which lets TransformPanel notice a change
// and bring the tab forward. pushedValue_ stays behind meanwhile, so a refresh after activation
// writes what changed.
bool TransformParamsValues::Refresh(float x, float y, float z, const Units* units) {
  const engine::Vector3 value{x, y, z};
  // Values already shown are not pushed again: a frame with nothing changed sets no text.
  if (GetSceneObject().ActiveSelf() && !(pushed_ && (value - pushedValue_).SqrMagnitude() < 1e-10f)) {
    const float values[3] = {x, y, z};
    for (int axis = 0; axis < 3; ++axis) {
      SizeValueInput* input = Axis(axis);
      if (!input) continue;
      // A field shown as a fixed size gets its value there: its hidden input would keep it unseen.
      if (hasCallback_[axis] && !input->ShowsFixedSize()) {
        if (units)
          input->SetInputValue(values[axis], *units);
        else
          input->SetInputValue(values[axis]);
      } else if (units) {
        input->SetFixedSize(Rounded(values[axis]), *units);
      } else {
        input->SetFixedSize(Rounded(values[axis]));
      }
    }
    pushed_ = true;
    pushedValue_ = value;
  }
  // The limit applies to the squared length, so it means a distance of 0.00001: a shift of 0.001
  // gives 1e-6 and counts, 0.000005 gives 2.5e-11 and does not. currentValue moves on every call,
  // so steps below the limit do not add up here.
  const bool changed = (value - currentValue).SqrMagnitude() >= 1e-10f;
  currentValue = value;
  return changed;
}

bool TransformParamsValues::SetVectorIfActive(float x, float y, float z, Units units) { return Refresh(x, y, z, &units); }

bool TransformParamsValues::SetVectorIfActive(float x, float y, float z) { return Refresh(x, y, z, nullptr); }

void TransformParamsValues::SetUnits(Units units) {
  for (int axis = 0; axis < 3; ++axis)
    if (SizeValueInput* input = Axis(axis)) input->SetUnits(units);
}

// Here a set bit means visible, unlike the size constraints, where it means locked: 3 shows x and
// y and hides z.
void TransformParamsValues::SetContraintsFlags(int flags) {
  for (int axis = 0; axis < 3; ++axis)
    if (SizeValueInput* input = Axis(axis)) input->GetSceneObject().SetActive((flags & (1 << axis)) != 0);
}

void TransformParamsValues::SetActiveTopDivider(bool active) {
  if (engine::SceneObject* d = topDivider.Get()) d->SetActive(active);
}

void TransformParamsValues::SetActiveBottomDivider(bool active) {
  if (engine::SceneObject* d = bottomDivider.Get()) d->SetActive(active);
}

bool TransformParamsValues::IsFocused() const {
  for (int axis = 0; axis < 3; ++axis)
    if (const SizeValueInput* input = Axis(axis); input && input->IsFocused()) return true;
  return false;
}

// Opens the axes for editing without locks; sizeType, currentUnits and the remembered vectors stay
// as they were.
void TransformParamsValues::SetCustom(const BaseSize& size) { ShowAxes(size, true, nullptr, nullptr); }

void TransformParamsValues::SetCustom(const BaseSize& size, Units units) {
  for (int axis = 0; axis < 3; ++axis)
    if (SizeValueInput* input = Axis(axis))
      input->SetInput(Rounded(Of(size, axis)), units);
}

}  // namespace DuduverudIzeriv
