/*
 * Creates the octree and works out how deep it may be divided before cells reach the minimum size.
 */
#include "materials/occlusion/StaticRuntimeOcclusionManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

void StaticRuntimeOcclusionManager::OnCreate() {
  const float half = m_octreeSize / 2;
  m_octree = std::make_unique<BaseOctree>(m_octreeSize,
                                          GetTransform().GetPosition() + engine::Vector3(half, half, half));
}

int StaticRuntimeOcclusionManager::GetHierarchyDepth() const {
  int halvings = 0;
  // For 100 and 0.5 this counts 8 halvings, clamped to 7, so GetResultCellSize gives 100 / 128 =
  // 0.78125. The limit of 16 ends the loop for a minimum of 0.
  for (float size = m_octreeSize; size > m_minCellSize && halvings < 16; size /= 2) ++halvings;
  return std::clamp(halvings, 0, 7);
}

float StaticRuntimeOcclusionManager::GetResultCellSize() const {
  float size = m_octreeSize;
  for (int i = GetHierarchyDepth(); i > 0; --i) size /= 2;
  return size;
}

std::function<int()> StaticRuntimeOcclusionManager::GenerateMaxOctreeRoutine() {
  return [this, step = 0]() mutable -> int {
    if (step >= GetHierarchyDepth()) return -1;
    AddNewOctreeLevel();
    return step++;
  };
}

}  // namespace DuduverudIzeriv
