/*
 * Maps a plan wall's record to named JSON fields and turns it back into a live wall. The record
 * type is registered under its full name during static initialization. TryGetNode resolves one
 * wall end against a floor, while CreateAndDeserialize finds the floor by floorId and has it build
 * the wall.
 */
#include "plan/PlanWallData.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/TypeRegistry.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv::Serialization {

namespace {
const bool kRecordType = [] {
  engine::TypeRegistry::Global().Register<engine::JsonRecord, PlanWallData>("DuduverudIzeriv.Serialization.PlanWallData");
  return true;
}();
}  // namespace

void PlanWallData::Fields(engine::JsonFields& f) {
  (void)kRecordType;
  f("sId", sId);
  f("n1", n1);
  f("n2", n2);
  f("nsArr", nsArr);
  f("floorId", floorId);
  f("width", width);
  f("nodeAnchor", nodeAnchor);
  f("isActive", isActive);
  f("positivePart", positivePart);
  f("negativePart", negativePart);
  f("shape", shape);
  f("bezierControl", bezierControl);
  f("lengthAnchor", lengthAnchor);
}

PlanWallData PlanWallData::FromJson(std::string_view json) { return engine::JsonUtility::FromJson<PlanWallData>(json); }

std::shared_ptr<PlanArea::Node> PlanWallData::TryGetNode(int idx, const std::shared_ptr<PlanArea::PlanFloor>& floor) const {
  if (!floor || idx < 0) return nullptr;
  const std::uint32_t id = idx == 0 ? n1 : n2;
  if (id == 0) return nullptr;  // no record written by the plan holds it
  // A live node wins over the snapshot position, so the caller gets the node other walls may
  // share, where it stands now.
  if (auto node = floor->GetNodeByID(id)) return node;
  if (static_cast<std::size_t>(idx) >= nsArr.size()) return nullptr;
  auto node = std::make_shared<PlanArea::Node>(nsArr[static_cast<std::size_t>(idx)], floor);
  node->SetID(id);
  return node;
}

ISerializableEntity* PlanWallData::CreateAndDeserialize(engine::Object* fabric) {
  auto* area = dynamic_cast<PlanArea*>(fabric);
  PlanArea::PlanFloor* floor = area ? area->GetFloorAt(floorId) : nullptr;
  if (!floor) return nullptr;
  // The raw pointer carries no ownership, so the caller must not delete it.
  return floor->CreateWallFromData(this).get();
}

}  // namespace DuduverudIzeriv::Serialization
