#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

namespace {

// A node's number or a wall's end that does not fit its 32 bits would keep its default and join
// the wall to a node it never named: the record is refused instead.
bool IsNodeNumberNote(const std::string& line) {
  for (const char* field : {"\"n1\"", "\"n2\"", "\"iId\""})
    if (line.find(std::string("the field ") + field) != std::string::npos) return true;
  return false;
}

}  // namespace

std::shared_ptr<Serialization::RoomAreaData> PlanManager::ReadRecord(const std::string& json) {
  auto data = std::make_shared<Serialization::PlanAreaData>();
  std::vector<std::string> notes;
  {
    engine::JsonReadNotes kept;
    engine::JsonUtility::FromJsonOverwrite(json, *data);
    notes = kept.Take();
  }
  for (std::string& line : notes) {
    if (IsNodeNumberNote(line)) {
      engine::Log::Error("PlanManager: " + line);
      throw ProjectRecordRejected("номер узла или конца стены вне пределов 0…4294967295");
    }
    engine::JsonReadNotes::Add(std::move(line));  // told as the read would have told it
  }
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
