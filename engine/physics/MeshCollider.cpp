/*
 * Answers ray, overlap, closest-point and box-sweep queries against the triangles of a mesh placed
 * by the object's transform. Each triangle query goes through Tree(), which rebuilds the cached
 * tree when the mesh or its version has changed. Rays are moved into mesh space and tested there,
 * while the other queries pick candidates by a world box and run exact tests on world-space
 * corners. Without a mesh, nothing is hit.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/TriangleTree.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Swept boxes of unbounded casts are cut here to keep the tree query finite.
constexpr float kLongestSweep = 1e6f;

}  // namespace

// The cache is keyed on mesh id and version, so swapping the mesh or raising its version forces a
// rebuild on the next query. Use the returned pointer only within the current query, since a later
// call may replace the tree.
const detail::TriangleTree* MeshCollider::Tree() const {
  const Mesh* mesh = mesh_.Get();
  if (!mesh) {
    tree_.reset();
    return nullptr;
  }
  if (!tree_ || treeMesh_ != mesh->GetId() || treeVersion_ != mesh->GetVersion()) {
    tree_ = std::make_shared<const detail::TriangleTree>(*mesh);
    treeMesh_ = mesh->GetId();
    treeVersion_ = mesh->GetVersion();
  }
  return tree_.get();
}

// The tree is in mesh space, so the world box is taken there by the inverse matrix and the corners
// are brought back. Candidates are only near the box; fn must do the exact test, and returns false
// to end the walk early.
template <class Fn>
void MeshCollider::ForTrianglesNear(const Bounds& worldBox, Fn&& fn) const {
  const detail::TriangleTree* tree = Tree();
  if (!tree) return;
  const Matrix4x4& m = GetTransform().GetLocalToWorldMatrix();
  std::vector<int> candidates;
  tree->Query(TransformBounds(m.Inverse(), worldBox), candidates);
  for (int t : candidates) {
    Vector3 a, b, c;
    tree->Corners(t, a, b, c);
    if (!fn(detail::Triangle{m.MultiplyPoint3x4(a), m.MultiplyPoint3x4(b), m.MultiplyPoint3x4(c)})) return;
  }
}

Bounds MeshCollider::GetBounds() const {
  const Mesh* mesh = mesh_.Get();
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!mesh) return Bounds(GetTransform().GetPosition(), Vector3::Zero());
  return TransformBounds(GetTransform().GetLocalToWorldMatrix(), mesh->GetBounds());
}

Vector3 MeshCollider::ClosestPoint(const Vector3& point) const {
  Vector3 best = point;
  float bestDist = Mathf::kInfinity;
  // The box covers the whole mesh and the point, so no triangle that could be closest is filtered
  // out. With no triangles the point itself is returned.
  Bounds all = GetBounds();
  all.Encapsulate(point);
  ForTrianglesNear(all, [&](const detail::Triangle& t) {
    const Vector3 q = detail::ClosestPointOnTriangle(point, t);
    const float d = (q - point).SqrMagnitude();
    if (d < bestDist) {
      bestDist = d;
      best = q;
    }
    return true;
  });
  return best;
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const detail::TriangleTree* tree = Tree();
  if (!tree) return false;
  const Matrix4x4& m = GetTransform().GetLocalToWorldMatrix();
  const Matrix4x4 inv = m.Inverse();
  // An affine map keeps the ray parameter, so t is the world distance along the unit direction.
  const Vector3 o = inv.MultiplyPoint3x4(ray.origin), d = inv.MultiplyVector(ray.direction);
  float t, u, v;
  int tri;
  // The tree is asked to cull back faces, hence the negated setting.
  if (!tree->Raycast(o, d, maxDistance, !Physics::GetQueriesHitBackfaces(), t, tri, u, v)) return false;
  Vector3 a, b, c;
  tree->Corners(tri, a, b, c);
  Vector3 n = Vector3::Cross(b - a, c - a);
  // The front side stays the front side under any transform: it is the side the local normal is on.
  if (Vector3::Dot(n, d) > 0.0f) n = -n;
  hit = RaycastHit{};
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  // Normals need the inverse transpose to stay perpendicular under uneven scale: with x scaled by
  // 2, normal (1,1,0) becomes (0.5,1,0) before normalizing, still at right angles to the stretched
  // edge (2,-1,0).
  hit.normal = Vector3::Normalize(inv.Transpose().MultiplyVector(n));
  // The tree numbers triangles its own way; callers get the index in the mesh.
  hit.triangleIndex = tree->SourceIndex(tri);
  // Weights of corners a, b and c, summing to 1: u = 0.25 and v = 0.25 leave 0.5 for a.
  hit.barycentricCoordinate = {1.0f - u - v, u, v};
  hit.collider = const_cast<MeshCollider*>(this);
  return true;
}

bool MeshCollider::OverlapsBox(const detail::Box& box) const {
  bool found = false;
  ForTrianglesNear(box.AxisAlignedBounds(), [&](const detail::Triangle& t) {
    found = detail::Overlap(box, t);
    return !found;
  });
  return found;
}

bool MeshCollider::OverlapsSphere(const Vector3& center, float radius) const {
  bool found = false;
  ForTrianglesNear(Bounds(center, Vector3(2 * radius, 2 * radius, 2 * radius)), [&](const detail::Triangle& t) {
    // The tolerance makes a sphere that merely touches a triangle count as apart.
    found = (detail::ClosestPointOnTriangle(center, t) - center).Magnitude() < radius - detail::kContactTolerance;
    return !found;
  });
  return found;
}

detail::Sweep MeshCollider::SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const {
  Bounds swept = box.AxisAlignedBounds();
  detail::Box end = box;
  // An infinite distance times a zero direction component would be NaN, so the end box is placed
  // at a finite distance.
  end.center += direction * Mathf::Min(maxDistance, kLongestSweep);
  swept.Encapsulate(end.AxisAlignedBounds());
  detail::Sweep best;
  bool startOverlap = false;
  ForTrianglesNear(swept, [&](const detail::Triangle& t) {
    const detail::Sweep s = detail::SweepBox(box, direction, maxDistance, t);
    // One triangle overlapping the start box settles the result for the whole mesh, even if a hit
    // on another triangle was already found.
    if (s.kind == detail::Sweep::Kind::StartOverlap) {
      startOverlap = true;
      return false;
    }
    if (s.kind == detail::Sweep::Kind::Hit && (best.kind != detail::Sweep::Kind::Hit || s.distance < best.distance))
      best = s;
    return true;
  });
  if (startOverlap) {
    detail::Sweep s;
    s.kind = detail::Sweep::Kind::StartOverlap;
    return s;
  }
  return best;
}

}  // namespace engine
