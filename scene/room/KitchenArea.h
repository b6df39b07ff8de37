#pragma once
// KitchenArea: the room area of the kitchen constructor: its main complex object is the whole
// kitchen set, and the kitchen record (KitchenAreaData) carries it.

#include <memory>

#include "engine/scene/Handle.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

class KitchenArea : public RoomArea {
 public:
  engine::Handle<ComplexObject> mainComplexObject;

  // The box-area keys and the main complex object; std::logic_error "You must create Main
  // ComplexObject first" without one.
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  // The main complex object of the record made and restored in `area`; std::runtime_error
  // "Kitchen Serialized Data Corrupted" when the record has none.
  static ComplexObject* DeserializeGarniture(const Serialization::KitchenAreaData& data, RoomArea& area);
};

}  // namespace DuduverudIzeriv
