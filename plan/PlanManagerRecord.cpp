#include <exception>
#include <string>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

std::shared_ptr<Serialization::RoomAreaData> PlanManager::ReadRecord(const std::string& json) {
  auto data = std::make_shared<Serialization::PlanAreaData>();
  engine::JsonUtility::FromJsonOverwrite(json, *data);
  data->schemeData.UpgradeOldNodes();
  for (Serialization::FloorSchemeData& floor : data->otherFloorsData) floor.UpgradeOldNodes();
  // Refused here, before the restoration starts, so the open plan and its objects stay.
  if (std::string error = data->FindError(); !error.empty()) throw ProjectRecordRejected(error);
  return data;
}

std::shared_ptr<Serialization::BoxAreaData> PlanManager::Serialize() {
  std::shared_ptr<Serialization::BoxAreaData> data = RoomManager::Serialize();
  if (auto* plan = dynamic_cast<Serialization::PlanAreaData*>(data.get()))
    onSerializePlanRecord.InvokeGuarded("PlanManager.onSerializePlanRecord", plan);
  return data;
}

void PlanManager::LoadFloorScheme(PlanArea::PlanFloor& floor, const std::string& json) {
  if (s_loadFloorScheme) {
    s_loadFloorScheme(floor, json);
    return;
  }
  try {
    floor.DeserializeScheme(engine::JsonUtility::FromJson<Serialization::FloorSchemeData>(json));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PlanManager: the room template does not load: ") + e.what());
  }
}

}  // namespace DuduverudIzeriv
