#pragma once
// KitchenArea: the room area of the kitchen mode. It holds exactly one main complex object, the
// kitchen set, to which every object created in it is attached; the set is not in the area's own
// list and the kitchen record (KitchenAreaData) carries it separately.
// Errors are thrown to the caller (std::logic_error, std::runtime_error) with the messages
// "Main Complex Object already created", "You must create Main ComplexObject first" and
// "Kitchen Serialized Data Corrupted". Main thread only.

#include <memory>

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

 private:
  ComplexObject& RequireMainCO() const;
  bool restoring_ = false;
};

}  // namespace DuduverudIzeriv
