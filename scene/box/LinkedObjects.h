#pragma once
// LinkedObjects: objects copied as one (Serialization::LinkedObjectsData) and the room objects
// made from that record in an area, each placed relative to the first of them.

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "scene/records/ProjectRecords.h"

namespace DuduverudIzeriv {

class BoxArea;
class BoxObject;
class RoomObject;

class LinkedObjects {
 public:
  explicit LinkedObjects(Serialization::LinkedObjectsData data) : data_(std::move(data)) {}

  // The record of the objects; none for fewer than two (or a null or destroyed one among them).
  static std::shared_ptr<Serialization::LinkedObjectsData> CreateLinkedObjectsData(
      const std::vector<BoxObject*>& objectsArr);

  const Serialization::LinkedObjectsData& Data() const { return data_; }
  bool IsDataCorrect() const { return data_.IsDataCorrect(); }
  // Makes the record's objects in the area, in order; false when the record is not correct or the
  // objects were made already.
  bool CreateLinkedObjects(BoxArea& area);
  // Places the made objects relative to the first one as the record says.
  void AlignDeserializedObjects();
  // An entry is empty where the record did not make a room object.
  const std::vector<engine::Handle<RoomObject>>& DeserailizedObjects() const { return objects_; }

 private:
  Serialization::LinkedObjectsData data_;
  std::vector<engine::Handle<RoomObject>> objects_;
  bool created_ = false;
};

}  // namespace DuduverudIzeriv
