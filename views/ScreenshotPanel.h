#pragma once
// ScreenshotPanel: the screenshot panel of the right-hand slot; its photo-render sub-panel shows
// only when server renders are offered (enabledOctaneRender), its panorama sub-panel only when
// the render service's panoramas are (enabledServerPanorams). With updateSize its own rectangle
// takes 462.2 × 359.2 with the sub-panel and 462.2 × 262 without. Lifecycle: OnStart sizes it and
// shows or hides the sub-panels, OnEnable follows the flags again; OnDisable switches its toolbar
// toggle off.

#include <array>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

class ScreenshotPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> octaneRenderPanel;
  std::array<engine::Vector2, 2> sizes{};
  bool updateSize = false;
  bool enabledOctaneRender = false;
  engine::Handle<engine::SceneObject> octanePanoramaPanel;  // may be missing
  bool enabledServerPanorams = false;
  engine::Handle<ShowHideAnimation> showHideAnimation;  // may be missing
  engine::Handle<engine::SceneObject> panel;            // the content
  engine::Handle<ToggleButton> _toggleButton;           // may be missing
  // Makes a panel the current one of the right-hand slot (the slot's manager sets it); without
  // it the panel just shows.
  static inline std::function<void(ScreenshotPanel&)> showInRightSlot;

  void ShowPanel();
  virtual void Show();
  virtual void Hide();
  virtual void ShowHide();
  void HidePanel();
  void ShowHidePanel();
  void SwitchPanel(bool active);
  virtual std::string GetPanelName() const { return ""; }
  engine::ui::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::ui::RectTransform> _rectTransform;
};

}  // namespace DuduverudIzeriv
