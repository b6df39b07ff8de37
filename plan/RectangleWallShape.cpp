/*
 * Initialize gives each side its own copy of the box mesh and remembers the untouched box as a
 * frame shared between sides. UpdateMesh turns the outline into eight corners for the positive or
 * negative side, and UpdateBoxMesh sends every mesh vertex to one of them by the signs of its
 * position in that frame. Initialize must come first, since without a mesh an update does nothing.
 */
#include "plan/RectangleWallShape.h"

#include <cmath>

#include "core/geometry/PrimitiveHelper.h"
#include "core/utils/UtilsGeometry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "plan/PlanWall.h"
#include "plan/WallPartMono.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// An end without neighbour (angle 0) or with a straight continuation (180 within 0.1) keeps the
// second texture channel off the very edge.
Vector2 EndRange(float angle) {
  // The angle's sign is ignored for the straight case: 179.95 and -180 both count as open, 90 does
  // not.
  const bool open = UtilsGeometry::FEQ(std::fabs(angle), 180.0f, 0.1f) || engine::Mathf::Approximately(angle, 0.0f);
  return open ? Vector2(0.2f, 0.8f) : Vector2(0.0f, 1.0f);
}

// The frame of the box mesh as it is now: the one the last side took while the mesh still holds
// the same, else a new one. Plan sides are built on the main thread; each thread keeps its own.
std::shared_ptr<const RectangleWallShape::BoxFrame> SharedBoxFrame(const engine::Mesh& box) {
  // The weak pointer keeps nothing alive: once the last side using the frame is gone, the next
  // call builds a new one.
  thread_local std::weak_ptr<const RectangleWallShape::BoxFrame> last;
  const std::vector<Vector2>& uv = box.GetUV();
  const std::vector<Vector3>& vertices = box.GetVertices();
  if (auto kept = last.lock(); kept && kept->uv == uv && kept->vertices == vertices) return kept;
  auto made = std::make_shared<const RectangleWallShape::BoxFrame>(RectangleWallShape::BoxFrame{uv, vertices});
  last = made;
  return made;
}

const std::shared_ptr<const RectangleWallShape::BoxFrame>& EmptyBoxFrame() {
  // Gives m_frame something to point at from construction, so NormalizedUV returns an empty list
  // before Initialize instead of following null.
  static const auto empty = std::make_shared<const RectangleWallShape::BoxFrame>();
  return empty;
}

}  // namespace

RectangleWallShape::RectangleWallShape() : m_frame(EmptyBoxFrame()) {}

std::unique_ptr<RectangleWallShape> RectangleWallShape::Construct() {
  return std::unique_ptr<RectangleWallShape>(new RectangleWallShape());
}

engine::Mesh* RectangleWallShape::Initialize(WallPartMono* parentPart) {
  WallShapeBase::Initialize(parentPart);
  const engine::Mesh* box = PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Cube);
  engine::Mesh* copy = box ? engine::Mesh::Copy(*box) : engine::Mesh::Create("Cube");
  m_mesh = copy;
  // The frame has to be taken before the first update moves the copy's vertices.
  m_frame = SharedBoxFrame(*copy);
  return copy;
}

std::array<Vector3, 8> RectangleWallShape::GetPositiveVertices(const Vector2& top, const Vector2& bot, float hl) {
  std::array<Vector3, 8> v;
  for (int row = 0; row < 2; ++row) {
    // Corners keep the unit height of the box, so the wall's height enters only through the
    // texture coordinates.
    const float y = row == 0 ? 0.5f : -0.5f;
    v[row * 4 + 0] = {0.0f, y, hl};
    v[row * 4 + 1] = {top.x, y, top.y};
    v[row * 4 + 2] = {bot.x, y, bot.y};
    v[row * 4 + 3] = {0.0f, y, -hl};
  }
  return v;
}

std::array<Vector3, 8> RectangleWallShape::GetNegativeVertices(const Vector2& top, const Vector2& bot, float hl) {
  std::array<Vector3, 8> v;
  for (int row = 0; row < 2; ++row) {
    const float y = row == 0 ? 0.5f : -0.5f;
    v[row * 4 + 0] = {top.x, y, top.y};
    v[row * 4 + 1] = {0.0f, y, hl};
    v[row * 4 + 2] = {0.0f, y, -hl};
    v[row * 4 + 3] = {bot.x, y, bot.y};
  }
  return v;
}

