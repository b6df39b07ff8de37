/*
 * Keeps the row of mode tabs in step with the plan editor by listening to its mode switch event,
 * and dims or hides the controls on request.
 */
#include "editor/plan/ModesButtons.h"

#include "editor/plan/PlanUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

void ModesButtons::OnStart() {
  if (!planUI.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) planUI = world->FindObjectOfType<PlanUIManager>(true);
  if (PlanUIManager* ui = planUI.Get()) {
    modeSwitch_ = ui->switchModeEvent.Subscribe([this](int id) { OnModeSwitch(id); });
    // The event reports only later switches, so the current mode is applied by hand once.
    OnModeSwitch(ui->CurrentModeIndex());
  }
}

// The subscription's callback holds this object's pointer, so it is dropped here.
void ModesButtons::OnDestroy() { modeSwitch_.Reset(); }

void ModesButtons::OnModeSwitch(int id) {
  // An index without a tab leaves the tabs as they were.
  if (id < 0 || id >= static_cast<int>(buttons.size())) return;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (engine::ui::Toggle* tab = buttons[i].Get()) tab->SetIsOnWithoutNotify(static_cast<int>(i) == id);
}

void ModesButtons::SetActiveButtons(bool active) {
  active_ = active;
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = active ? 1.0f : 0.5f;
  if (engine::SceneObject* mark = indicator.Get()) mark->SetActive(active);
  if (hidePanel)
    if (engine::SceneObject* p = panel.Get()) p->SetActive(active);
}

}  // namespace DuduverudIzeriv
