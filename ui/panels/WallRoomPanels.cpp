/*
 * Connects the side panel's inputs and toggles to the wall or floor being edited. A wall's fields
 * are filled from its plan wall and get fresh listeners whenever SetSize succeeds, and an edit
 * changes the wall first and then refreshes the plan's UI. RoomPanel works the other way round:
 * Bind adds its input listeners once, and they forward to callback members that the setters
 * replace. BindFloor fills those members for one floor. Listeners hold handles or weak pointers,
 * so they keep neither panel, wall nor floor alive.
 */
#include "ui/panels/WallRoomPanels.h"

#include <cmath>
#include <cstdio>

#include "editor/plan/PlanUIManager.h"
#include "engine/scene/World.h"
#include "plan/PlanWall.h"
#include "plan/WallPartMono.h"
#include "plan/surfaces/FloorController.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

std::string AreaText(float squareMetres) {
  // NaN and infinity would be printed as words, so they are answered with "0" before formatting.
  if (!std::isfinite(squareMetres)) return "0";
  // The largest float has 39 digits before the point, so with sign, point and two decimals it
  // takes 43 characters and fits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(squareMetres));
  // 12.5 becomes "12.50" and then "12.5"; 100 becomes "100.00", then "100." and "100". The point
  // stops the zero trimming, which keeps the zeros of the whole part, so it has to be removed
  // after the loop.
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
  if (text == "-0") text = "0";
  return text;
}

/* WALL SECTION */

void WallDescriptionPanel::OnEnable() {
  if (!uiManager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) uiManager = world->FindObjectOfType<PlanUIManager>(true);
}

void WallDescriptionPanel::SetWallController(WallController* wall) {
  _wallController = wall;
  SetSize();
}

void WallDescriptionPanel::SetSize() {
  WallController* wall = _wallController.Get();
  SizeValueInput* lengthInput = length.Get();
  SizeValueInput* widthInput = width.Get();
  if (!wall || !lengthInput || !widthInput) return;
  auto* part = dynamic_cast<WallPartMono*>(wall->SideComponent());
  const std::shared_ptr<PlanArea::Wall> planWall = part ? part->Wall() : nullptr;
  if (!planWall) return;
  // The listeners stay on the inputs after this call, so they hold the wall weakly: once it is
  // gone, lock() gives null and the edit changes nothing.
  const std::weak_ptr<PlanArea::Wall> weak = planWall;
  const engine::Handle<WallDescriptionPanel> self(this);
  widthInput->SetInput(planWall->Width(), engine::Vector2{0.005f, 3.0f});
  // Removes the listener of the wall shown before; otherwise one edit would set the thickness of
  // both walls.
  widthInput->onChangeValue.Clear();
  widthInput->onChangeValue.Add([weak, self](float value) {
    if (const auto w = weak.lock()) w->SetWidth(value);
    if (self.Exists()) self->UpdateUiManager();
  });
  lengthInput->SetInput(planWall->Length(), engine::Vector2{0.1f, 50.0f});
  lengthInput->onChangeValue.Clear();
  lengthInput->onChangeValue.Add([weak, self](float value) {
    if (const auto w = weak.lock()) w->SetInnerLength(value);
    if (self.Exists()) self->UpdateUiManager();
  });
}

void WallDescriptionPanel::BendWall(bool bend) {
  if (WallController* wall = _wallController.Get()) wall->BendWall(bend);
}

void WallDescriptionPanel::SelectWall(int index) {
  if (WallController* wall = _wallController.Get()) wall->SelectWallHatching(index);
}

// Called after the wall has taken its new size. Does nothing while the plan's UI is inactive in
// the hierarchy; otherwise it repositions that UI first and then passes it the resized wall.
void WallDescriptionPanel::UpdateUiManager() {
  PlanUIManager* ui = uiManager.Get();
  if (!ui || !ui->GetSceneObject().ActiveInHierarchy()) return;
  ui->UpdateUIPosition();
  if (WallController* wall = _wallController.Get())
    if (auto* part = dynamic_cast<WallPartMono*>(wall->SideComponent()))
      if (const auto planWall = part->Wall()) ui->OnUpdateWallSize(planWall.get());
}

/* ADDITIONAL PANEL */

void WallAdditionalPanelMenu::Set(std::function<void(bool)> onShow, bool active, std::function<void()> onHide) {
  // Stored before the toggle is set, so that a SwitchPanel call caused by that change reaches the
  // new callback and not the previous one.
  onShowPanel = std::move(onShow);
  if (engine::ui::Toggle* toggle = showPanel.Get()) toggle->SetIsOn(active);
  onHidePanel = std::move(onHide);
}

/* ROOM PANEL */

