/*
 * Finds cameras in the current world and converts points between world, viewport and screen space.
 * Going out, a point passes through the view and projection matrices to viewport coordinates, then
 * through the pixel rect to pixels. Coming back, the view-space point is rebuilt from the field of
 * view or orthographic size and the aspect, without inverting the projection. Matrices and rects
 * are computed anew on each call, so a change to the transform, the fields or the shared screen
 * size shows at once.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
int gScreenWidth = 1920;
int gScreenHeight = 1080;
}  // namespace

// Zero or negative sizes become 1, so a camera covering the whole screen keeps a pixel rect that
// can be divided by.
void Camera::SetScreenSize(int width, int height) {
  gScreenWidth = width > 0 ? width : 1;
  gScreenHeight = height > 0 ? height : 1;
}
int Camera::GetScreenWidth() { return gScreenWidth; }
int Camera::GetScreenHeight() { return gScreenHeight; }

Camera* Camera::GetMain() {
  // From the world's index of cameras (a scene holds a few), not a walk of every object: of the
  // enabled cameras on active objects carrying the tag, the first in scene order, as a search
  // by the tag would find it. Nearly always there is one, and nothing to order.
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  std::vector<Component*> found;
  world->ComponentsOfType(typeid(Camera), &detail::IsComponentOf<Camera>, found);
  // Filtering comes before sorting, so only cameras that qualify are put in order; one whose scene
  // is unset or not loaded is dropped too.
  std::erase_if(found, [](const Component* c) {
    const SceneObject& o = c->GetSceneObject();
    return !c->IsActiveAndEnabled() || o.IsDestroyed() || !o.CompareTag(kMainCameraTag) || !o.GetScene() ||
           !o.GetScene()->IsLoaded();
  });
  if (found.empty()) return nullptr;
  world->SortInSceneOrder(found);
  return static_cast<Camera*>(found.front());
}

std::vector<Camera*> Camera::GetAllCameras() {
  std::vector<Camera*> out;
  World* world = World::CurrentOrNull();
  if (!world) return out;
  for (Camera* c : world->FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  return out;
}

Rect Camera::GetPixelRect() const {
  const Rect r = rect_.Normalized();
  // Each edge is clamped on its own, so a rect reaching past the screen is cut, not shifted: x
  // from -0.25 to 0.5 on a 1920-pixel screen covers pixels 0 to 960.
  const float x0 = Mathf::Clamp01(r.xMin()), x1 = Mathf::Clamp01(r.xMax());
  const float y0 = Mathf::Clamp01(r.yMin()), y1 = Mathf::Clamp01(r.yMax());
  return Rect::MinMaxRect(x0 * gScreenWidth, y0 * gScreenHeight, x1 * gScreenWidth, y1 * gScreenHeight);
}

int Camera::GetPixelWidth() const { return static_cast<int>(std::lround(GetPixelRect().width)); }
int Camera::GetPixelHeight() const { return static_cast<int>(std::lround(GetPixelRect().height)); }

float Camera::GetAspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const Rect p = GetPixelRect();
  return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::GetProjectionMatrix() const {
  const float aspect = GetAspect();
  if (orthographic_)
    return Matrix4x4::Ortho(-orthographicSize_ * aspect, orthographicSize_ * aspect, -orthographicSize_, orthographicSize_,
                            near_, far_);
  return Matrix4x4::Perspective(fieldOfView_, aspect, near_, far_);
}

Matrix4x4 Camera::GetCameraToWorldMatrix() const {
  const Transform& t = GetTransform();
  // Unit scale keeps view-space z a distance in world units even when the object is scaled.
  return Matrix4x4::TRS(t.GetPosition(), t.GetRotation(), Vector3::One());
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const { return GetCameraToWorldMatrix().Inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = GetWorldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = GetProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  // The tiny divisor avoids dividing by zero when w is 0. The returned z is the view depth, not
  // the clip depth, which is what ViewportToWorldPoint expects back.
  const float w = clip.w != 0.0f ? clip.w : 1e-20f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect p = GetPixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Rect p = GetPixelRect();
  // An axis on which the pixel rect has no size gives 0 instead of a division by zero.
  return {p.width != 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height != 0.0f ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  // Perspective half-height grows with depth: 60 degrees at z = 10 gives about 5.77 units, while
  // an orthographic view has the same half-height at every depth. At z = 0 every perspective point
  // falls on the camera's position.
  const float halfH = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::kDeg2Rad) * v.z;
  const float halfW = halfH * GetAspect();
  const Vector3 view{(v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z};
  return GetCameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  // The caller's z is ignored. A perspective direction runs from the camera through this point, so
  // it needs a nonzero near distance; orthographic rays are all parallel.
  const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, near_});
  if (orthographic_) return Ray(onNear, GetTransform().GetForward());
  return Ray(onNear, onNear - GetTransform().GetPosition());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
