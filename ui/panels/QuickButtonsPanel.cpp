/*
 * Keeps the quick buttons beside the scene in step with the managers that own each switch, and
 * shows or hides them in sets for the kind of plan. OnStart subscribes to the managers it finds,
 * and each event ends in a handler that only changes a button's shown state or visibility. The
 * walls button takes two inputs, hidden walls and the camera cut, remembered in two flags so that
 * one event can respect the other. State numbers depend on how many states a button has, and
 * SetupQualityAndWallsButtons may reduce that number. Absent buttons and managers are skipped.
 */
#include "ui/panels/QuickButtonsPanel.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/StateButton.h"
#include "views/FPSModeSwitcher.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv {

// Takes the handle of a component and switches the whole scene object that carries it, while Show
// takes the scene object itself.
template <class T>
void QuickButtonsPanel::ShowButton(const engine::Handle<T>& b, bool active) {
  if (b.Exists()) b->GetSceneObject().SetActive(active);
}

void QuickButtonsPanel::OnStart() {
  // The callbacks hold a handle, not a bare pointer, so an event that arrives after the panel is
  // gone does nothing.
  const engine::Handle<QuickButtonsPanel> self(this);
  if (FPSModeSwitcher* fps = FPSModeSwitcher::inst())
    fps_ = fps->onFPSMode.Subscribe([self](bool on) {
      if (self.Exists()) self->OnFirstPerson(on);
    });
  if (GridManager* grid = GridManager::inst()) {
    grid_ = grid->onGridActive.Subscribe([self](bool on) {
      if (self.Exists()) self->OnGridActive(on);
    });
    // The event reports only later changes, so the present grid state is read once here.
    OnGridActive(grid->IsActive());
  }
  if (PlanManager* plan = PlanManager::Inst.Get()) {
    cullHeight_ = plan->onUpdateCameraHeight.Subscribe([self](float h) {
      if (self.Exists()) self->OnCullCameraHeight(h);
    });
    substrate_ = plan->onActiveSubstrate.Subscribe([self](bool on) {
      if (self.Exists()) self->OnSubstrateActive(on);
    });
    viewMode_ = plan->onSwitchViewMode.Subscribe([self](PlanViewMode mode) {
      if (self.Exists()) self->OnViewMode(mode);
    });
    ground_ = plan->onActiveGround.Subscribe([self](bool on) {
      if (self.Exists()) self->OnGroundActive(on);
    });
  }
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) {
    qualityInited_ = quality->onQualityInited.Subscribe([self] {
      // The settings are looked up again when the event fires, as the pointer found at start is
      // not kept in the callback.
      GraphicQualitySettings* q = GraphicQualitySettings::Instance();
      if (self.Exists() && q) self->SetupQualityAndWallsButtons(GraphicQualityManager::IsLiteVersion(), q->QualityLevel());
    });
    qualityUpdated_ = quality->onQualityUpdated.Subscribe([self] {
      GraphicQualitySettings* q = GraphicQualitySettings::Instance();
      if (self.Exists() && q) self->OnQualityChanged(q->QualityLevel());
    });
    fullScreen_ = quality->onUpdateFullScreen.Subscribe([self](bool on) {
      if (self.Exists()) self->OnFullScreen(on);
    });
  }
  // The state is set although the button is hidden next, so it is already right if
  // SetActiveLiteVersionButtons shows it.
  OnFullScreen(engine::ScreenModes::IsFullScreen());
  ShowButton(m_fullscreenButton, false);
  Show(m_vrModeButton, false);
}

void QuickButtonsPanel::SetActive(bool active) {
  _active = active;
  GetSceneObject().SetActive(active);
}

// Leaves `_active` as it is: hiding with false is temporary, and true brings the column back only
// if SetActive last allowed it.
void QuickButtonsPanel::ShowIfActive(bool show) { GetSceneObject().SetActive(show && _active); }

// The orthographic button is left out on purpose of this set, since OnViewMode shows it in 3D and
// hides it otherwise.
void QuickButtonsPanel::SetMainPlanButtons() {
  ShowButton(m_gridButton, true);
  ShowButton(m_substrateButton, true);
  ShowButton(m_wallsButton, true);
  Show(m_wireframeButton, true);
  Show(m_sizeButton, true);
  ShowButton(m_groundButton, false);
  ShowButton(m_cameraButton, true);
  Show(m_onlineButton, _onlineButtonActive);
}

void QuickButtonsPanel::SetBakedPlanButtons() {
  ShowButton(m_gridButton, true);
  ShowButton(m_groundButton, true);
  ShowButton(m_cameraButton, false);  // the ground's switch stands in its place
  ShowButton(m_substrateButton, false);
  ShowButton(m_wallsButton, false);
  Show(m_onlineButton, false);
  Show(m_wireframeButton, false);
  Show(m_sizeButton, false);
}

