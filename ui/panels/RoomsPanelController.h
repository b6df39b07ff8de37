#pragma once
// The rooms panel of the plan: a dropdown of the current floor's rooms ("Комната " and the room's
// position on the floor for a room without a name) over the room's parameters (RoomPanel: width,
// length, name, area, plinths, and the thickness and height of all walls). RoomsPanelView is the
// view, RoomsPanelController fills it from the plan and applies what is typed. The controller's
// first frame (OnStart) takes the plan manager and listens to its new rooms and to the plan UI's
// wall sizes; destroying it removes those listeners. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "plan/PlanWall.h"
#include "ui/panels/SlotPanel.h"

namespace DuduverudIzeriv {

class FloorController;
class PlanManager;
class PlanRoom;
class PlanUIManager;
class RoomPanel;

class RoomsPanelView : public SlotPanel {
 public:
  engine::Handle<RoomPanel> roomPanel;
  engine::Handle<engine::ui::Dropdown> roomsDropdown;
  engine::Handle<engine::SceneObject> roomsDropdownPanel;
  engine::Event<int> onSelectRoom;

  // Replaces the options; the dropdown's row shows unless there is exactly one room; an index
  // outside the list becomes 0; the value is set silently, then onSelectRoom is raised with it.
  void SetRooms(const std::vector<std::string>& names, int index);
  // Bound to the dropdown.
  void OnSelectRoom(int index) { onSelectRoom.Invoke(index); }
  int RoomsNamesAmount() const;
  std::string GetPanelName() override { return "RoomsPanel"; }
  // Binds the dropdown (once; also done on the first frame).
  void Bind();

 protected:
  void OnStart() override { Bind(); }

 private:
  bool bound_ = false;
};

class RoomsPanelController : public engine::Component {
 public:
  engine::Handle<PlanManager> planManager;
  engine::Handle<RoomsPanelView> roomsPanelView;
  std::weak_ptr<PlanRoom> currentRoom;  // not kept alive by the panel
  bool DisableAutoUpdate = false;

  // Refills at index 0 unless DisableAutoUpdate.
  void UpdatePanel();
  // As UpdatePanel, only while the view is shown; a failing refill is logged and keeps the list.
  void UpdatePanelIfActive();
  void Show();
  void FillRoomsList();
  // The names of the current floor's rooms into the view, `currentIndex` chosen; nothing without
  // a plan, an area or a current floor.
  void FillRoomsList(RoomsPanelView* view, int currentIndex);
  // Ignored for an index not below the number of rooms; binds the room's floor to the panel.
  void SelectRoom(int index);
  void SetWallsHeight(float value);
  // New walls take the thickness; the walls of the selected floor too, at once when they all
  // have one thickness, else after the user agrees in an alert.
  void SetRoomыWallsWidth(float value);
  void OnUpdateRoomSize(PlanArea::Wall* wall);
  void RemoveSelectRoomCallback();
  // The name of a room in the list: its own, else "Комната " and its position from 0.
  static std::string RoomListName(const PlanRoom& room, int position);

 protected:
  void OnStart() override;
  void OnEnable() override { UpdatePanel(); }
  void OnDestroy() override;

 private:
  void Listen();
  // Listens to the view's room choice (once per view).
  void BindView();
  PlanManager* Plan();

  engine::Handle<RoomsPanelView> boundView_;

  engine::Subscription selectRoom_, createRoom_, updateSize_;
  bool listening_ = false;
};

}  // namespace DuduverudIzeriv
