/*
 * Derives the six planes of a view volume from a world-to-clip matrix and tests boxes against
 * them.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

namespace engine {

namespace {

// Dividing w by the normal's length too keeps distances in world units; a zero normal leaves the
// plane at its default.
Plane FromRow(const Vector4& r) {
  const Vector3 n{r.x, r.y, r.z};
  const float len = n.Magnitude();
  Plane p;
  if (len > 0.0f) {
    p.normal = n / len;
    p.distance = r.w / len;
  }
  return p;
}

Vector4 Add(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 Sub(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
  return CalculateFrustumPlanes(camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
  // Clip space keeps -w <= x, y, z <= w inside.
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  // The left bound -w <= x means (r3 + r0) · p >= 0, so the summed row is the plane itself; x <= w
  // gives the difference.
  return {FromRow(Add(r3, r0)), FromRow(Sub(r3, r0)), FromRow(Add(r3, r1)),
          FromRow(Sub(r3, r1)), FromRow(Add(r3, r2)), FromRow(Sub(r3, r2))};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
  for (const Plane& p : planes) {
    const Vector3& n = p.normal;
    // The box's half-size along the normal: normal (0.6, 0.8, 0) with extents of 1 reaches 1.4, so
    // a centre 1.4 behind the plane still passes.
    const float reach = Mathf::Abs(n.x) * b.extents.x + Mathf::Abs(n.y) * b.extents.y + Mathf::Abs(n.z) * b.extents.z;
    if (p.GetDistanceToPoint(b.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
