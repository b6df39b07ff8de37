#pragma once
// PlanWallData: the record of a plan wall; as IEntityData it re-creates the wall on the floor
// named by floorId of a plan area, under the record's id.

#include <cstdint>
#include <string>
#include <vector>

#include "core/undo/ISerializableEntity.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv::Serialization {

struct PlanWallData : engine::JsonRecord, IEntityData {
  std::string sId;
  std::uint32_t n1 = 0, n2 = 0;
  std::vector<engine::Vector2> nsArr;  // node positions; written for snapshots only
  int floorId = 0;
  float width = 0.2f;

  void Fields(engine::JsonFields& f) override;
  std::string ObjectID() const override { return sId; }
  ISerializableEntity* CreateAndDeserialize(engine::Object* fabric) override;
};

}  // namespace DuduverudIzeriv::Serialization
