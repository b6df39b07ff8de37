// PlanArea: the plan's project record, written and opened, and floor schemes as JSON text.

#include <stdexcept>
#include <string>

#include "engine/core/JsonUtility.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"

namespace DuduverudIzeriv {

using Serialization::PlanAreaData;

// Converts the plan to a record and back. Writing lets BoxArea fill its share first, then adds the
// floor schemes and the attributes. Opening checks the record, replaces the floors, lets BoxArea
// restore its share, selects a floor and restores the attributes last. The two opening methods
// differ in whether the floor schemes are copied from the record or moved out of it.
std::shared_ptr<Serialization::BoxAreaData> PlanArea::Serialize() {
  std::shared_ptr<PlanAreaData> data = BoxArea::Serialize<PlanAreaData>();
  SerializePlan(*data);
  data->planAttributesData = PlanAttributes.GetAttributes();
  return data;
}

// The first floor has its own field and the rest go in a list: floors 0, 1, 2 become schemeData =
// 0 and otherFloorsData = {1, 2}. Opening must add them in that same order.
void PlanArea::SerializePlan(PlanAreaData& data) const {
  data.otherFloorsData.clear();
  for (std::size_t i = 0; i < floorsList.size(); ++i) {
    if (i == 0)
      data.schemeData = floorsList[i]->SerializeScheme();
    else
      data.otherFloorsData.push_back(floorsList[i]->SerializeScheme());
  }
}

bool PlanArea::Deserialize(const Serialization::BoxAreaData& data) {
  const auto* plan = dynamic_cast<const PlanAreaData*>(&data);
  if (!plan) throw std::invalid_argument("the record is not a plan record");
  // Checked as a whole before the floors go, so a damaged record leaves the open plan intact.
  if (std::string error = plan->FindError(); !error.empty()) throw std::invalid_argument(error);
  ClearFloors();
  const auto addFloor = [this](const Serialization::FloorSchemeData& scheme) {
    PlanFloor* floor = AddNewFloor(scheme.GetHeightOrDefault(defaultFloorHeight));
    floor->CeilShadowsEnabled = PlanManager::CeilShadowsActive;
    floor->DeserializeScheme(scheme);
  };
  addFloor(plan->schemeData);
  for (const Serialization::FloorSchemeData& scheme : plan->otherFloorsData) addFloor(scheme);
  const bool objectsComplete = BoxArea::Deserialize(data);
  // schemeData has added a floor by now, so the index can't fall below zero.
  SelectFloorAt(FloorsCount() - 1);
  DeserializeAttributes(*plan);
  return objectsComplete;
}

// Same steps as Deserialize, but each floor scheme is moved from, so the caller must not rely on
// the record's schemes afterwards. The height is read before the move.
bool PlanArea::DeserializeReleasing(Serialization::BoxAreaData& data) {
  auto* plan = dynamic_cast<PlanAreaData*>(&data);
  if (!plan) throw std::invalid_argument("the record is not a plan record");
  if (std::string error = plan->FindError(); !error.empty()) throw std::invalid_argument(error);
  ClearFloors();
  const auto addFloor = [this](Serialization::FloorSchemeData& scheme) {
    PlanFloor* floor = AddNewFloor(scheme.GetHeightOrDefault(defaultFloorHeight));
    floor->CeilShadowsEnabled = PlanManager::CeilShadowsActive;
    floor->DeserializeScheme(std::move(scheme));
  };
  addFloor(plan->schemeData);
  for (Serialization::FloorSchemeData& scheme : plan->otherFloorsData) addFloor(scheme);
  const bool objectsComplete = BoxArea::Deserialize(data);
  SelectFloorAt(FloorsCount() - 1);
  DeserializeAttributes(*plan);
  return objectsComplete;
}

void PlanArea::DeserializeAttributes(const PlanAreaData& data) {
  // A record without attributes leaves the plan's current ones in place.
  if (!data.planAttributesData.empty()) PlanAttributes.Replace(data.planAttributesData);
}

std::string PlanArea::SerializeWallsToJSON() const {
  const PlanFloor* floor = FirstFloor();
  return floor ? engine::JsonUtility::ToJson(floor->SerializeScheme()) : std::string();
}

void PlanArea::AddWallsFromJSON(const std::string& json) {
  PlanFloor* floor = FirstFloor();
  if (!floor) throw std::logic_error("the plan has no floor");
  // Parsed before the floor is touched; the floors are not cleared here, unlike when a record is
  // opened.
  const auto scheme = engine::JsonUtility::FromJson<Serialization::FloorSchemeData>(json);
  floor->DeserializeScheme(scheme);
}

}  // namespace DuduverudIzeriv
