#include "plan/PlanWallData.h"

#include "engine/core/TypeRegistry.h"
#include "plan/PlanArea.h"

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
}

ISerializableEntity* PlanWallData::CreateAndDeserialize(engine::Object* fabric) {
  auto* area = dynamic_cast<PlanArea*>(fabric);
  PlanArea::PlanFloor* floor = area ? area->GetFloor(floorId) : nullptr;
  if (!floor) return nullptr;
  return floor->CreateWallFromData(*this).get();
}

}  // namespace DuduverudIzeriv::Serialization
