#pragma once
// MetricsControlPanel: the panel of the right slot that holds the switches of the plan's automatic
// sizes (the walls' lengths, the pieces' size lines), which MetricsController shows and hides for
// the whole plan at once. Its toolbar toggle opens it and closes it; another panel taking the slot
// hides it and puts the toggle off. Lifecycle: OnStart (takes its rectangle), OnDisable (the
// toggle goes off without reporting).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/IPanel.h"

namespace engine::ui {
class RectTransform;
class Toggle;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class ShowHideAnimation;
class ToggleButton;

class MetricsControlPanel : public engine::Component, public IPanel {
 public:
  engine::Handle<ShowHideAnimation> showHideAnimation;  // may be absent
  engine::Handle<ToggleButton> _toggleButton;            // the button that opens it; may be absent
  // The switches; each may be absent.
  engine::Handle<engine::ui::Toggle> wallsMetricsSwitch, objectsMetricsSwitch;

  void Show() override;
  void Hide() override;
  void ShowHide() override;
  // Hidden when shown; else made the right slot's current panel, which shows it.
  void ShowHidePanel();
  // Made the right slot's current panel.
  void ShowPanel();
  std::string GetPanelName() override { return {}; }
  engine::ui::RectTransform* GetRectTransform() override;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::ui::RectTransform* _rectTransform = nullptr;
  bool rectTaken_ = false;
};

// The toggle «Размеры» in the toolbar's row at `at` (its top left corner), and the panel it opens
// at the right edge under the company's logo, its switches bound to MetricsController.
MetricsControlPanel& BuildMetricsControlPanel(engine::SceneObject& toolbarRow, engine::Vector2 at);

}  // namespace DuduverudIzeriv
