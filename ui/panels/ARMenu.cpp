#include "ui/panels/ARMenu.h"

#include "engine/core/NumberFormat.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ARMenu::ShowMenu() { SetActive(menu, true); }
void ARMenu::HideMenu() { SetActive(menu, false); }
void ARMenu::SetActiveScanPlaneMessage(bool active) { SetActive(scanPlaneMessage, active); }

void ARMenu::SetActiveInstantButton(bool active) {
  SetActive(instantButton, active);
  if (active) SetActive(trackingButton, false);
}

void ARMenu::SetActiveResetButton(bool active) { SetActive(resetButton, active); }

void ARMenu::SetActiveMaterialsPanel(bool active) {
  engine::SceneObject* panel = materialsPanel.Get();
  if (panel) panel->SetActive(active && panel->GetTransform().GetChildCount() > 0);
}

void ARMenu::HideTrackingButtons() {
  SetActive(trackingButton, false);
  SetActive(instantButton, false);
}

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
  for (std::size_t i = t.GetChildCount(); i-- > 0;) engine::Object::DestroyImmediate(&t.GetChild(i)->GetSceneObject());
}

void ARMenu::SetCurrentYPosition(float value) {
  if (engine::ui::Text* text = currentYPositionText.Get()) text->SetText(engine::NumberFormat::ToText(value));
}

void ARMenu::SetPositionSliderValue(float value) {
  if (engine::ui::Slider* slider = positionSlider.Get()) slider->SetValueWithoutNotify(value);
}

}  // namespace DuduverudIzeriv
