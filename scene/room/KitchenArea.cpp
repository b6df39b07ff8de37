#include "scene/room/KitchenArea.h"

#include <stdexcept>

#include "scene/RecordCreation.h"

namespace DuduverudIzeriv {

std::shared_ptr<Serialization::BoxAreaData> KitchenArea::Serialize() {
  ComplexObject* co = mainComplexObject.Get();
  if (!co) throw std::logic_error("You must create Main ComplexObject first");
  return BoxArea::Serialize<Serialization::KitchenAreaData>([co](Serialization::KitchenAreaData& data) {
    if (auto record = std::dynamic_pointer_cast<Serialization::ComplexObjectData>(co->Serialize()))
      data.mainComplexObject = *record;
  });
}

ComplexObject* KitchenArea::DeserializeGarniture(const Serialization::KitchenAreaData& data, RoomArea& area) {
  if (!data.HasMainComplexObject()) throw std::runtime_error("Kitchen Serialized Data Corrupted");
  Serialization::ComplexObjectData record = data.mainComplexObject;
  return dynamic_cast<ComplexObject*>(RecordCreation::CreateAndDeserialize(record, &area));
}

}  // namespace DuduverudIzeriv
