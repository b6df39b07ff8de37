#pragma once
// QuickButtonsPanel: the column of quick toggle buttons beside the scene (full screen, first-person
// camera, grid, substrate, ground, orthographic view, walls, quality, note titles, online, wireframe,
// sizes, settings, VR). The buttons' clicks are bound to the managers that own each switch; the
// panel only keeps each button's shown state in step with those managers' events, and offers the
// button sets of the main plan, a baked plan and the reduced edition.
//
// The walls button: with the full edition 0 = cut at the camera height, 1 = hidden, 2 = full
// height; the reduced edition drops the cut state (0 = hidden, 1 = full height).

#include <optional>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "plan/PlanViewMode.h"

namespace engine::ui {
class VerticalLayoutGroup;
}

namespace DuduverudIzeriv {

class StateButton;

class QuickButtonsPanel : public Singleton<QuickButtonsPanel> {
 public:
  // Each may be absent.
  engine::Handle<StateButton> m_fullscreenButton, m_cameraButton, m_gridButton, m_substrateButton, m_groundButton,
      m_orthoButton, m_wallsButton, m_qualityLevelButton, m_titlesNotesButton;
  engine::Handle<engine::SceneObject> m_onlineButton, m_wireframeButton, m_sizeButton, m_settingsButton,
      m_vrModeButton;
  engine::Handle<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;

  // `_active` and shows or hides the column.
  void SetActive(bool active);
  // Hides the column, or shows it only while it may be shown.
  virtual void ShowIfActive(bool show);
  bool IsActive() const { return _active; }
  void SetMainPlanButtons();
  void SetBakedPlanButtons();
  void SetActiveLiteVersionButtons();
  // The column never offers the online mode: the button hides whatever the flag.
  void SetActiveOnlineButton(bool active);
  void SetActiveVrModeButton();
  // Full screen on or off through the graphics settings (none: the other state).
  static void SwitchFullscreen(std::optional<bool> on);

  /* THE MANAGERS' EVENTS */
  void OnWallsHidden(bool hidden);
  void OnCullCameraHeight(float height);
  void OnFirstPerson(bool on);
  void OnGridActive(bool shown);
  void OnSubstrateActive(bool shown);
  void OnViewMode(PlanViewMode mode);
  void OnGroundActive(bool on);
  void OnFullScreen(bool fullScreen);
  void OnQualityChanged(int level);
  // The reduced edition drops the quality button's state 1 (of more than two) and the walls
  // button's cut state; both rebuild their states.
  void SetupQualityAndWallsButtons(bool liteVersion, int quality);
  bool WallsHided() const { return _wallsHided; }
  bool WallsCuted() const { return _wallsCuted; }

 protected:
  void OnStart() override;

 private:
  bool ThreeWallStates() const;
  void ShowWallsFull();
  static void Show(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (o.Exists()) o->SetActive(active);
  }
  template <class T>
  static void ShowButton(const engine::Handle<T>& b, bool active);

  bool _wallsHided = false, _wallsCuted = false, _active = true, _onlineButtonActive = false;
  engine::Subscription fps_, grid_, cullHeight_, substrate_, viewMode_, ground_, qualityInited_, qualityUpdated_, fullScreen_;
};

}  // namespace DuduverudIzeriv
