#pragma once
// The wall and floor sections of the side panel: a wall's thickness and length
// (WallDescriptionPanel), its plinths (PlinthTogglesView) and its additional panel
// (WallAdditionalPanelMenu); a floor's room parameters (RoomPanel). Areas are written with one
// rule in every panel (AreaText).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

class FloorController;
class PlanUIManager;
class WallController;

// An area in square metres as the panels write it: a point, at most two decimals, no trailing
// zeros ("12.5", "7", "3.14"); the same in every locale.
std::string AreaText(float squareMetres);

class WallDescriptionPanel : public engine::Component {
 public:
  engine::Handle<SizeValueInput> length, width;
  engine::Handle<PlanUIManager> uiManager;  // looked up when enabled and unset
  engine::Handle<WallController> _wallController;

  void SetWallController(WallController* wall);
  // Thickness 0.005 to 3 m, length 0.1 to 50 m.
  void SetSize();
  void BendWall(bool bend);
  void SelectWall(int index);
  void UpdateUiManager();

 protected:
  void OnEnable() override;
};

class PlinthTogglesView : public engine::Component {
 public:
  std::function<void(bool)> onShowTopPlinth, onShowBottomPlinth;
  engine::Handle<engine::ui::Toggle> topPlinth, bottomPlinth;
  void SwitchTopPlint(bool on) {
    if (onShowTopPlinth) onShowTopPlinth(on);
  }
  void SwitchBottomPlint(bool on) {
    if (onShowBottomPlinth) onShowBottomPlinth(on);
  }
};

class WallAdditionalPanelMenu : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> showPanel;
  std::function<void(bool)> onShowPanel;
  std::function<void()> onHidePanel;

  void Set(std::function<void(bool)> onShow, bool active, std::function<void()> onHide);
  void SwitchPanel(bool on) {
    if (onShowPanel) onShowPanel(on);
  }

 protected:
  void OnDisable() override {
    if (onHidePanel) onHidePanel();
  }
};

class RoomPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> topPlinth, bottomPlinth;
  engine::Handle<SizeValueInput> roomWidth, roomLength;
  engine::Handle<SizeValueInput> roomWallsWidth, roomWallsHeight;  // optional
  engine::Handle<engine::ui::InputField> roomName;
  engine::Handle<engine::ui::Text> roomSquare;
  std::vector<engine::Handle<engine::ui::CanvasGroup>> interactableElements;
  std::function<void(bool)> onShowTopPlinth, onShowBottomPlinth;
  std::function<void(float)> onSetRoomWidth, onSetRoomLength, onSetRoomWallsWidth, onSetRoomWallsHeight;
  std::function<void(const std::string&)> onChangeRoomName;

  // The toggle is set without telling anybody, then the callback stored.
  void SetTopPlinthToggle(bool isOn, std::function<void(bool)> onToggle);
  void SetBottomPlinthToggle(bool isOn, std::function<void(bool)> onToggle);
  void SetRoomWidth(float value, std::function<void(float)> callback);
  void SetRoomLength(float value, std::function<void(float)> callback);
  void SetRoomWallsWidth(float value, std::function<void(float)> callback);
  void SetRoomWallsHeight(float value, std::function<void(float)> callback);
  void UpdateRoomWidth(float value);
  void UpdateRoomLength(float value);
  // The label reads the area by AreaText followed by " м2".
  void SetRoomInformation(const std::string& name, float square, std::function<void(const std::string&)> onNameChanged);
  void SetElementInteractable(bool interactable);
  // The room of the floor: its plinths, inner width and length, name and area, each edit going
  // back to the floor.
  void BindFloor(FloorController& floor);
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void OnSwitchTopPlint(bool on) {
    if (onShowTopPlinth) onShowTopPlinth(on);
  }
  void OnSwitchBottomPlint(bool on) {
    if (onShowBottomPlinth) onShowBottomPlinth(on);
  }
  // Binds the inputs and the name's end of edit (once; also done on the first frame).
  void Bind();

 protected:
  void OnStart() override { Bind(); }

 private:
  bool bound_ = false;
};

}  // namespace DuduverudIzeriv
