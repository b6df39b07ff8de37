// MeshTransform: world boxes of measured meshes.
#include "core/utils/MeshTransform.h"

#include <limits>
#include <stdexcept>

#include "core/utils/Utils.h"

namespace DuduverudIzeriv {

using engine::Bounds;
using engine::Vector3;

// Existence is tested through the handles. An unreadable mesh skips the recalculation and keeps
// the bounds it has.
MeshTransform::MeshTransform(engine::Mesh* mesh_, engine::Transform* transform, engine::Renderer* renderer)
    : mesh(mesh_), trs(transform), rend(renderer) {
  if (!mesh.Exists()) throw std::invalid_argument("Mesh can't be null");
  if (!trs.Exists()) throw std::invalid_argument("Transform can't be null");
  if (mesh_->IsReadable()) mesh_->RecalculateBounds();
}

engine::SkinnedMeshRenderer* MeshTransform::Smr() const {
  return dynamic_cast<engine::SkinnedMeshRenderer*>(rend.Get());
}

std::vector<Vector3> MeshTransform::GetWorldVertices() const {
  // The matrix includes the scales of the parents, so the points need no further scaling.
  const engine::Matrix4x4& m = trs->GetLocalToWorldMatrix();
  const std::vector<Vector3>& local = mesh->GetVertices();
  std::vector<Vector3> out;
  out.reserve(local.size());
  for (const Vector3& v : local) out.push_back(m.MultiplyPoint3x4(v));
  return out;
}

Bounds MeshTransform::VertexToBounds(std::span<const Vector3> points) {
  // No points would leave the starting extremes in place: an infinite box.
  if (points.empty()) return Bounds();
  // The lower extreme is negated max, since numeric_limits<float>::min is the smallest positive
  // normal value and would miss maxima below it.
  constexpr float kMax = std::numeric_limits<float>::max();
  Vector3 mn(kMax, kMax, kMax), mx(-kMax, -kMax, -kMax);
  for (const Vector3& p : points) {
    mn = Vector3::Min(mn, p);
    mx = Vector3::Max(mx, p);
  }
  // Bounds takes centre and size: corners (0, 0, 0) and (2, 4, 0) give centre (1, 2, 0) and size
  // (2, 4, 0).
  return Bounds(mn + (mx - mn) * 0.5f, mx - mn);
}

Bounds MeshTransform::CalculateBoundsByWorldVertices() const { return VertexToBounds(GetWorldVertices()); }

Bounds MeshTransform::CalculateBoundsBySkinnedMesh() const {
  return Utils::TransformBoundsWithoutScale(VertexToBounds(mesh->GetVertices()), trs.Get());
}

// The order of the tests matters, as the later branches read vertices.
Bounds MeshTransform::CalculateWorldBounds() const {
  if (!mesh->IsReadable() && rend.Exists()) return rend->GetBounds();
  // Tested before the vertex paths because VertexToBounds would answer the default box, which
  // knows nothing of the object's position.
  if (mesh->GetVertexCount() == 0) return Bounds(trs->GetPosition(), Vector3::Zero());
  if (Smr()) return CalculateBoundsBySkinnedMesh();
  return CalculateBoundsByWorldVertices();
}

}  // namespace DuduverudIzeriv
