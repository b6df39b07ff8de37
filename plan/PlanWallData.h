#pragma once
// PlanWallData: the record of a plan wall, in project schemes and in the wall's undo snapshot.
// As an entity record it brings a deleted wall back on the floor `floorId` of a plan area.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/undo/ISerializableEntity.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "plan/PlanArea.h"
#include "plan/WallPartData.h"

namespace DuduverudIzeriv::Serialization {

struct PlanWallData : engine::JsonRecord, IEntityData {
  std::string sId;  // 32 hex digits; empty gives a new id when the wall is made
  std::uint32_t n1 = 0, n2 = 0;
  std::vector<engine::Vector2> nsArr;  // node positions [N1, N2]; undo snapshots only
  int floorId = 0;
  float width = 0;
  int nodeAnchor = 0;  // WallNodeAnchor
  bool isActive = true;
  WallPartData positivePart;
  WallPartData negativePart;
  // Added later and optional: a record without them opens as a straight wall with the default
  // control point, kept at its centre when its length is set.
  int shape = 0;                                   // PlanWallMono::WallShape
  engine::Vector2 bezierControl{-0.5f, 0.0f};      // wall-local plan frame, metres
  int lengthAnchor = 2;                            // WallLengthAnchor

  void Fields(engine::JsonFields& f) override;
  std::string ObjectID() const override { return sId; }
  // Throws engine::JsonError for broken text.
  static PlanWallData FromJson(std::string_view json);
  // End `idx` (0 for n1): the floor's node with that id, else a new unregistered node at the
  // snapshot position that takes the id; none without a floor, for id 0 or without a position.
  std::shared_ptr<PlanArea::Node> TryGetNode(int idx, const std::shared_ptr<PlanArea::PlanFloor>& floor) const;
  // `fabric` must be a plan area with a floor at `floorId`.
  ISerializableEntity* CreateAndDeserialize(engine::Object* fabric) override;
};

}  // namespace DuduverudIzeriv::Serialization
