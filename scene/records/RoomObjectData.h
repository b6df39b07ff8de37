#pragma once
// RoomObjectData, AttachedRoomObjectData, CompositeGarnitureObjectData: records of room objects.

#include <memory>
#include <string>

#include "scene/records/BoxObjectData.h"

namespace DuduverudIzeriv::Serialization {

struct RoomObjectData : BoxObjectData {
  engine::Vector3 currentRotation;  // degrees
  std::string parentCoId;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<RoomObjectData>(*this); }

 protected:
  BoxObject* CreateObjectInternal(BoxArea& area) override;
};

struct AttachedRoomObjectData : RoomObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<AttachedRoomObjectData>(*this); }

 protected:
  BoxObject* CreateObjectInternal(BoxArea& area) override;
};

struct CompositeGarnitureObjectData : RoomObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override {
    return std::make_shared<CompositeGarnitureObjectData>(*this);
  }

 protected:
  BoxObject* CreateObjectInternal(BoxArea& area) override;
};

}  // namespace DuduverudIzeriv::Serialization
