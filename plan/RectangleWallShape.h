#pragma once
// RectangleWallShape: a straight wall side, the unit box with its eight corners moved onto the
// side's mitred outline. Long faces get texture coordinates in metres (u along the wall, v up);
// the second channel runs 0..1 along the visible face, 0.2..0.8 at an end without neighbour or
// with a straight continuation. The bottom row is shrunk 0.001 along the box normals.

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plan/WallShapeBase.h"

namespace DuduverudIzeriv {

class RectangleWallShape final : public WallShapeBase {
 public:
  static std::unique_ptr<RectangleWallShape> Construct();

  // A copy of the cached unit box mesh.
  engine::Mesh* Initialize(WallPartMono* parentPart) override;
  void UpdateMesh(const engine::Vector2& top, const engine::Vector2& bot, const PlanArea::Wall& wall,
                  float hl) override;

  // The prism corners, top row first: axis N2, face N2, face N1, axis N1 (positive side).
  static std::array<engine::Vector3, 8> GetPositiveVertices(const engine::Vector2& top, const engine::Vector2& bot,
                                                            float hl);
  // Top row first: face N2, axis N2, axis N1, face N1 (negative side).
  static std::array<engine::Vector3, 8> GetNegativeVertices(const engine::Vector2& top, const engine::Vector2& bot,
                                                            float hl);
  // Moves the box corners onto `nv`, writes both texture channels; h is the wall height, ta and
  // ba the corner angles (degrees) at the N2 and N1 ends.
  void UpdateBoxMesh(const std::array<engine::Vector3, 8>& nv, float h, float ta, float ba);
  // Every vertex with y <= 0 moves by -value along its normal.
  static void ShrinkLoverPart(std::vector<engine::Vector3>& verts, const std::vector<engine::Vector3>& normals,
                              float value);

  const std::vector<engine::Vector2>& NormalizedUV() const { return m_frame->uv; }

  // The unit box as created: its texture coordinates and its corners (their signs). The same
  // for every straight side, so the sides share one copy while the box mesh holds it.
  struct BoxFrame {
    std::vector<engine::Vector2> uv;
    std::vector<engine::Vector3> vertices;
  };

 private:
  RectangleWallShape();
  std::shared_ptr<const BoxFrame> m_frame;
};

}  // namespace DuduverudIzeriv
