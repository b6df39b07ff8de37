/*
 * Hands the fields of the wall side records to JsonFields under their keys and registers the
 * record types under their string names. WallPartData nests the others, so one side's record
 * carries its material, both plinths and the panel.
 */
#include "plan/WallPartData.h"

#include "engine/core/TypeRegistry.h"

namespace DuduverudIzeriv::Serialization {

namespace {
const bool kRecordTypes = [] {
  auto& registry = engine::TypeRegistry::Global();
  registry.Register<engine::JsonRecord, PrimitiveContainerData>("DuduverudIzeriv.Serialization.PrimitiveContainerData");
  registry.Register<engine::JsonRecord, AdditionalPlaneData>("DuduverudIzeriv.Serialization.AdditionalPlaneData");
  registry.Register<engine::JsonRecord, WallPartData>("DuduverudIzeriv.Serialization.WallPartData");
  return true;
}();
}  // namespace

void PrimitiveContainerData::Fields(engine::JsonFields& f) {
  (void)kRecordTypes;
  f("active", active);
  f("mc", mc);
}

void AdditionalPlaneData::Fields(engine::JsonFields& f) {
  // The base fields belong to the panel's record too, so its active flag and material travel with
  // the four offsets.
  PrimitiveContainerData::Fields(f);
  f("aTop", aTop);
  f("aBot", aBot);
  f("aLeft", aLeft);
  f("aRight", aRight);
}

void WallPartData::Fields(engine::JsonFields& f) {
  f("mc", mc);
  f("topPlinthData", topPlinthData);
  f("bottomPlinthData", bottomPlinthData);
  f("additionalPlaneData", additionalPlaneData);
}

}  // namespace DuduverudIzeriv::Serialization
