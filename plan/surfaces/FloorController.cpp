/*
 * Connects a room's floor and ceiling planes to the room they belong to, for selection, cutting,
 * repair pricing and room editing. SetPlane stores handles, and nearly every operation then looks
 * the room up afresh through Room(), so calls made before SetPlane or after the room has gone fall
 * back to a neutral result. Estimate prices either plane from its texture's repair specification
 * and the room's area. The floor's editing methods pass values straight to the room, except for
 * wall width, which also changes a shared default and may wait for the user's answer.
 */
#include "plan/surfaces/FloorController.h"

#include <memory>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/WallPartMono.h"
#include "prices/model/IRoomRepairEstimator.h"
#include "scene/room/WallController.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

/* BOTH PLANES */

void RoomPlaneController::SetPlane(engine::SceneObject* plane, PlanRoomMono* planRoomMono) {
  plane_ = plane;
  planRoomMono_ = planRoomMono;
}

PlanRoom* RoomPlaneController::Room() const {
  const PlanRoomMono* mono = planRoomMono_.Get();
  const auto room = mono ? mono->Room() : nullptr;
  // The pointer does not own the room, so use it within the current call and look it up again
  // later instead of storing it.
  return room.get();
}

Boolean::BooleanSurface* RoomPlaneController::CutSurface() {
  PlanRoomMono* mono = planRoomMono_.Get();
  if (!mono) return nullptr;
  for (PlanRoomMono::RoomPlane* plane : {&mono->Floor(), &mono->Ceil()})
    if (plane->GO() == &GetSceneObject()) return plane->BS();
  return nullptr;
}

void RoomPlaneController::OnChangeSelection(bool isSelected) {
  SurfaceController::OnChangeSelection(isSelected);
  HiglightWithOutline(isSelected);
}

RoomRepair RoomPlaneController::Estimate(bool floor, float* finalPrice) {
  // Cleared first, so each early return, and a missing estimator, leaves the price at 0 and not at
  // the caller's old value.
  if (finalPrice) *finalPrice = 0.0f;
  RoomRepair specs;
  const PlanRoom* room = Room();
  const std::string name = furnitureModel ? furnitureModel->name : GetSceneObject().GetName();
  if (!room || !FirstRepairSpecs(name, specs)) return specs;
  if (IRoomRepairEstimator* estimator = Provider<IRoomRepairEstimator>::Get()) {
    const float price = floor ? estimator->EstimateFloor(specs, room->Square()) : estimator->EstimateCeil(specs, room->Square());
    if (finalPrice) *finalPrice = price;
  }
  return specs;
}

/* FLOOR: ROOM EDITING */

float FloorController::GetRoomWidth() const {
  const PlanRoom* room = Room();
  // This is the inner size, the measure SetRoomInnerWidth sets; SetRoomWidth passes false and so
  // sets the other one.
  return room ? room->GetInnerSize().x : 0.0f;
}

float FloorController::GetRoomLength() const {
  const PlanRoom* room = Room();
  // The length is the y of a two-dimensional size but runs along the Z axis, hence
  // SetSizeByBoundsZ in the setters.
  return room ? room->GetInnerSize().y : 0.0f;
}

void FloorController::SetRoomInnerWidth(float value) {
  if (PlanRoom* room = Room()) room->SetSizeByBoundsX(value, true);
}

void FloorController::SetRoomInnerLength(float value) {
  if (PlanRoom* room = Room()) room->SetSizeByBoundsZ(value, true);
}

void FloorController::SetRoomWidth(float value) {
  if (PlanRoom* room = Room()) room->SetSizeByBoundsX(value, false);
}

void FloorController::SetRoomLength(float value) {
  if (PlanRoom* room = Room()) room->SetSizeByBoundsZ(value, false);
}

std::string FloorController::GetRoomName() const {
  const PlanRoom* room = Room();
  return room ? room->RoomName() : std::string();
}

void FloorController::SetRoomName(const std::string& text) {
  if (PlanRoom* room = Room()) room->SetRoomName(text);
}

float FloorController::GetRoomSquare() const {
  const PlanRoom* room = Room();
  return room ? room->Square() : 0.0f;
}

float FloorController::GetRoomWallsWidth() const {
  const PlanRoom* room = Room();
  return room ? room->GetWallsWidth() : 0.0f;
}

void FloorController::SetRoomWallsWidth(float value) {
  // Set before the room is looked up, so the default for new walls changes even when there is no
  // room, and whatever the user answers below.
  PlanArea::Wall::defaultWallWidth = value;
  PlanRoom* room = Room();
  if (!room) return;
  if (!room->IsWallsWidthDifferent()) {
    room->SetWallsWidth(value);
    return;
  }
  // The room may go while the alert is open: the answer looks it up again.
  const engine::Handle<PlanRoomMono> mono = planRoomMono_;
  // This method does not wait for the answer. The first choice applies the captured width to the
  // existing walls; the second has an empty handler because the default is already set.
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
      "Стены в проекте имеют разную толщину! Применить новую толщину ко всем текущем стенам?", "Применить ко всем стенам",
      [mono, value] {
        const auto room = mono.Exists() ? mono->Room() : nullptr;
        if (room) room->SetWallsWidth(value);
      },
      "Внимание!", "", "Только для новых стен", [] {});
  HideAlertCancelButton(alert);
}

void FloorController::SetActiveBottomPlinths(bool active) {
  if (const PlanRoom* room = Room())
    for (WallPartMono* part : room->WallParts())
      if (WallController* fc = part ? part->FC() : nullptr) fc->ShowBottomPlinth(active);
}

void FloorController::SetActiveTopPlinths(bool active) {
  if (const PlanRoom* room = Room())
    for (WallPartMono* part : room->WallParts())
      if (WallController* fc = part ? part->FC() : nullptr) fc->ShowTopPlinth(active);
}

bool FloorController::IsBottomPlinthsActive() const {
  // One hidden skirting decides the answer: with three walls showing it and one not, the result is
  // false. Parts without a controller do not count, and without a room nothing contradicts the
  // final true.
  if (const PlanRoom* room = Room())
    for (WallPartMono* part : room->WallParts())
      if (const WallController* fc = part ? part->FC() : nullptr; fc && !fc->IsBottomPlinthShown()) return false;
  return true;
}

bool FloorController::IsTopPlinthsActive() const {
  if (const PlanRoom* room = Room())
    for (WallPartMono* part : room->WallParts())
      if (const WallController* fc = part ? part->FC() : nullptr; fc && !fc->IsTopPlinthShown()) return false;
  return true;
}

}  // namespace DuduverudIzeriv
