/*
 * Lists the current floor's rooms in a dropdown and ties the chosen one to the parameter panel. A
 * fill collects the names and hands them to the view's SetRooms, which raises onSelectRoom;
 * SelectRoom then stores the room in currentRoom, binds its floor to the panel and gives the panel
 * callbacks that write wall thickness and height back to the plan. Plan events come the other way:
 * a new room refills the list, and a wall resize refreshes the shown length and width.
 */
#include "ui/panels/RoomsPanelController.h"

#include <exception>

#include "editor/plan/PlanUIManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/surfaces/FloorController.h"
#include "ui/panels/WallRoomPanels.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

/* THE VIEW */

void RoomsPanelView::Bind() {
  if (bound_) return;
  bound_ = true;
  const engine::Handle<RoomsPanelView> self(this);
  if (engine::ui::Dropdown* dropdown = roomsDropdown.Get())
    dropdown->onValueChanged.AddListener([self](int index) {
      if (self.Exists()) self->OnSelectRoom(index);
    });
}

void RoomsPanelView::SetRooms(const std::vector<std::string>& names, int index) {
  engine::ui::Dropdown* dropdown = roomsDropdown.Get();
  if (dropdown) {
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
  }
  if (engine::SceneObject* row = roomsDropdownPanel.Get()) row->SetActive(names.size() != 1);
  // With 2 names, an index of 2 or -1 becomes 0. An empty list gives 0 as well, which SelectRoom
  // turns down on a floor without rooms.
  if (index < 0 || index >= static_cast<int>(names.size())) index = 0;
  if (dropdown) {
    dropdown->SetValueWithoutNotify(index);
    dropdown->RefreshShownValue();
  }
  // Raised by hand because the value was set silently, so the chosen room is bound even when the
  // dropdown's value has not changed.
  OnSelectRoom(index);
}

int RoomsPanelView::RoomsNamesAmount() const {
  return roomsDropdown.Exists() ? static_cast<int>(roomsDropdown->options.size()) : 0;
}

/* THE CONTROLLER */

std::string RoomsPanelController::RoomListName(const PlanRoom& room, int position) {
  return room.RoomName().empty() ? "Комната " + std::to_string(position) : room.RoomName();
}

void RoomsPanelController::BindView() {
  RoomsPanelView* view = roomsPanelView.Get();
  if (!view || boundView_.Get() == view) return;
  boundView_ = view;
  const engine::Handle<RoomsPanelController> self(this);
  selectRoom_ = view->onSelectRoom.Subscribe([self](int index) {
    if (self.Exists()) self->SelectRoom(index);
  });
}

void RoomsPanelController::OnStart() {
  BindView();
  Listen();
}

void RoomsPanelController::Listen() {
  if (listening_) return;
  if (!planManager.Exists()) planManager = PlanManager::Inst;
  PlanManager* plan = planManager.Get();
  if (!plan) return;
  listening_ = true;
  const engine::Handle<RoomsPanelController> self(this);
  createRoom_ = plan->onCreateRoom.Subscribe([self] {
    if (self.Exists()) self->UpdatePanelIfActive();
  });
  engine::World* world = engine::World::CurrentOrNull();
  if (PlanUIManager* ui = world ? world->FindObjectOfType<PlanUIManager>(true) : nullptr)
    updateSize_ = ui->onUpdateSize.Subscribe([self](PlanArea::Wall* wall) {
      if (self.Exists()) self->OnUpdateRoomSize(wall);
    });
}

void RoomsPanelController::OnDestroy() {
  selectRoom_.Reset();
  createRoom_.Reset();
  updateSize_.Reset();
}

void RoomsPanelController::RemoveSelectRoomCallback() {
  selectRoom_.Reset();
  // Not bound again by the next fill.
  boundView_ = roomsPanelView;
}

PlanManager* RoomsPanelController::Plan() {
  if (!planManager.Exists()) planManager = PlanManager::Inst;
  return planManager.Get();
}

// DisableAutoUpdate holds back the refills on enabling and on new rooms; Show and FillRoomsList do
// not look at it.
void RoomsPanelController::UpdatePanel() {
  if (!DisableAutoUpdate) FillRoomsList(roomsPanelView.Get(), 0);
}

void RoomsPanelController::UpdatePanelIfActive() {
  const RoomsPanelView* view = roomsPanelView.Get();
  if (!view || !view->GetSceneObject().ActiveInHierarchy()) return;
  // This runs inside the plan's onCreateRoom event, and an exception let through would reach the
  // code that raises it.
  try {
    UpdatePanel();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[RoomsPanelController] ") + e.what());
  }
}

