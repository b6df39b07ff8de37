#pragma once
// BoundedScale: sizes a model part so that the world bounds of its meshes take an exact size,
// and places it by the centre of those bounds instead of its pivot. Tabletops, plinths, legs,
// cornices, facade elements and partitions are sized through it. Lifecycle: OnCreate measures the
// part once (so nothing visibly changes); reading Scale or the corners does it first when needed.
// Sizes are in the parent's local units (metres). Main thread only.

#include <array>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

class BoundedScale : public engine::Component {
 public:
  // The wanted size of the part's mesh bounds.
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  // The bounds centre relative to the pivot, in the part's own axes at the current size.
  engine::Vector3 offset;
  bool m_bAwake = false;  // the size has been taken from the meshes

  engine::Transform& Trs() const { return GetTransform(); }
  engine::Vector3 Scale();
  void Scale(const engine::Vector3& value) { SetScale(value); }
  void SetScale(const engine::Vector3& value);
  // The bounds centre in the parent: the local position plus `offset`; zero once destroyed.
  engine::Vector3 LocalPosition() const;
  void LocalPosition(const engine::Vector3& value) { SetLocalPosition(value); }
  void SetLocalPosition(const engine::Vector3& lp);
  // `scale` becomes the part's present size; the part does not move.
  void SetSizesLikeSkin();
  // Applies `scale`. An axis on which the meshes have no extent keeps its present scale.
  void UpdateSkinScale();
  // The corners of a box of size `scale` centred on the pivot, placed by the part's world
  // position and rotation (unit scale): bottom ring, then top ring.
  std::array<engine::Vector3, 8> GetCorners();

 protected:
  void OnCreate() override { Initialize(); }

 private:
  void Initialize();
  bool flatLogged_ = false;
};

}  // namespace DuduverudIzeriv
