// Along the main screen frame's bottom edge: the quick buttons, the camera panel above them, the
// joystick.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/CameraSettings.h"
#include "ui/panels/JoystickMoveController.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/QuickStatesList.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/toolkit/ButtonScaleAnimation.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"
#include "ui/toolkit/StateButton.h"
#include "views/FPSModeSwitcher.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv::screen_frame {

/* QUICK BUTTONS */

std::shared_ptr<StateButtonDescription> State(const char* text, std::function<void()> action) {
  auto state = std::make_shared<StateButtonDescription>();
  state->text = text;
  if (action) state->onSelect.AddListener(std::move(action));
  return state;
}

// Makes one button of the row. `x` runs from the column's right edge, negative to the left.
// `states` must not be empty: the first caption labels the new button, and it is read before the
// list is moved into the component.
StateButton& QuickStateButton(SceneObject& column, const char* name, float x,
                              std::vector<std::shared_ptr<StateButtonDescription>> states) {
  SceneObject& o = CreateLabelledButton(column, states.front()->text.c_str(), {x, 0}, {1, 0});
  o.SetName(name);
  Place(o, {1, 0}, {1, 0}, {x, 0}, {150, 36});
  auto* button = o.AddComponent<StateButton>();
  button->targetText = o.GetComponentInChildren<ui::Text>(true);
  button->states = std::move(states);
  button->SetVisiualState(0);
  AttachStatesList(*button);
  // A press gives the button a short punch of its scale, seen while its caption takes the next state.
  auto* punch = o.AddComponent<ButtonScaleAnimation>();
  // Goes through a handle, as a click may still arrive after the animation component is gone.
  button->onClick.AddListener([punchHandle = engine::Handle<ButtonScaleAnimation>(punch)] {
    if (ButtonScaleAnimation* p = punchHandle.Get()) p->Animate();
  });
  return *button;
}

// Builds the row and its five state buttons, and calls SetMainPlanButtons last, when the panel's
// button pointers are assigned. The actions look their managers up at the moment of the press, so
// the row can be built before those managers exist, and a missing one is passed over.
void BuildQuickButtons(SceneObject& canvasObject) {
  SceneObject& column = ui::CreateUIObject("QuickButtonsPanel", &canvasObject.GetTransform());
  // A row along the bottom edge at the right, under the camera panel.
  Place(column, {1, 0}, {1, 0}, {-10, 16}, {466, 36});
  auto* quick = column.AddComponent<QuickButtonsPanel>();
  // Buttons are 150 wide with gaps of 8, so places step by 158: 0, -158 and -316 fill the column's
  // 466 (3 * 150 + 2 * 8), and the full-screen button at -474 stands outside its left edge.
  quick->m_gridButton = &QuickStateButton(
      column, "GridButton", -316,
      {State("Сетка: видна", [] {
         if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(true);
       }),
       State("Сетка: скрыта", [] {
         if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(false);
       })});
  const engine::Handle<QuickButtonsPanel> self(quick);
  // Makes the action of one wall state: the plan gets the cutting height, then the panel is told
  // whether the walls count as hidden. Of the three states only «Стены: скрыты» passes true.
  auto cull = [self](float height, bool hidden) {
    return [self, height, hidden] {
      if (PlanManager* plan = PlanManager::Inst.Get()) plan->SetCullCameraHeight(height);
      if (self.Exists()) self->OnWallsHidden(hidden);
    };
  };
  // Read once while building, so a later change of cullCameraHeightHidden does not reach the
  // button. Without a plan manager the cut is 0.3.
  const float cut = PlanManager::Inst.Exists() ? PlanManager::Inst->cullCameraHeightHidden : 0.3f;
  quick->m_wallsButton = &QuickStateButton(column, "WallsButton", -158,
                                           {State("Стены: срез", cull(cut, false)),
                                            State("Стены: скрыты", cull(0.0f, true)),
                                            State("Стены: целиком", cull(1.0f, false))});
  quick->m_groundButton = &QuickStateButton(
      column, "GroundButton", 0,
      {State("Земля: видна", [] {
         if (PlanManager* plan = PlanManager::Inst.Get()) plan->SetActiveGround(true);
       }),
       State("Земля: скрыта", [] {
         if (PlanManager* plan = PlanManager::Inst.Get()) plan->SetActiveGround(false);
       })});
  auto fullscreen = [](bool on) {
    return [on] { QuickButtonsPanel::SwitchFullscreen(on); };
  };
  // The first-person walk; the button follows the mode however it is entered or left.
  quick->m_cameraButton = &QuickStateButton(column, "FirstPersonButton", 0,
                                            {State("От первого лица", [] {
                                               // Unlike the grid's and ground's captions, which
                                               // name the present state, this one names what the
                                               // next press does. «От первого лица» is the state
                                               // outside the walk, so its action turns the mode
                                               // off; a press steps on to «Выйти из прогулки»,
                                               // whose action turns it on. Swapping the actions to
                                               // match the captions would reverse the button.
                                               if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) fps->DisableFPSMode();
                                             }),
                                             State("Выйти из прогулки", [] {
                                               if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) fps->EnableFPSMode();
                                             })});
  // Shown by the reduced edition's set (the camera menu offers full screen otherwise).
  quick->m_fullscreenButton = &QuickStateButton(column, "FullscreenQuickButton", -474,
                                                {State("Окно", fullscreen(false)), State("Полный экран", fullscreen(true))});
  // Each state button steps on its own click (a right click lists its states).
  quick->SetMainPlanButtons();
}

/* JOYSTICK */

void BuildJoystick(SceneObject& canvasObject) {
  SceneObject& pad = ui::CreateUIObject("JoystickMoveController", &canvasObject.GetTransform());
  // Centred on (440, 130) from the canvas's bottom left corner, the pad covers 365 to 515 across
  // and 55 to 205 up.
  Place(pad, {0, 0}, {0.5f, 0.5f}, {440, 130}, {150, 150});
  pad.AddComponent<ui::Image>()->SetColor(engine::Color(0.2f, 0.22f, 0.26f, 0.35f));
  SceneObject& knob = ui::CreateUIObject("Handle", &pad.GetTransform());
  Place(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
  auto* knobImage = knob.AddComponent<ui::Image>();
  knobImage->SetColor(engine::Color(1, 1, 1, 0.85f));
  // The knob lets the pointer through to the pad, which carries the controller.
  knobImage->SetRaycastTarget(false);
  auto* joystick = pad.AddComponent<JoystickMoveController>();
  joystick->handleImage = ui::RectTransform::Of(knob);
  joystick->imageExtens = 60;
  // The pad stands on the screen while the user walks in the first-person view.
  if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) {
    const engine::Handle<SceneObject> padHandle(&pad);
    fps->onFPSMode.Add([padHandle](bool on) {
      if (padHandle.Exists()) padHandle->SetActive(on);
    });
  }
  // The pad starts hidden and waits for onFPSMode to show it; if there was no mode switcher to
  // subscribe to above, nothing here shows it later.
  pad.SetActive(false);
}

}  // namespace DuduverudIzeriv::screen_frame
