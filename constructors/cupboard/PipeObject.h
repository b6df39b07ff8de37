#pragma once
// PipeObject: a wardrobe clothes rail. Its section is always a circle of its diameter (Width and
// Height), it spans between the nearest obstacles, and it carries copies of clothes models under
// "ClothesRoot", spread at equal gaps along it. Lifecycle: OnCreate (BoxObject's, then the clothes
// root). Main thread only.

#include <memory>
#include <vector>

#include "constructors/cupboard/CupboardInnerObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv::Cupboard {

class PipeObject : public CupboardInnerObject {
 public:
  static constexpr const char* kPivotTag = "pivot";

  // One clothes model copy on the rail.
  class ClothesTransform {
   public:
    // A copy of `prefab` under `parent` whose "pivot" descendant, when there is one, lies on the
    // rail; std::invalid_argument without a template.
    ClothesTransform(const engine::SceneObject* prefab, engine::Transform& parent);
    engine::Handle<engine::Transform> trs;
    engine::Vector3 offset;
    void UpdatePosition(float localX);
  };

  engine::Handle<engine::Transform> clothesRoot;
  std::vector<ClothesTransform> clothes;

  // The larger of Width and Height; setting it sets both.
  float Diameter() const;
  void SetDiameter(float value);
  // Nothing without a template.
  void AddClothes(const engine::SceneObject* prefab);
  // Nothing without clothes; the others stay where they are.
  void RemoveLastClothes();
  void SpreadClothes();

  void Place(const engine::Vector3& localPos, float width, float height) override;
  using CupboardInnerObject::Place;
  void SetScale(float height, float length, float width) override;
  using CupboardInnerObject::SetScale;
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Serialize_PipeObject(Serialization::PipeObjectData& data) const;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv::Cupboard