void QuickButtonsPanel::SetActiveLiteVersionButtons() {
  ShowButton(m_fullscreenButton, true);
  ShowButton(m_gridButton, true);
  ShowButton(m_wallsButton, true);
  ShowButton(m_qualityLevelButton, true);
  ShowButton(m_cameraButton, false);
  ShowButton(m_groundButton, false);
  ShowButton(m_orthoButton, false);
  // Hiding alone would not last: OnViewMode shows the button again in 3D unless it is disabled.
  if (m_orthoButton.Exists()) m_orthoButton->SetEnabled(false);
  Show(m_onlineButton, false);
  Show(m_wireframeButton, true);
  Show(m_sizeButton, true);
  if (verticalLayoutGroup.Exists()) verticalLayoutGroup->padding.bottom = 300;
}

void QuickButtonsPanel::SetActiveOnlineButton(bool /*active*/) {
  _onlineButtonActive = false;
  Show(m_onlineButton, false);
}

void QuickButtonsPanel::SwitchFullscreen(std::optional<bool> on) {
  GraphicQualitySettings* quality = GraphicQualitySettings::Instance();
  // An empty `on` asks for the opposite of the present mode; the button itself changes later,
  // through OnFullScreen.
  if (quality) quality->SwitchFullscreen(on.value_or(!quality->IsFullscreen()));
}

void QuickButtonsPanel::SetActiveVrModeButton() { Show(m_vrModeButton, false); }

bool QuickButtonsPanel::ThreeWallStates() const { return m_wallsButton.Exists() && m_wallsButton->states.size() >= 3; }

void QuickButtonsPanel::ShowWallsFull() {
  // Full height is the last state of either set: 2 of three states, 1 once the cut state is gone.
  if (m_wallsButton.Exists()) m_wallsButton->SetVisiualState(ThreeWallStates() ? 2 : 1);
}

void QuickButtonsPanel::OnWallsHidden(bool hidden) {
  _wallsHided = hidden;
  if (hidden) {
    if (m_wallsButton.Exists()) m_wallsButton->SetVisiualState(ThreeWallStates() ? 1 : 0);
  } else if (!_wallsCuted) {
    ShowWallsFull();
  }
}

void QuickButtonsPanel::OnCullCameraHeight(float height) {
  // Only exactly 1.0 is no cut.
  if (height == 1.0f) {
    _wallsCuted = false;
    // With the walls still hidden the button keeps its state; OnWallsHidden(false) then shows full
    // height, as the cut flag is already cleared.
    if (!_wallsHided) ShowWallsFull();
  } else {
    _wallsCuted = true;
    if (m_wallsButton.Exists()) m_wallsButton->SetVisiualState(0);
  }
}

void QuickButtonsPanel::OnFirstPerson(bool on) {
  if (m_cameraButton.Exists()) m_cameraButton->SetVisiualState(on ? 1 : 0);
}

void QuickButtonsPanel::OnGridActive(bool shown) {
  // State 0 means shown here and for the ground, the reverse of the substrate, camera and full
  // screen buttons.
  if (m_gridButton.Exists()) m_gridButton->SetVisiualState(shown ? 0 : 1);
}

void QuickButtonsPanel::OnSubstrateActive(bool shown) {
  if (m_substrateButton.Exists()) m_substrateButton->SetVisiualState(shown ? 1 : 0);
}

void QuickButtonsPanel::OnViewMode(PlanViewMode mode) {
  if (m_orthoButton.Exists() && m_orthoButton->IsEnabled())
    m_orthoButton->GetSceneObject().SetActive(mode == PlanViewMode::_3D);
  // The view's switch shows or hides the grid without its event: the grid button tells what is
  // drawn now.
  if (GridManager* grid = GridManager::inst()) OnGridActive(grid->IsActive());
}

void QuickButtonsPanel::OnGroundActive(bool on) {
  if (m_groundButton.Exists()) m_groundButton->SetVisiualState(on ? 0 : 1);
}

void QuickButtonsPanel::OnFullScreen(bool fullScreen) {
  if (m_fullscreenButton.Exists()) m_fullscreenButton->SetVisiualState(fullScreen ? 1 : 0);
}

void QuickButtonsPanel::OnQualityChanged(int level) {
  if (!m_qualityLevelButton.Exists() || m_qualityLevelButton->states.empty()) return;
  const int last = static_cast<int>(m_qualityLevelButton->states.size()) - 1;
  // The level can exceed the states left: level 2 on a button reduced to two states gives last = 1
  // and shows state 1.
  m_qualityLevelButton->SetVisiualState(std::clamp(level, 0, last));
}

void QuickButtonsPanel::SetupQualityAndWallsButtons(bool liteVersion, int quality) {
  if (m_qualityLevelButton.Exists()) {
    // Must come before OnQualityChanged, which clamps to the number of states. With three states,
    // the old state 2 becomes state 1, and a second call removes nothing.
    if (liteVersion && m_qualityLevelButton->states.size() > 2) m_qualityLevelButton->RemoveState(1);
    OnQualityChanged(quality);
  }
  if (m_wallsButton.Exists() && liteVersion && ThreeWallStates()) {
    // With three states, this also turns ThreeWallStates false, so from here on the handlers use 0
    // for hidden and 1 for full height.
    m_wallsButton->RemoveState(0);
    m_wallsButton->SetVisiualState(0);
  }
}

}  // namespace DuduverudIzeriv
