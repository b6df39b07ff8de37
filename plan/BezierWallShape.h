#pragma once
// BezierWallShape: a curved wall side, a band along the quadratic curve from the N1 axis end via
// the wall's control point to the N2 axis end, in MESH_DIVIDE_COUNT divisions, with square ends.
// The layout (vertex count, triangles) is fixed at Initialize; rebuilds copy new positions,
// normals and texture coordinates into it.

#include <memory>

#include "plan/WallShapeBase.h"

namespace DuduverudIzeriv {

class BezierWallShape final : public WallShapeBase {
 public:
  static constexpr int MESH_DIVIDE_COUNT = 10;

  static std::unique_ptr<BezierWallShape> Construct();

  engine::Mesh* Initialize(WallPartMono* parentPart) override;
  // `top` and `bot` are not used: curved walls are not mitred.
  void UpdateMesh(const engine::Vector2& top, const engine::Vector2& bot, const PlanArea::Wall& wall,
                  float hl) override;

  // The half band of this side (offset 0 on the positive side, -hw on the negative side).
  engine::Mesh* GetPositiveMesh(const engine::Vector2& control, float hl, float hw) const;
  engine::Mesh* GetNegativeMesh(const engine::Vector2& control, float hl, float hw) const;
  // Takes positions, normals and texture coordinates of `newMesh` and destroys it.
  void UpdateBezierMesh(engine::Mesh* newMesh);

 private:
  BezierWallShape() = default;
};

}  // namespace DuduverudIzeriv
