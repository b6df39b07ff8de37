#pragma once
// CharacterRoomObject: a human figure placed in the room. The model keeps its own size; the box
// takes it. Lifecycle: the box collider is on only once the model has arrived (OnStart switches
// it off unless the model came before the object's first frame), OnStart hides the bounds and
// the metrics. A model's walking controller is taken over through
// ICharacterWalkingController. Main thread only.

#include <memory>

#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class CharacterRoomObject : public RoomObject {
 public:
  static constexpr const char* kCharacterTag = "Character";

  // Only the box collider's size: the model keeps its scale.
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;
  void TryDeserializeSkinFurnitureController() override;
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;

 protected:
  void OnStart() override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* model) override;
};

}  // namespace DuduverudIzeriv
