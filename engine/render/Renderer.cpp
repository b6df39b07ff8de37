#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  const Vector3 c = m.MultiplyPoint3x4(local.center);
  const Vector3 e = local.extents;
  Vector3 ext;
  for (int row = 0; row < 3; ++row)
    ext[row] = Mathf::Abs(m(row, 0)) * e.x + Mathf::Abs(m(row, 1)) * e.y + Mathf::Abs(m(row, 2)) * e.z;
  Bounds b;
  b.center = c;
  b.extents = ext;
  return b;
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      shadowCasting_(other.shadowCasting_),
      receiveShadows_(other.receiveShadows_),
      lightmapIndex_(other.lightmapIndex_),
      realtimeLightmapIndex_(other.realtimeLightmapIndex_),
      lightmapScaleOffset_(other.lightmapScaleOffset_),
      realtimeLightmapScaleOffset_(other.realtimeLightmapScaleOffset_) {}

Material* Renderer::GetSharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = material;
}

std::vector<Material*> Renderer::GetSharedMaterials() const {
  std::vector<Material*> out;
  for (const auto& m : materials_) out.push_back(m.Get());
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  materials_.assign(materials.begin(), materials.end());
}

Material* Renderer::OwnMaterialAt(std::size_t slot) {
  Material* m = materials_[slot].Get();
  if (!m) return nullptr;
  if (std::find(own_.begin(), own_.end(), m->GetId()) != own_.end()) return m;
  Material* copy = Material::Create(*m);
  copy->SetName(m->GetName() + kInstanceSuffix);
  // Every slot holding the same shared material switches to the one copy.
  const ObjectId sharedId = m->GetId();
  for (auto& h : materials_)
    if (h.Id() == sharedId) h = copy;
  own_.push_back(copy->GetId());
  return copy;
}

Material* Renderer::GetMaterial() { return materials_.empty() ? nullptr : OwnMaterialAt(0); }

void Renderer::SetMaterial(Material* material) {
  SetSharedMaterial(material);
  if (material) own_.push_back(material->GetId());
}

std::vector<Material*> Renderer::GetMaterials() {
  std::vector<Material*> out;
  for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnMaterialAt(i));
  return out;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials) {
  SetSharedMaterials(materials);
  for (Material* m : materials)
    if (m) own_.push_back(m->GetId());
}

Matrix4x4 Renderer::GetLocalToWorldMatrix() const { return GetTransform().GetLocalToWorldMatrix(); }

Bounds Renderer::GetBounds() const {
  Bounds local;
  if (!GetLocalBounds(local)) return Bounds(GetTransform().GetPosition(), Vector3::Zero());
  return TransformBounds(GetLocalToWorldMatrix(), local);
}

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  const Bounds b = GetBounds();
  const int layerBit = 1 << GetSceneObject().GetLayer();
  for (Camera* cam : Camera::GetAllCameras()) {
    if ((cam->GetCullingMask() & layerBit) == 0) continue;
    if (GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*cam), b)) return true;
  }
  return false;
}

}  // namespace engine
