/*
 * Finds a line's box in local space: world-space points are first taken through the inverse
 * transform, and a line without points returns false and leaves the caller's box as it was.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

bool LineRenderer::GetLocalBounds(Bounds& bounds) const {
  if (positions_.empty()) return false;
  const Matrix4x4 toLocal = useWorldSpace_ ? GetTransform().GetWorldToLocalMatrix() : Matrix4x4::Identity();
  Vector3 mn = toLocal.MultiplyPoint3x4(positions_[0]), mx = mn;
  for (const Vector3& p : positions_) {
    const Vector3 q = toLocal.MultiplyPoint3x4(p);
    mn = Vector3::Min(mn, q);
    mx = Vector3::Max(mx, q);
  }
  bounds.SetMinMax(mn, mx);
  bounds.Expand(Mathf::Max(Mathf::Abs(startWidth_), Mathf::Abs(endWidth_)));
  return true;
}

}  // namespace engine