void RoomsPanelController::Show() { FillRoomsList(roomsPanelView.Get(), 0); }

void RoomsPanelController::FillRoomsList() { FillRoomsList(roomsPanelView.Get(), 0); }

void RoomsPanelController::FillRoomsList(RoomsPanelView* view, int currentIndex) {
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->CurrentFloor() : nullptr;
  if (!floor || !view) return;
  // Must come before SetRooms, which raises onSelectRoom at once: if OnStart has not run yet, the
  // first choice would otherwise be lost.
  BindView();
  Listen();
  // The names first: a failure leaves the list as it was.
  std::vector<std::string> names;
  // Named rooms count too: an unnamed room, one called "A" and another unnamed one give "Комната
  // 0", "A" and "Комната 2".
  int position = 0;
  for (const auto& room : floor->Rooms()) {
    if (room) names.push_back(RoomListName(*room, position));
    ++position;
  }
  if (RoomPanel* panel = view->roomPanel.Get()) panel->SetElementInteractable(!names.empty());
  view->SetRooms(names, currentIndex);
}

void RoomsPanelController::SelectRoom(int index) {
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->CurrentFloor() : nullptr;
  if (!floor || index < 0 || index >= floor->RoomsCount()) return;
  const std::shared_ptr<PlanRoom> room = floor->Rooms()[static_cast<std::size_t>(index)];
  if (!room) return;
  // Stored before the panel is looked up, so that the choice counts even when there is no floor
  // object to bind.
  currentRoom = room;
  PlanRoomMono* mono = room->RoomMono();
  FloorController* floorController = mono ? mono->GetSceneObject().GetComponentInChildren<FloorController>(true) : nullptr;
  RoomsPanelView* view = roomsPanelView.Get();
  RoomPanel* panel = view ? view->roomPanel.Get() : nullptr;
  if (!floorController || !panel) return;
  panel->BindFloor(*floorController);
  const engine::Handle<RoomsPanelController> self(this);
  // The shown thickness is the shared default for new walls, not one measured on this room, and
  // the height below is the plan's single height; typing in either reaches beyond the chosen room.
  panel->SetRoomWallsWidth(PlanArea::Wall::defaultWallWidth, [self](float v) {
    if (self.Exists()) self->SetRoomыWallsWidth(v);
  });
  panel->SetRoomWallsHeight(plan->height, [self](float v) {
    if (self.Exists()) self->SetWallsHeight(v);
  });
}

void RoomsPanelController::SetWallsHeight(float value) {
  if (PlanManager* plan = Plan()) plan->ChangeHeight(value);
}

void RoomsPanelController::SetRoomыWallsWidth(float value) {
  // Set before the alert, so it holds whatever the answer. With walls of 0.1 and 0.2 and 0.3
  // typed, the default is 0.3 at once; the present walls change only if the user agrees, which is
  // why the other answer has an empty callback.
  PlanArea::Wall::defaultWallWidth = value;
  PlanManager* plan = Plan();
  if (!plan) return;
  if (!plan->IsWallsWidthDifferent()) {
    plan->ChangeWallsWidth(value);
    return;
  }
  // The plan may go while the alert is open: the answer looks it up again.
  const engine::Handle<PlanManager> handle(plan);
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
      "Стены в проекте имеют разную толщину! Применить новую толщину ко всем текущем стенам?", "Применить ко всем стенам",
      [handle, value] {
        if (handle.Exists()) handle->ChangeWallsWidth(value);
      },
      "Внимание!", "", "Только для новых стен", [] {});
  HideAlertCancelButton(alert);
}

void RoomsPanelController::OnUpdateRoomSize(PlanArea::Wall* wall) {
  // The lock gives null once the room is gone, and a wall that is not the chosen room's is
  // ignored. An inner size of x 4, y 3 shows as width 4 and length 3.
  const std::shared_ptr<PlanRoom> room = currentRoom.lock();
  RoomsPanelView* view = roomsPanelView.Get();
  RoomPanel* panel = view ? view->roomPanel.Get() : nullptr;
  if (!room || !wall || !panel || !panel->GetSceneObject().ActiveInHierarchy() || !room->IsWallInside(wall)) return;
  const engine::Vector2 inner = room->GetInnerSize();
  panel->UpdateRoomLength(inner.y);
  panel->UpdateRoomWidth(inner.x);
}

}  // namespace DuduverudIzeriv