void RoomPanel::Bind() {
  // The setters call Bind too and may run before OnStart, so without this flag the listeners would
  // be added twice and each edit reported twice.
  if (bound_) return;
  bound_ = true;
  const engine::Handle<RoomPanel> self(this);
  // The event is passed as a pointer to member and read at the time of the edit. A setter can
  // therefore swap the callback without touching the listeners, and an empty callback is skipped.
  auto bind = [self](const engine::Handle<SizeValueInput>& input, std::function<void(float)> RoomPanel::*event) {
    if (SizeValueInput* in = input.Get())
      in->onChangeValue.Add([self, event](float value) {
        if (self.Exists() && (self.Get()->*event)) (self.Get()->*event)(value);
      });
  };
  bind(roomWidth, &RoomPanel::onSetRoomWidth);
  bind(roomLength, &RoomPanel::onSetRoomLength);
  bind(roomWallsWidth, &RoomPanel::onSetRoomWallsWidth);
  bind(roomWallsHeight, &RoomPanel::onSetRoomWallsHeight);
  if (engine::ui::InputField* name = roomName.Get())
    name->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists() && self->onChangeRoomName) self->onChangeRoomName(text);
    });
  // SetElementInteractable dims and locks what is listed here: width and length get a canvas group
  // if they lack one, while the wall inputs are not added.
  for (const auto* input : {&roomWidth, &roomLength})
    if (SizeValueInput* in = input->Get()) {
      engine::ui::CanvasGroup* group = in->GetComponent<engine::ui::CanvasGroup>();
      if (!group) group = in->GetSceneObject().AddComponent<engine::ui::CanvasGroup>();
      interactableElements.push_back(group);
    }
}

void RoomPanel::SetTopPlinthToggle(bool isOn, std::function<void(bool)> onToggle) {
  // Cleared first so that nothing done to the toggle below can reach the callback of the room
  // shown before; the new one is stored last.
  onShowTopPlinth = nullptr;
  if (engine::ui::Toggle* toggle = topPlinth.Get()) {
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->onValueChanged.AddListener({this, &RoomPanel::OnSwitchTopPlint});
  }
  onShowTopPlinth = std::move(onToggle);
}

void RoomPanel::SetBottomPlinthToggle(bool isOn, std::function<void(bool)> onToggle) {
  onShowBottomPlinth = nullptr;
  if (engine::ui::Toggle* toggle = bottomPlinth.Get()) {
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->onValueChanged.AddListener({this, &RoomPanel::OnSwitchBottomPlint});
  }
  onShowBottomPlinth = std::move(onToggle);
}

void RoomPanel::SetRoomWidth(float value, std::function<void(float)> callback) {
  Bind();
  if (SizeValueInput* in = roomWidth.Get()) in->SetInput(value);
  onSetRoomWidth = std::move(callback);
}

void RoomPanel::SetRoomLength(float value, std::function<void(float)> callback) {
  Bind();
  if (SizeValueInput* in = roomLength.Get()) in->SetInput(value);
  onSetRoomLength = std::move(callback);
}

void RoomPanel::SetRoomWallsWidth(float value, std::function<void(float)> callback) {
  Bind();
  // The callback is stored only if this optional input exists; without the input, the member keeps
  // what it held.
  if (SizeValueInput* in = roomWallsWidth.Get()) {
    in->SetInput(value);
    onSetRoomWallsWidth = std::move(callback);
  }
}

void RoomPanel::SetRoomWallsHeight(float value, std::function<void(float)> callback) {
  Bind();
  if (SizeValueInput* in = roomWallsHeight.Get()) {
    in->SetInput(value);
    onSetRoomWallsHeight = std::move(callback);
  }
}

// Shows a width that was changed elsewhere. No notification is sent, so the value does not travel
// back through onSetRoomWidth.
void RoomPanel::UpdateRoomWidth(float value) {
  if (SizeValueInput* in = roomWidth.Get()) in->SetValueWithoutNotify(value);
}

void RoomPanel::UpdateRoomLength(float value) {
  if (SizeValueInput* in = roomLength.Get()) in->SetValueWithoutNotify(value);
}

void RoomPanel::SetRoomInformation(const std::string& name, float square,
                                   std::function<void(const std::string&)> onNameChanged) {
  Bind();
  if (engine::ui::InputField* field = roomName.Get()) field->SetTextWithoutNotify(name);
  if (engine::ui::Text* label = roomSquare.Get()) label->SetText(AreaText(square) + " м2");
  onChangeRoomName = std::move(onNameChanged);
}

void RoomPanel::SetElementInteractable(bool interactable) {
  // Bind fills interactableElements, so it has to run before the loop for width and length to be
  // included.
  Bind();
  for (const auto& handle : interactableElements)
    if (engine::ui::CanvasGroup* group = handle.Get()) {
      group->alpha = interactable ? 1.0f : 0.5f;
      group->interactable = interactable;
    }
}

// Reads the floor's current values into the panel and routes later edits back to that floor.
// Binding another floor replaces these callbacks. The wall thickness and height inputs are not
// touched here and need their own setters.
void RoomPanel::BindFloor(FloorController& floor) {
  const engine::Handle<FloorController> f(&floor);
  SetBottomPlinthToggle(floor.IsBottomPlinthsActive(), [f](bool on) {
    if (f.Exists()) f->SetActiveBottomPlinths(on);
  });
  SetTopPlinthToggle(floor.IsTopPlinthsActive(), [f](bool on) {
    if (f.Exists()) f->SetActiveTopPlinths(on);
  });
  SetRoomWidth(floor.GetRoomWidth(), [f](float v) {
    if (f.Exists()) f->SetRoomInnerWidth(v);
  });
  SetRoomLength(floor.GetRoomLength(), [f](float v) {
    if (f.Exists()) f->SetRoomInnerLength(v);
  });
  SetRoomInformation(floor.GetRoomName(), floor.GetRoomSquare(), [f](const std::string& name) {
    if (f.Exists()) f->SetRoomName(name);
  });
}

}  // namespace DuduverudIzeriv
