#pragma once
// ComplexObject: a composite room object holding other room objects. Its record nests the
// members' records (they are not in the area's list), and a restored complex object brings its
// members back at once. Lifecycle: that of the room object.

#include <vector>

#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class ComplexObject : public RoomObject {
 public:
  std::vector<engine::Handle<RoomObject>> objects;  // the room objects it holds
  // Height above the floor (metres) at which its wall parts bind.
  float bindDistanceFromFloor = 0;

  // Asks for the bounds to be recomputed from the parts in the next frame.
  virtual void UpdateBoundsInNextFrame() {}

  // Attaches its parts to it so that it moves as one, and releases them again.
  virtual void ParentChilds(bool updateBounds) { (void)updateBounds; }
  virtual void UnParentChilds(bool updateBounds) { (void)updateBounds; }
  // Takes `ro` as a part (once) and becomes its parent complex object.
  virtual void AttachRoomObject(RoomObject* ro, bool updateBounds) {
    (void)updateBounds;
    if (!ro || ro == this) return;
    ro->parentComplexObj = this;
    for (const auto& h : objects)
      if (h.Raw() == ro) return;
    objects.emplace_back(ro);
  }
  // ComplexObjectData with the members wrapped; the kitchen options and composition of the record
  // it was restored from are kept, and so are its members while none was restored.
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  // Restores the object and, from a ComplexObjectData, its members into the parent area.
  void Deserialize(const Serialization::BoxObjectData& data) override;

  // Drops `ro` from the parts.
  virtual void RemoveRoomObject(RoomObject* ro) {
    for (auto it = objects.begin(); it != objects.end(); ++it)
      if (it->Raw() == ro) {
        objects.erase(it);
        return;
      }
  }
 protected:
  // After the room object's own handling, every member goes at once.
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
