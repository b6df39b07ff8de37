#pragma once
// MeshCollider: the triangles of a shared mesh (a surface, not a solid). Rays hit front faces
// only unless Physics hits back faces; a bounding-volume tree is built per mesh version on first
// use. No lifecycle steps.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace detail {
class TriangleTree;
}

class MeshCollider final : public Collider {
 public:
  Mesh* GetSharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

  Bounds GetBounds() const override;
  Vector3 ClosestPoint(const Vector3& point) const override;
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool OverlapsBox(const detail::Box& box) const override;
  bool OverlapsSphere(const Vector3& center, float radius) const override;
  detail::Sweep SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const override;

 private:
  // The tree of the current mesh, or null without a mesh.
  const detail::TriangleTree* Tree() const;
  // World-space corners of the triangles whose boxes meet the world box.
  template <class Fn>
  void ForTrianglesNear(const Bounds& worldBox, Fn&& fn) const;

  Handle<Mesh> mesh_;
  mutable std::shared_ptr<const detail::TriangleTree> tree_;
  mutable ObjectId treeMesh_;
  mutable std::uint64_t treeVersion_ = 0;
};

}  // namespace engine
