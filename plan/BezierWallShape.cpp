/*
 * Builds one side of a curved wall and keeps a single mesh for it, into which each rebuild is
 * copied. Initialize must run first, since it creates that mesh; UpdateMesh then computes a
 * temporary mesh for the wall's current size and control point, and UpdateBezierMesh transfers it.
 */
#include "plan/BezierWallShape.h"

#include "core/geometry/BezierUtils.h"
#include "engine/render/Mesh.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"

namespace DuduverudIzeriv {

using engine::Vector2;

std::unique_ptr<BezierWallShape> BezierWallShape::Construct() {
  return std::unique_ptr<BezierWallShape>(new BezierWallShape());
}

engine::Mesh* BezierWallShape::Initialize(WallPartMono* parentPart) {
  WallShapeBase::Initialize(parentPart);
  // Only the layout counts here; the first rebuild replaces every position.
  const bool positive = !parentPart || parentPart->IsPositive();
  engine::Mesh* mesh = BezierUtils::GetBezierWallMesh(Vector2(0, -1), Vector2(-1, 0), Vector2(0, 1), MESH_DIVIDE_COUNT,
                                                      0.2f, positive ? 0.0f : -0.2f);
  m_mesh = mesh;
  return mesh;
}

engine::Mesh* BezierWallShape::GetPositiveMesh(const Vector2& control, float hl, float hw) const {
  return BezierUtils::GetBezierWallMesh(Vector2(0, -hl), control, Vector2(0, hl), MESH_DIVIDE_COUNT, hw, 0.0f);
}

engine::Mesh* BezierWallShape::GetNegativeMesh(const Vector2& control, float hl, float hw) const {
  return BezierUtils::GetBezierWallMesh(Vector2(0, -hl), control, Vector2(0, hl), MESH_DIVIDE_COUNT, hw, -hw);
}

void BezierWallShape::UpdateMesh(const Vector2& top, const Vector2& bot, const PlanArea::Wall& wall, float hl) {
  (void)top;
  (void)bot;
  // Each side covers half the thickness: a width of 0.3 gives 0.15, with offset 0 on the positive
  // side and -0.15 on the negative.
  const float hw = wall.Width() * 0.5f;
  const PlanWallMono* mono = m_parentPart ? m_parentPart->ParentMono() : nullptr;
  const Vector2 c = mono ? mono->BezierControl() : Vector2(-0.5f, 0.0f);
  const bool positive = !m_parentPart || m_parentPart->IsPositive();
  UpdateBezierMesh(positive ? GetPositiveMesh(c, hl, hw) : GetNegativeMesh(c, hl, hw));
}

void BezierWallShape::UpdateBezierMesh(engine::Mesh* newMesh) {
  if (!newMesh) return;
  // Triangles are not copied, so the new mesh must use the same MESH_DIVIDE_COUNT as Initialize
  // for the indices to fit.
  if (engine::Mesh* mesh = m_mesh.Get()) {
    mesh->SetVertices(newMesh->GetVertices());
    mesh->SetNormals(newMesh->GetNormals());
    mesh->SetUV(newMesh->GetUV());
    mesh->RecalculateBounds();
  }
  // Destroyed even when the kept mesh is gone, so temporary meshes do not pile up over rebuilds.
  engine::Object::DestroyImmediate(newMesh);
}

}  // namespace DuduverudIzeriv
