#pragma once
// AttachedRoomObject: the model of a replaceable part of a piece of furniture that behaves as a
// room object of its own (own box, own cutting box) while hanging inside its root room object's
// hierarchy. The user cannot move it by itself; it never shows metrics. Scale preservers in the
// model are stepped after every skin update, and at start the box takes the preserved size.
// Lifecycle: OnCreate drops the metrics; OnStart fits the box to the preservers; OnDestroy
// empties both events without raising them. Main thread only.

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class AttachedRoomObject : public RoomObject {
 public:
  engine::Handle<RoomObject> RootRoomObject;  // the piece of furniture the model belongs to
  engine::Event<> onBooleanUpdate;            // after each cut-out update
  engine::Event<> onDestroy;                  // subscribed by the replaceable part that owns it
  bool m_bTagChanged = false;                 // the model's "NotSkin" tag is lifted during skin updates

  // The four preserver steps on every scale preserver of the model, in order found; with
  // `bSetSize` and at least one preserver the box takes the size of the model's unit-scale bounds
  // seen from the object. Nothing without a model.
  void UpdateScalePreservers(bool bSetSize);
  // Only when `op` exists and the object has no cutter yet: takes it and sizes it.
  void SetBooleanOperator(Boolean::BooleanOperator* op);
  void BooleanUpdate() override;
  bool CanMove() override { return false; }
  bool IsAttachedRoomObject() const override { return true; }
  void SetRootRoomObject(IFurnitureRoomObject* root) override {
    RootRoomObject = root ? root->RoomHandle() : engine::Handle<RoomObject>();
  }
  engine::Event<>* OnRoomBooleanUpdate() override { return &onBooleanUpdate; }
  engine::Event<>* OnRoomObjectDestroyed() override { return &onDestroy; }
  // The skin's scene object, or the model the box wrapped in it (its single child).
  engine::Transform* ModelTrs() const;

  // parentRoId is the root's entity id (hyphenated), parentName the name of the scene object
  // the attached object hangs under.
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  // Hangs under the named child of the root found in the entity registry, when both are found;
  // then the room-object reader.
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnBeforeSkinUpdated() override;
  void OnSkinUpdated() override;
};

}  // namespace DuduverudIzeriv
