/*
 * Makes the 2D and 3D buttons of the plan canvas show which view is current. An indicator is added
 * to the canvas and fed from two sides, clicks on the buttons and the plan's view mode event, then
 * set once from the mode in force. The canvas and both buttons must exist before the call.
 */
#include "ui/panels/PlanViewSwitchIndicator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "plan/PlanManager.h"
#include "plan/PlanViewMode.h"
#include "ui/panels/TopPanelButtonsManager.h"

namespace DuduverudIzeriv {

namespace {

// Gives null both for a missing child and for a child without a Button.
engine::ui::Button* PlanViewSwitchButton(engine::SceneObject& canvas, const char* name) {
  engine::Transform* t = canvas.GetTransform().Find(name);
  return t ? t->GetSceneObject().GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

CurrentButtonIndicator* BindPlanViewSwitchIndicator() {
  engine::SceneObject* canvas = engine::SceneObject::Find("PlanCanvas");
  if (!canvas) return nullptr;
  engine::ui::Button* twoD = PlanViewSwitchButton(*canvas, "2D");
  engine::ui::Button* threeD = PlanViewSwitchButton(*canvas, "3D");
  // Checked before the indicator is added, so a failed call leaves the canvas untouched.
  if (!twoD || !threeD) return nullptr;
  auto* indicator = canvas->AddComponent<CurrentButtonIndicator>();
  // The shown view's button in the toolbar's lit blue, the other in the buttons' own face.
  indicator->activeColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
  indicator->inActiveColor = engine::Color(0.95f, 0.95f, 0.95f, 1);
  const engine::Handle<CurrentButtonIndicator> self(indicator);
  for (engine::ui::Button* button : {twoD, threeD}) {
    if (!button->targetGraphic.Exists()) button->targetGraphic = button->GetComponent<engine::ui::Graphic>();
    indicator->buttons.emplace_back(button);
    const engine::Handle<engine::ui::Button> clicked(button);
    button->onClick.AddListener([self, clicked] {
      if (self.Exists() && clicked.Exists()) self->OnClick(clicked.Get());
    });
  }
  // The view also switches without these buttons (a project opened in 2D, the constructors' modes).
  const engine::Handle<engine::ui::Button> twoDHandle(twoD), threeDHandle(threeD);
  if (PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>(true)) {
    // Any mode other than 2D lights the 3D button. The handles guard against the plan outliving
    // the canvas.
    plan->onSwitchViewMode.Add([self, twoDHandle, threeDHandle](PlanViewMode mode) {
      engine::ui::Button* shown = mode == PlanViewMode::_2D ? twoDHandle.Get() : threeDHandle.Get();
      if (self.Exists() && shown) self->OnClick(shown);
    });
    // The event reports only later changes, so the current mode is applied by hand. Without a plan
    // manager neither button is marked until one is clicked.
    indicator->OnClick(plan->Is2dMode() ? twoD : threeD);
  }
  return indicator;
}

}  // namespace DuduverudIzeriv
