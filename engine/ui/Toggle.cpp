/*
 * Keeps a toggle's state, its check mark and its group in step. Clicks and setters go through
 * Toggle::Set, which asks the group whether switching off is allowed and tells it when a toggle
 * comes on. Toggles join the group's list when enabled and leave it when disabled, so the group's
 * rules bind only enabled ones.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(*this);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  graphic = map.Remap(graphic);
  group_ = map.Remap(group_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  // The last toggle on in a group that does not allow all off stays on.
  if (!on && g && IsActiveAndEnabled() && !g->allowSwitchOff && g->AnyTogglesOn()) {
    bool another = false;
    for (Toggle* t : g->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  isOn_ = on;
  if (Graphic* shown = graphic.Get()) shown->SetEnabled(on);
  // The others go off first, so their false events arrive before this toggle's true.
  if (on && g && IsActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& h : toggles_)
    if (Toggle* t = h.Get(); t && t->isOn_) on.push_back(t);
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool saved = allowSwitchOff;
  // Set would otherwise refuse to switch off the last toggle, so the rule is lifted for the loop
  // and then restored.
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
  allowSwitchOff = saved;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // ActiveToggles returns a separate list, so listeners that register or unregister toggles do not
  // disturb this loop.
  for (Toggle* t : ActiveToggles()) {
    if (t == &toggle) continue;
    t->isOn_ = false;
    if (Graphic* shown = t->graphic.Get()) shown->SetEnabled(false);
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(&toggle)) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(toggles_, Handle<Toggle>(&toggle));
}

}  // namespace engine::ui
