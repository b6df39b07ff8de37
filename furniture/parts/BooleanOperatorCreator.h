#pragma once
// BooleanOperatorCreator: gives a model part (a sink, a hob) a cutter shaped like the part's mesh
// or like a box, which cuts the tabletop and other parts of the same furniture. The cutter is a
// child object "Boolean Operator" made at most once. Lifecycle: OnCreate takes the box collider
// of its own object and makes the cutter. BooleanOperatorCreatorManual is set up from code.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class BoxCollider;
class MeshFilter;
}  // namespace engine

namespace DuduverudIzeriv {

namespace Boolean {
class BooleanOperator;
}

class BooleanOperatorCreator : public engine::Component {
 public:
  engine::Handle<Boolean::BooleanOperator> boolOperator;
  engine::Handle<engine::BoxCollider> boxCollider;
  engine::Vector3 boundSize;  // of the box cut-out, metres

  Boolean::BooleanOperator* BoolOperator() const { return boolOperator.Get(); }
  engine::MeshFilter* MeshFilter() const { return meshFilter_.Get(); }
  // Makes the cutter when there is none and a mesh or a box collider gives it a shape.
  void InitBooleanOperator();
  virtual void InitBooleanOperator(engine::BoxCollider* bc) { (void)bc; }
  virtual void InitBooleanOperator(engine::MeshFilter* mf) { (void)mf; }
  // Cuts on the layers of `layer` when the cutter exists.
  void BooleanUpdate(int layer, bool addSecondMaterial);
  // Stores the shape only; the cutter follows at the next UpdateBooleanSize.
  void SetMesh(engine::MeshFilter* mesh);
  void SetBoxCollider(engine::BoxCollider* collider);
  // Fits the cutter to the mesh, else to the box; nothing without a cutter.
  virtual void UpdateBooleanSize();

 protected:
  void OnCreate() override;
  // A copy of a model shapes its cutter by the copy's mesh.
  void OnCloned(const engine::CloneMap& map) override;
  // A new "Boolean Operator" object under this one with local position zero and no rotation;
  // `keepWorldScale` keeps its world scale, otherwise its local scale is one.
  Boolean::BooleanOperator* MakeOperator(bool keepWorldScale);

  engine::Handle<engine::MeshFilter> meshFilter_;  // model
};

class BooleanOperatorCreatorManual : public BooleanOperatorCreator {
 public:
  engine::MeshFilter* TargetMeshFilter() const { return targetMeshFilter_.Get(); }
  void InitBooleanOperator(engine::MeshFilter* mf) override;
  void InitBooleanOperator(engine::BoxCollider* bc) override { InitBooleanOperator(bc, engine::Vector3::One()); }
  // The box is the collider's size times `lossyScale`, axis by axis; an attached room object on
  // the collider's object takes the cutter as its cut-out.
  void InitBooleanOperator(engine::BoxCollider* bc, const engine::Vector3& lossyScale);
  void UpdateBooleanSize() override;

 protected:
  void OnCreate() override {}

 private:
  engine::Handle<engine::MeshFilter> targetMeshFilter_;  // model
};

}  // namespace DuduverudIzeriv
