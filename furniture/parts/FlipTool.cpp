/*
 * Negates the current scale component, so a second flip on the same axis restores it; listeners
 * run after the change and get the mirror factors, not the new scale.
 */
#include "furniture/parts/FlipTool.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

void FlipTool::FlipX() {
  engine::Transform& t = GetTransform();
  const engine::Vector3 s = t.GetLocalScale();
  t.SetLocalScale({-s.x, s.y, s.z});
  onFlip.Invoke({-1, 1, 1});
}

void FlipTool::FlipZ() {
  engine::Log::Info("FlipZ");
  engine::Transform& t = GetTransform();
  const engine::Vector3 s = t.GetLocalScale();
  t.SetLocalScale({s.x, s.y, -s.z});
  onFlip.Invoke({1, 1, -1});
}

}  // namespace DuduverudIzeriv
