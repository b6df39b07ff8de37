#pragma once
// GroupObjectData: the record of a user group. In a project it lists the members' entity ids
// (32 hex digits); in a module text `objsArr` holds each member's wrapped record, with the poses
// relative to a root and the catalog ids of the complex objects the members belong to.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv::Serialization {

struct GroupObjectData : RoomObjectData {
  std::vector<std::string> objsArr;
  std::vector<engine::Vector3> localPoss;
  std::vector<engine::Quaternion> localRots;
  std::vector<std::string> complexIds;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<GroupObjectData>(*this); }

};

}  // namespace DuduverudIzeriv::Serialization
