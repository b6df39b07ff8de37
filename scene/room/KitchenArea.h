#pragma once
// KitchenArea: the room area of the kitchen mode. It holds exactly one main complex object, the
// kitchen set, to which every object created in it is attached; the set is not in the area's own
// list and the kitchen record (KitchenAreaData) carries it separately.
// Errors are thrown to the caller (std::logic_error, std::runtime_error) with the messages
// "Main Complex Object already created", "You must create Main ComplexObject first" and
// "Kitchen Serialized Data Corrupted". Main thread only.

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

class KitchenArea : public RoomArea {
 public:
  engine::Handle<ComplexObject> mainComplexObject;

  ComplexObject* MainCO() const { return mainComplexObject.Get(); }
  // The set at the room corner with the given layers (its members take `roomObjLayer`).
  ComplexObject* CreateMainComplexObject(engine::SceneObject* skinGO, Corner corner, int complexObjLayer,
                                         int roomObjLayer);
  // Made through the room and attached to the set (bounds refitted).
  RoomObject* CreateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                  RoomObjectPlacement placement, int layer) override;
  RoomObject* CreateNewCompositeGarnitureObject(float height, float length, float width, engine::SceneObject* skinGO,
                                                RoomObjectPlacement placement, int layer) override;

  // The box-area keys and the main complex object.
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  // The area's own part, then the set: the old set's scene object goes first.
  bool Deserialize(const Serialization::BoxAreaData& data) override;
  void DeserializeGarniture(const Serialization::BoxAreaData& data);
  // The main complex object of the record made and restored in `area`.
  static ComplexObject* DeserializeGarniture(const Serialization::KitchenAreaData& data, RoomArea& area);
  // The record's kitchen moved as one piece before it is made: its set to `localPosition` across
  // the floor (the heights kept) and turned to `yawDegrees` about the vertical, every member kept
  // where it stands against the set. A member record that does not read stays as it is.
  static void PlaceGarniture(Serialization::KitchenAreaData& data, const engine::Vector3& localPosition, float yawDegrees);

  // One straight inner side of a room's wall across the floor, in the area's space (x, z): from
  // `a` to `b`, `inward` its unit normal into the room.
  struct WallSide {
    engine::Vector2 a, b, inward;
  };
  // The record's kitchen stood with the back of its run against the side nearest `near` (the
  // area's space) and turned to face the room, as PlaceGarniture moves it: the run is the modules
  // facing one way with the greatest width (their front is their +z), its footprint the modules'
  // boxes (the set's own box without modules). Along the side the run stands as near `near` as the side's length lets it, at
  // the side's middle when it is the longer. False, changing nothing, without a set or a side.
  static bool PlaceGarnitureAgainstWall(Serialization::KitchenAreaData& data, std::span<const WallSide> sides,
                                        const engine::Vector3& near);
  // The side nearest the point, none without a side of some length.
  static const WallSide* NearestWallSide(std::span<const WallSide> sides, const engine::Vector2& near);
  // What stands of the kitchen across the floor: the corners of every member's drawn model boxes
  // (the set's own parts too), each box turned as its model stands, in `space` (x, z; the world
  // without one). A box is taken as it is turned, not as the world's axes round it, so a run
  // turned to a wall not square to the axes fits that wall flush.
  static std::vector<engine::Vector2> SeenFootprint(const ComplexObject& kitchen, const engine::Transform* space);
  // The shift across the floor that takes a footprint's back (its points furthest out of the room)
  // onto the side and its middle along the side as near `near` as the side's length lets it.
  static engine::Vector2 ShiftAgainstWall(const WallSide& side, std::span<const engine::Vector2> footprint,
                                          const engine::Vector2& near);

 private:
  ComplexObject& RequireMainCO() const;
  bool restoring_ = false;
};

}  // namespace DuduverudIzeriv
