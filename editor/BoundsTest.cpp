/*
 * At start, turns a six-cornered circle into a flat outline, triangulates it and gives the
 * thickened mesh to the filter, or does nothing without one.
 */
#include "editor/BoundsTest.h"

#include <vector>

#include "core/geometry/PrimitiveHelper.h"
#include "core/geometry/Triangulator.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void BoundsTest::OnStart() {
  if (!mf.Exists()) mf = GetComponent<engine::MeshFilter>();
  if (!mf.Exists()) return;
  std::vector<engine::Vector2> outline;
  // The triangulator takes 2D points, so z becomes the outline's second coordinate.
  for (const engine::Vector3& p : PrimitiveHelper::GetCircleVertices(1, 6, 0)) outline.emplace_back(p.x, p.z);
  Triangulator triangulator(outline);
  mf->SetSharedMesh(triangulator.ToThickMesh(1));
}

}  // namespace DuduverudIzeriv
