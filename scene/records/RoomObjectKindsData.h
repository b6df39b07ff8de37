#pragma once
// The records of the room-object kinds: windows, partitions, attached parts, the substrate, the
// dynamic mesh, constructor, wardrobe and facade holders, characters, ladders and expanding
// objects. Each rebuilds its object through the room area's creation operation for its kind.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv::Serialization {

// The wall binding is not stored: a restored window finds its wall again from its position.
struct WindowObjectData : RoomObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<WindowObjectData>(*this); }
};

struct PartitionRoomObjectData : RoomObjectData {
  std::int32_t currentPrimitive = 0;  // ExtendedPrimitiveType

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<PartitionRoomObjectData>(*this); }
};

// Derives from the box record: the plan's underlay, always restored onto the area's one substrate.
struct SubstrateRoomObjectData : BoxObjectData {
  std::string textureUrl;
  std::string textureData;  // the image file as Base64 text
  engine::Vector2 sp1, sp2;  // the reference segment's ends
  bool active = false;       // the drawing is shown

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<SubstrateRoomObjectData>(*this); }
};

struct DynamicMeshRoomObjectData : RoomObjectData {
  std::vector<engine::Vector2> arr2Dpoints;  // the outline

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<DynamicMeshRoomObjectData>(*this); }
};

// m_dataType is the constructor's kind: CupboardDoors 0, FurnitureModuleArea 1, CupboardLegs 2
// (legs keep their own record as JSON text in m_legsData).
struct ConstructorRoomObjectData : RoomObjectData {
  std::int32_t m_dataType = 0;
  CupboardDoorsConstuctorData m_doorsData;
  FurnitureModuleAreaData m_fmAreaData;
  std::string id;  // the door set's catalog item, full name
  std::string m_legsData;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<ConstructorRoomObjectData>(*this); }
};

struct CupboardObjectData : RoomObjectData {
  std::string jsonData;  // the wardrobe's CupboardAreaData
  std::string id;        // its catalog item, full name

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<CupboardObjectData>(*this); }
};

struct FacadeRoomObjectData : RoomObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FacadeRoomObjectData>(*this); }
};

struct CharacterRoomObjectData : RoomObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<CharacterRoomObjectData>(*this); }
};

struct LadderObjectData : RoomObjectData {
  float m_fTopOverhang = 0.01f;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<LadderObjectData>(*this); }
};

struct ExpandingRoomObjectData : RoomObjectData {
  engine::Vector3 expandDirection;

  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<ExpandingRoomObjectData>(*this); }
};

}  // namespace DuduverudIzeriv::Serialization
