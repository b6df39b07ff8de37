#pragma once
// StaticRuntimeOcclusionManager: owns the octree of the static occlusion grid, a cube of
// `m_octreeSize` whose minimum corner is the component's position. Only the root is made; the
// full tree can be generated level by level (GenerateMaxOctreeRoutine) but nothing uses it for
// drawing. Lifecycle: OnCreate makes the octree.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "materials/occlusion/BaseOctree.h"

namespace DuduverudIzeriv {

class StaticRuntimeOcclusionManager : public engine::Component {
 public:
  float m_octreeSize = 100;
  float m_minCellSize = 0.5f;

  BaseOctree* Octree() const { return m_octree.get(); }
  // Halvings of the size down to the minimum cell (at most 16 counted), clamped to 0..7.
  int GetHierarchyDepth() const;
  float GetResultCellSize() const;
  bool AddNewOctreeLevel() { return m_octree && m_octree->GenerateNewLevel(); }
  // A fresh step-wise generator: each call adds one level and gives its index, until the depth
  // is reached (then -1).
  std::function<int()> GenerateMaxOctreeRoutine();

 protected:
  void OnCreate() override;

 private:
  std::unique_ptr<BaseOctree> m_octree;
};

}  // namespace DuduverudIzeriv
