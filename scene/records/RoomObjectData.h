#pragma once
// RoomObjectData, AttachedRoomObjectData, CompositeGarnitureObjectData: records of room objects.
// Vector3Int is an integer vector written as {"x","y","z"}; furnControllerData is the furniture
// component's saved state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/records/BoxObjectData.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/FurnitureControllerData.h"

namespace DuduverudIzeriv::Serialization {

struct Vector3Int : engine::JsonRecord {
  std::int32_t x = 0, y = 0, z = 0;

  Vector3Int() = default;
  Vector3Int(std::int32_t ax, std::int32_t ay, std::int32_t az) : x(ax), y(ay), z(az) {}
  void Fields(engine::JsonFields& f) override {
    f("x", x);
    f("y", y);
    f("z", z);
  }
  bool operator==(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct RoomObjectData : BoxObjectData {
  std::int32_t placement = 1;  // ObjectPlacement bits
  engine::Vector3 currentRotation;  // degrees
  engine::Vector3 localNormal;
  std::string parentCoId;  // 32 hex digits without hyphens, or empty
  std::string parentGrId;  // hyphenated 8-4-4-4-12, or empty
  std::string parentCatalogId;
  Vector3Int flipScale;  // -1, 0 or 1 per axis
  FurnitureControllerData furnControllerData;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<RoomObjectData>(*this); }

};

// parentRoId: the root room object's entity id (hyphenated); parentName: the scene object the
// attached object hangs under.
struct AttachedRoomObjectData : RoomObjectData {
  std::string parentRoId;
  std::string parentName;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<AttachedRoomObjectData>(*this); }

};

// A kitchen set: its tabletop, apron or leg container and legs (each a null-marked or empty
// record when absent) and, when it has top cornices, their switches.
struct CompositeGarnitureObjectData : RoomObjectData {
  TabletopData tabletopData;
  ArpronContainerData arpronData;
  LegsContainerData legsData;
  std::vector<TabletopPlinthData> tabletopPlinthData;  // never filled
  CorniceData corniceData;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override {
    return std::make_shared<CompositeGarnitureObjectData>(*this);
  }

};

}  // namespace DuduverudIzeriv::Serialization
