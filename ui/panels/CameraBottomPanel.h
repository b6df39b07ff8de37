#pragma once
// CameraBottomPanel: the camera controls, the default panel of the bottom slot in the 3D view.
// Showing works only while the panel is permanently active (the common settings' switch); hiding
// always works. Uses the Singleton creation step.

#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/IPanel.h"

namespace engine::ui {
class Toggle;
}

namespace DuduverudIzeriv {

class CameraBottomPanel : public Singleton<CameraBottomPanel>, public IPanel {
 public:
  engine::Handle<engine::ui::Toggle> frameButton;  // optional
  std::vector<engine::Handle<engine::SceneObject>> _buttons;
  std::vector<engine::Handle<engine::SceneObject>> _2dButtons;
  engine::Vector2 _mobilePanelSize{400, 70};
  float _mobileLayoutSpacing = 20;
  bool enablePanelIn2d = false;

  bool ActivePermanently() const { return _activePermanently; }
  void Show() override { SetActive(true); }
  void Hide() override { SetActive(false); }
  void ShowHide() override {}
  std::string GetPanelName() override { return "CameraBottomPanel"; }
  engine::ui::RectTransform* GetRectTransform() override { return PanelRect(*this); }
  virtual void SetActive(bool active);
  void SetActivePermanently(bool active);
  // Both put the panel into the bottom slot: the plan asks on entering 3D and 2D.
  void ShowPanel();
  void ShowPanel2d();
  void SwitchOffFrameButton();
  void DisableButtons();
  void EnableButtons();

 protected:
  void OnEnable() override;

 private:
  bool _activePermanently = true;
};

}  // namespace DuduverudIzeriv
