/*
 * Switches the AR screen's objects on and off and passes its buttons' and height slider's input to
 * callbacks given from outside. Objects are reached through handles tested at each use, so an
 * absent one drops out of a call. ShowMenu and HideMenu undo each other over the other menus, the
 * toolbar and the gizmo. Height runs two ways: a value set by the program moves the slider and
 * writes the text, while a change from the slider writes the text and then goes out as an event.
 * The materials panel is refilled from scratch for each preset list.
 */
#include "ui/panels/ARMenu.h"

#include <cmath>
#include <cstdio>

#include "engine/core/NumberFormat.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/LabelledButton.h"
#include "views/GizmoManager.h"

namespace DuduverudIzeriv {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ARMenu::ShowMenu() {
  for (const auto& other : menus) SetActive(other, false);
  SetActive(menu, true);
  SetActive(arButton, false);
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveCameraPanel(false);
  if (GizmoManager* gizmo = GizmoManager::Instance()) gizmo->SetActiveSceneGizmo(false);
  // The height slider and its text start hidden; SetHPositionSlider shows them once there is a
  // height to display.
  if (hPositionSlider.Exists()) hPositionSlider->GetSceneObject().SetActive(false);
  if (hPosition.Exists()) hPosition->GetSceneObject().SetActive(false);
}

void ARMenu::HideMenu() {
  for (const auto& other : menus) SetActive(other, true);
  SetActive(menu, false);
  SetActive(arButton, true);
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveCameraPanel(true);
  if (GizmoManager* gizmo = GizmoManager::Instance()) gizmo->SetActiveSceneGizmo(true);
}

void ARMenu::SetActiveScanPlaneMessage(bool active) {
  engine::SceneObject* message = scanPlaneMessage.Get();
  if (!message) return;
  message->SetActive(active);
  auto* group = message->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = message->AddComponent<engine::ui::CanvasGroup>();
  // The blink loops without end, so the old one is stopped before the opacity is reset. Otherwise
  // a second call with true would run two fades on one group, and a message hidden in mid-fade
  // would come back half transparent.
  engine::tween::KillTweensOf(*group);
  group->alpha = 1;
  if (active) engine::tween::Fade(*group, 0.5f, 1.0f)->SetLoops(-1);
}

// The tracking and instant buttons take turns: showing either one hides the other. Hiding the
// instant button through SetActiveInstantButton(false) leaves the tracking button as it was.
void ARMenu::SetActiveTrackingButton() {
  SetActive(trackingButton, true);
  SetActive(instantButton, false);
}

void ARMenu::EnableInstantButton(bool enable) {
  if (instantButton.Exists())
    if (auto* button = instantButton->GetComponent<engine::ui::Button>()) button->SetInteractable(enable);
}

// Listeners add up, so each call with a non-empty action adds one more to the same click. An empty
// action is ignored.
void ARMenu::SetOnInstantiateButtonListener(std::function<void()> action) {
  if (instantButton.Exists() && action)
    if (auto* button = instantButton->GetComponent<engine::ui::Button>()) button->onClick.AddListener(std::move(action));
}

void ARMenu::SetOnTrackingButtonListener(std::function<void()> action) {
  if (trackingButton.Exists() && action)
    if (auto* button = trackingButton->GetComponent<engine::ui::Button>()) button->onClick.AddListener(std::move(action));
}

std::string ARMenu::HeightText(float value) {
  // At most two decimals, the midpoint away from zero, no trailing zeros, a decimal comma.
  const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
  // The longest finite float has 39 digits before the point; with sign, point, two decimals and
  // the terminator that is 44 characters.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  // Zeros are stripped only behind a point, so "100.00" shrinks to "100." and then "100", never to
  // "1". "1.50" becomes "1.5" and then "1,5".
  if (const auto dot = text.find('.'); dot != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (const auto d = text.find('.'); d != std::string::npos) text[d] = ',';
  }
  // A tiny negative height such as -0.001 rounds to negative zero, prints as "-0.00" and is cut to
  // "-0" above.
  if (text == "-0") text = "0";
  return "h=" + text + " m";
}

void ARMenu::SetHPositionText(float value) {
  if (hPosition.Exists()) hPosition->SetText(HeightText(value));
}

void ARMenu::SetHPositionSlider(float value) {
  if (!hPositionSlider.Exists()) return;
  hPositionSlider->SetValueWithoutNotify(value);
  hPositionSlider->GetSceneObject().SetActive(true);
  if (hPosition.Exists()) hPosition->GetSceneObject().SetActive(true);
  // The slider was set without notifying, so the text is written here instead of through
  // OnSliderUpdateValue.
  SetHPositionText(value);
}

void ARMenu::OnSliderUpdateValue(float value) {
  SetHPositionText(value);
  onUpdateHSlider.Invoke(value);
}

void ARMenu::ShowMaterialsPanel(const std::vector<Presets::UpholsteryPreset>& presets, OnSelectMaterial onSelectMaterial,
                                FurnitureController* controller) {
  (void)controller;
  engine::SceneObject* panel = materialsPanel.Get();
  if (!panel) return;
  // Old items go first, even for an empty list, so that SetActiveMaterialsPanel cannot reopen the
  // panel with outdated presets.
  ClearMaterialsPanel();
  if (presets.empty()) {
    panel->SetActive(false);
    return;
  }
  float y = -8;
  for (const Presets::UpholsteryPreset& preset : presets) {
    engine::SceneObject& item = CreateLabelledButton(*panel, preset.presetName.c_str(), {8, y}, {0, 1});
    y -= 42;
    // The click comes after this call has returned, so the handler keeps its own copy of the
    // preset instead of a reference into the caller's list.
    const Presets::UpholsteryPreset copy = preset;
    item.AddComponent<engine::ui::Button>()->onClick.AddListener([onSelectMaterial, copy] {
      if (onSelectMaterial) onSelectMaterial(copy);
    });
  }
  panel->SetActive(true);
}

void ARMenu::SetActiveInstantButton(bool active) {
  SetActive(instantButton, active);
  if (active) SetActive(trackingButton, false);
}

void ARMenu::SetActiveResetButton(bool active) { SetActive(resetButton, active); }

// A panel without items stays hidden even when `active` is true.
void ARMenu::SetActiveMaterialsPanel(bool active) {
  engine::SceneObject* panel = materialsPanel.Get();
  if (panel) panel->SetActive(active && panel->GetTransform().GetChildCount() > 0);
}

void ARMenu::HideTrackingButtons() {
  SetActive(trackingButton, false);
  SetActive(instantButton, false);
}

// The first non-empty action is kept and later ones are ignored, unlike the two listener setters
// above.
void ARMenu::SetResetButtonCallback(std::function<void()> action) {
  if (!resetAction_) resetAction_ = std::move(action);
}

void ARMenu::OnResetButton() {
  if (resetAction_) resetAction_();
}

void ARMenu::ClearMaterialsPanel() {
  engine::SceneObject* panel = materialsPanel.Get();
  if (!panel) return;
  engine::Transform& t = panel->GetTransform();
  // Counting down keeps the remaining indexes valid as children vanish. Destruction is immediate
  // so that the child count is right for a refill or a visibility check directly afterwards.
  for (std::size_t i = t.GetChildCount(); i-- > 0;) engine::Object::DestroyImmediate(&t.GetChild(i)->GetSceneObject());
}

void ARMenu::SetCurrentYPosition(float value) {
  if (engine::ui::Text* text = currentYPositionText.Get()) text->SetText(engine::NumberFormat::ToText(value));
}

void ARMenu::SetPositionSliderValue(float value) {
  if (engine::ui::Slider* slider = positionSlider.Get()) slider->SetValueWithoutNotify(value);
}

}  // namespace DuduverudIzeriv
