#pragma once
// DrawModesPanel: the plan's panel of drawing aids in the right slot: switches for the walls',
// nodes' and rooms' marks, the walls' and objects' sizes, the white backdrop and the grid. It
// only raises one event per switch (DrawModesManager forwards them). Lifecycle: OnDisable (its
// toolbar toggle goes off without reporting).

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/panels/IPanel.h"

namespace engine::ui {
class Toggle;
class RectTransform;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class ShowHideAnimation;

class DrawModesPanel : public engine::Component, public IPanel {
 public:
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<engine::ui::Toggle> _toggleButton;
  engine::Handle<engine::ui::Toggle> _wallsUI, _nodesUI, _roomsUI, _wallsSize, _objectsSize, _whitePanel, _grid;

  engine::Event<bool> onToggleWallsUI, onToggleNodesUI, onToggleRoomsUI, onToggleWallsSize, onToggleObjectsSize,
      onToggleWhitePanel, onToggleGrid;

  void SwitchPanel(bool active);
  void ShowPanel();
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return {}; }
  engine::ui::RectTransform* GetRectTransform() override;

  void SetActiveWallsUI(bool on) { onToggleWallsUI.Invoke(on); }
  void SetActiveNodesUI(bool on) { onToggleNodesUI.Invoke(on); }
  void SetActiveRoomsUI(bool on) { onToggleRoomsUI.Invoke(on); }
  void SetActiveWallsSize(bool on) { onToggleWallsSize.Invoke(on); }
  void SetActiveObjectsSize(bool on) { onToggleObjectsSize.Invoke(on); }
  void SetActiveWhitePanel(bool on) { onToggleWhitePanel.Invoke(on); }
  void SetActiveGrid(bool on) { onToggleGrid.Invoke(on); }

 protected:
  void OnDisable() override;

 private:
  engine::ui::RectTransform* _rectTransform = nullptr;
  bool rectTaken_ = false;
};

}  // namespace DuduverudIzeriv
