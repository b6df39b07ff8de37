#include "engine/core/JsonUtility.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"

namespace DuduverudIzeriv {

std::shared_ptr<Serialization::RoomAreaData> PlanManager::ReadRecord(const std::string& json) {
  auto data = std::make_shared<Serialization::PlanAreaData>();
  engine::JsonUtility::FromJsonOverwrite(json, *data);
  data->schemeData.UpgradeOldNodes();
  for (Serialization::FloorSchemeData& floor : data->otherFloorsData) floor.UpgradeOldNodes();
  return data;
}

}  // namespace DuduverudIzeriv
