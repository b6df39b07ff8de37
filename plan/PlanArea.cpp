#include "plan/PlanArea.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void PlanArea::Init(float height, float length, float width, int boundLayer, std::string wallsTag,
                    std::string floorsTag, std::string roofsTag) {
  areaBoundLayer = boundLayer;
  wallTag = std::move(wallsTag);
  floorTag = std::move(floorsTag);
  roofTag = std::move(roofsTag);
  defaultFloorHeight = height;
  BoxArea::Init(height, length, width, nullptr, false, false);
  AddNewFloor(height);
  SelectFloorAt(FloorsCount() - 1);
}

/* FLOORS */

PlanArea::PlanFloor* PlanArea::CurrentFloor() const {
  if (auto floor = currentFloor_.lock(); floor && floor->Index() >= 0) return floor.get();
  return FirstFloor();
}

void PlanArea::SetCurrentFloor(PlanFloor* floor) {
  currentFloor_.reset();
  if (floor) currentFloor_ = floor->weak_from_this();
}

PlanArea::PlanFloor* PlanArea::SelectedFloor() const {
  for (const auto& floor : floorsList)
    if (floor->IsSelected()) return floor.get();
  return FirstFloor();
}

PlanArea::PlanFloor* PlanArea::AddNewFloor(float height) {
  const int index = FloorsCount();
  auto floor = std::make_shared<PlanFloor>(*this, index, height);
  floorsList.push_back(floor);
  RefreshFloorsPositions();
  SetBoundsHeight(GetFloorsHeights());
  RaiseFloorModified(floor.get(), index, FloorModifyAction::Added);
  return floor.get();
}

bool PlanArea::SelectFloorAt(int idx) {
  PlanFloor* floor = GetFloorAt(idx);
  if (!floor || floor->IsSelected()) return false;
  floor->SetSelected(true);
  for (const auto& other : floorsList)
    if (other.get() != floor) other->SetSelected(false);
  RaiseFloorModified(floor, idx, FloorModifyAction::SelectedChanged);
  return true;
}

PlanArea::PlanFloor* PlanArea::GetFloorAt(int idx) const {
  if (idx < 0 || idx >= FloorsCount()) return nullptr;
  return floorsList[static_cast<std::size_t>(idx)].get();
}

bool PlanArea::DestroyLastFloor() {
  if (floorsList.empty()) return false;
  auto floor = floorsList.back();  // the floor leaves the list while it is destroyed
  floor->Destroy();
  return true;
}

bool PlanArea::DestroyFloorAt(int idx) {
  PlanFloor* floor = GetFloorAt(idx);
  if (!floor) return false;
  auto keep = floor->shared_from_this();
  keep->Destroy();
  return true;
}

void PlanArea::RemoveFloor(PlanFloor* floor) {
  if (!floor) return;
  auto it = std::find_if(floorsList.begin(), floorsList.end(), [floor](const auto& f) { return f.get() == floor; });
  if (it == floorsList.end()) return;
  const int index = static_cast<int>(it - floorsList.begin());
  auto keep = *it;
  floorsList.erase(it);
  RefreshFloorsPositions();
  RaiseFloorModified(floor, index, FloorModifyAction::Removed);
  if (keep->IsSelected() && !floorsList.empty()) SelectFloorAt(std::min(index, FloorsCount() - 1));
}

void PlanArea::ClearFloors() {
  const int count = FloorsCount();
  for (int i = 0; i < count; ++i) DestroyLastFloor();
}

float PlanArea::GetFloorsHeights() const {
  float sum = 0.0f;
  for (const auto& floor : floorsList) sum += floor->Height();
  return sum;
}

void PlanArea::RefreshFloorsPositions() {
  float running = 0.0f;
  for (const auto& floor : floorsList) {
    if (engine::Transform* trs = floor->trs.Get()) {
      const float delta = running - trs->GetLocalPosition().y;
      trs->SetLocalPosition(Vector3(0.0f, running, 0.0f));
      floor->OnAfterUpdateFloorPosition(delta);
    }
    running += floor->Height();
  }
}

PlanArea::PlanFloor* PlanArea::FindClosestOrDefaultFloor(const Vector3& worldPos) const {
  for (const auto& floor : floorsList)
    if (floor->ContainsPoint(worldPos)) return floor.get();
  return SelectedFloor();
}

std::shared_ptr<IRoomObjectsFloor> PlanArea::FindFloorForRoomObject(const Vector3& worldPos) {
  PlanFloor* floor = FindClosestOrDefaultFloor(worldPos);
  return floor ? floor->shared_from_this() : nullptr;
}

void PlanArea::SetSize(float height, float length, float width) {
  (void)height;  // the height is always the sum of the floors
  BoxArea::SetSize(GetFloorsHeights(), length, width);
  for (const auto& floor : floorsList) floor->RefreshAreaScale();
}

void PlanArea::UpdateFloors() {
  for (const auto& floor : Floors()) floor->Update();
}

void PlanArea::OnUpdate() { UpdateFloors(); }

void PlanArea::RaiseFloorModified(PlanFloor* floor, int index, FloorModifyAction action) {
  try {
    onFloorModified.Invoke(floor, index, action);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

}  // namespace DuduverudIzeriv
