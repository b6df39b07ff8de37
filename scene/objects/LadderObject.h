#pragma once
// LadderObject: a staircase between two floors of a plan. On a plan floor its height is always
// the floor's height plus a small top overhang; it cuts its opening with its cutting box, and
// every mesh of its model gets a collider so that the steps can be hit.
// Lifecycle: OnCreate makes the cutter and turns the box into a trigger. Main thread only.

#include <memory>

#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class LadderObject : public RoomObject {
 public:
  float m_fTopOverhang = 0.01f;  // metres above the floor's height

  // On a plan floor the height becomes the floor's height plus the overhang.
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;
  // False when `value` is about the present overhang; otherwise the height is recomputed.
  bool SetTopOverhang(float value);
  void OnParentFloorChanged(const std::shared_ptr<IRoomObjectsFloor>& floor) override;
  // A mesh collider on every mesh holder of the model.
  static void CreateMeshColliders(engine::SceneObject* model);

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  // The overhang first, so that the height is computed with it.
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* model) override;
  void OnSetSkinGO(engine::SceneObject* model) override;
};

}  // namespace DuduverudIzeriv