void RectangleWallShape::UpdateMesh(const Vector2& top, const Vector2& bot, const PlanArea::Wall& wall, float hl) {
  // A side without a parent part counts as positive, here and in UpdateBoxMesh, and the two must
  // agree because the corner order differs between them.
  const bool positive = !m_parentPart || m_parentPart->IsPositive();
  if (positive)
    UpdateBoxMesh(GetPositiveVertices(top, bot, hl), wall.Height(), wall.N2BotAngle(), wall.N1BotAngle());
  else
    UpdateBoxMesh(GetNegativeVertices(top, bot, hl), wall.Height(), wall.N2TopAngle(), wall.N1TopAngle());
}

void RectangleWallShape::UpdateBoxMesh(const std::array<Vector3, 8>& nv, float h, float ta, float ba) {
  engine::Mesh* mesh = m_mesh.Get();
  const std::vector<Vector3>& boxVertices = m_frame->vertices;
  // Vertices are matched to the frame by index, so a mesh with another vertex count is left alone.
  if (!mesh || mesh->GetVertexCount() != boxVertices.size()) return;
  const bool positive = !m_parentPart || m_parentPart->IsPositive();
  // Corner slots of the top row; the bottom row is 4 further.
  const int faceN2 = positive ? 1 : 0, axisN2 = positive ? 0 : 1, axisN1 = positive ? 3 : 2, faceN1 = positive ? 2 : 3;
  const Vector2 a = EndRange(ta), b = EndRange(ba);

  std::vector<Vector3> verts(boxVertices.size());
  std::vector<Vector2> uv = mesh->GetUV();
  std::vector<Vector2> uv2 = m_frame->uv;
  const std::vector<Vector3>& normals = mesh->GetNormals();
  uv.resize(verts.size());
  uv2.resize(verts.size());
  for (std::size_t i = 0; i < verts.size(); ++i) {
    // The signs come from the original box, not from the mesh: after one update the axis corners
    // lie at x = 0 and no longer tell their side.
    const Vector3& o = boxVertices[i];
    const bool face = positive ? o.x > 0.0f : o.x < 0.0f;
    const bool n2 = o.z > 0.0f;
    const bool upper = o.y > 0.0f;
    // On the positive side the box corner (0.5, -0.5, 0.5) is face, N2 and lower, so it takes slot
    // 1 + 4 = 5, which is (top.x, -0.5, top.y).
    const int slot = face ? (n2 ? faceN2 : faceN1) : (n2 ? axisN2 : axisN1);
    verts[i] = nv[static_cast<std::size_t>(slot + (upper ? 0 : 4))];
    const Vector3 n = i < normals.size() ? normals[i] : Vector3::Zero();
    if (std::fabs(n.x) > 0.5f) {  // one of the two long faces
      uv[i] = {verts[i].z, upper ? h * 0.5f : -h * 0.5f};
      // The two long faces run in opposite directions. With ta = 90 and ba = 0, a is (0, 1) and b
      // is (0.2, 0.8): the +x face goes from 0.2 at N1 to 1 at N2, the -x face from 0.8 at N1 to 0
      // at N2.
      const float u = n.x > 0.0f ? (n2 ? a.y : b.x) : (n2 ? a.x : b.y);
      uv2[i] = {u, upper ? 1.0f : 0.0f};
    }
  }
  // Runs after the texture coordinates are written, so they follow the unshrunk outline.
  ShrinkLoverPart(verts, normals, 0.001f);
  mesh->SetVertices(std::move(verts));
  mesh->SetUV(std::move(uv));
  mesh->SetUV2(std::move(uv2));
  mesh->RecalculateBounds();
}

void RectangleWallShape::ShrinkLoverPart(std::vector<Vector3>& verts, const std::vector<Vector3>& normals, float value) {
  // A vertex of the bottom face has the normal (0, -1, 0), so it rises from -0.5 to -0.499; the
  // lower vertices of the other faces move inwards.
  for (std::size_t i = 0; i < verts.size() && i < normals.size(); ++i)
    if (verts[i].y <= 0.0f) verts[i] -= normals[i] * value;
}

}  // namespace DuduverudIzeriv
