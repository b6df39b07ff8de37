#include "smarthome/devices/FrustumTool.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

engine::Matrix4x4 FrustumTool::Projection() const {
  return engine::Matrix4x4::Perspective(fov, aspect, nearClipPlane, farClipPlane);
}

const std::array<engine::Plane, 6>& FrustumTool::WorldPlanes() const {
  const engine::Matrix4x4& placement = GetTransform().GetLocalToWorldMatrix();
  // The placement is compared by its bits: one block compare instead of sixteen float tests (a
  // zero that changed its sign only builds the planes once more).
  if (built_.valid && built_.nearClip == nearClipPlane && built_.farClip == farClipPlane && built_.aspect == aspect &&
      built_.fov == fov && std::memcmp(placement.m, built_.localToWorld.m, sizeof placement.m) == 0)
    return built_.planes;
  built_.valid = true;
  built_.nearClip = nearClipPlane;
  built_.farClip = farClipPlane;
  built_.aspect = aspect;
  built_.fov = fov;
  built_.localToWorld = placement;
  // The engine's perspective projection already opens along +Z (the object's forward), so its
  // planes need no mirroring; each is carried into world space by the object's matrix.
  std::array<engine::Plane, 6>& planes = built_.planes;
  planes = engine::GeometryUtility::CalculateFrustumPlanes(Projection());
  const engine::Matrix4x4 toLocal = placement.Inverse();
  for (engine::Plane& plane : planes) {
    const float local[4] = {plane.normal.x, plane.normal.y, plane.normal.z, plane.distance};
    float world[4];
    for (int j = 0; j < 4; ++j) {
      world[j] = 0;
      for (int i = 0; i < 4; ++i) world[j] += toLocal(i, j) * local[i];
    }
    const float length = std::sqrt(world[0] * world[0] + world[1] * world[1] + world[2] * world[2]);
    if (length <= 0) continue;
    plane.normal = engine::Vector3(world[0], world[1], world[2]) / length;
    plane.distance = world[3] / length;
  }
  return planes;
}

bool FrustumTool::CheckBounds(const engine::Bounds& box) const {
  return engine::GeometryUtility::TestPlanesAABB(WorldPlanes(), box);
}

bool FrustumTool::ContainsPoint(const engine::Vector3& point) const { return ContainsPoint(WorldPlanes(), point); }

bool FrustumTool::ContainsPoint(const std::array<engine::Plane, 6>& planes, const engine::Vector3& point) {
  // The box test for a box of no size: on the inner side of every plane. All six are tested
  // without an early way out: which plane a point lies beyond differs from point to point.
  bool inside = true;
  for (const engine::Plane& plane : planes) inside &= !(plane.GetDistanceToPoint(point) < 0.0f);
  return inside;
}

std::array<engine::Vector3, 8> FrustumTool::LocalCorners() const {
  const engine::Matrix4x4 back = Projection().Inverse();
  const float corners[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  std::array<engine::Vector3, 8> out;
  for (int face = 0; face < 2; ++face)
    for (int i = 0; i < 4; ++i)
      out[face * 4 + i] = back.MultiplyPoint(engine::Vector3(corners[i][0], corners[i][1], face == 0 ? -1.0f : 1.0f));
  return out;
}

void FrustumTool::ClampValues() {
  nearClipPlane = std::max(nearClipPlane, 0.0001f);
  farClipPlane = std::max(farClipPlane, nearClipPlane);
  fov = std::clamp(fov, 1.0f, 179.0f);
  aspect = std::max(aspect, 0.01f);
}

void FrustumTool::OnCreate() {
  engine::Shader* shader = engine::Shader::Find("Custom/GLShader");
  if (!shader) shader = engine::Shader::Find("Hidden/Internal-Colored");
  if (!shader) return;
  engine::Material* material = engine::Material::Create(shader);
  material->SetHideFlags(engine::HideFlags::HideAndDontSave);
  glMaterial = material;
}

void FrustumTool::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<FrustumTool> self(this);
  render_ = render->OnPostRender().Subscribe([self](engine::Camera* camera) {
    if (const FrustumTool* tool = self.Get()) tool->Draw(camera);
  });
}

void FrustumTool::Draw(engine::Camera* camera) const {
  if (!drawFrustrum_ || !camera) return;
  if ((camera->GetCullingMask() & (1 << GetSceneObject().GetLayer())) == 0) return;
  const std::array<engine::Vector3, 8> c = LocalCorners();
  engine::GL::SetPass(glMaterial.Get());
  engine::GL::PushMatrix();
  engine::GL::MultMatrix(GetTransform().GetLocalToWorldMatrix());
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(glColor);
  auto line = [&c](int a, int b) {
    engine::GL::Vertex(c[a]);
    engine::GL::Vertex(c[b]);
  };
  for (int face = 0; face < 2; ++face)
    for (int i = 0; i < 4; ++i) line(face * 4 + i, face * 4 + (i + 1) % 4);
  for (int i = 0; i < 4; ++i) line(i, i + 4);
  engine::GL::End();
  engine::GL::PopMatrix();
}

}  // namespace DuduverudIzeriv
