// Utils: boxes of scene objects from their renderers and meshes, and the baked-mesh cache.
#include "core/utils/Utils.h"
#include "core/utils/detail/TextCase.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using engine::Bounds;
using engine::Renderer;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kSmallestSize = 0.0001f;

Bounds SmallestBox(const SceneObject* object) {
  return Bounds(object->GetTransform().GetPosition(), Vector3(kSmallestSize, kSmallestSize, kSmallestSize));
}

// The auxiliary geometry of dimension arrows, whatever the ignore tag.
bool IsArrowGeometry(const SceneObject& object) {
  const std::string name = detail::ToLowerText(object.GetName());
  return name.find("arrowline") != std::string::npos || name.find("capline") != std::string::npos ||
         name.find("arrow") != std::string::npos;
}

bool CarriesIgnoreTag(const SceneObject& object, std::string_view ignoreTag) {
  return !ignoreTag.empty() && object.CompareTag(ignoreTag);
}

// Puts the object back exactly as it was, also when measuring throws.
class PlacementRestorer {
 public:
  explicit PlacementRestorer(Transform& t)
      : t_(t),
        parent_(t.GetParent()),
        siblingIndex_(t.GetSiblingIndex()),
        position_(t.GetLocalPosition()),
        rotation_(t.GetLocalRotation()),
        scale_(t.GetLocalScale()) {}
  PlacementRestorer(const PlacementRestorer&) = delete;
  PlacementRestorer& operator=(const PlacementRestorer&) = delete;
  ~PlacementRestorer() {
    t_.SetParent(parent_, false);
    t_.SetSiblingIndex(siblingIndex_);
    t_.SetLocalPosition(position_);
    t_.SetLocalRotation(rotation_);
    t_.SetLocalScale(scale_);
  }

 private:
  Transform& t_;
  Transform* parent_;
  std::size_t siblingIndex_;
  Vector3 position_;
  engine::Quaternion rotation_;
  Vector3 scale_;
};

Bounds MeasureLocal(SceneObject* object, bool resetScale, const std::string_view* ignoreTag) {
  Transform& t = object->GetTransform();
  PlacementRestorer restore(t);
  // Nothing may yield between the detach and the restore.
  t.SetParent(nullptr, true);
  Utils::ResetTransform(&t, resetScale);
  return ignoreTag ? Utils::GetGlobalBoundsOfObject(object, *ignoreTag) : Utils::GetGlobalBoundsOfObject(object);
}

}  // namespace

Bounds UtilsObjectBounds::GetGlobalBoundsOfObject(const SceneObject* object) {
  const std::vector<Renderer*> renderers = object->GetComponentsInChildren<Renderer>(false);
  if (renderers.empty()) return SmallestBox(object);
  Bounds box = renderers.front()->GetBounds();
  for (const Renderer* r : renderers) box.Encapsulate(r->GetBounds());
  return box;
}

Bounds UtilsObjectBounds::GetGlobalBoundsOfObject(const SceneObject* object, std::string_view ignoreTag) {
  const std::vector<Renderer*> renderers = object->GetComponentsInChildren<Renderer>(false);
  if (renderers.empty()) return SmallestBox(object);
  Bounds box;  // Attention: starts at the world origin, which so always lies inside.
  for (const Renderer* r : renderers) {
    const SceneObject& o = r->GetSceneObject();
    if (CarriesIgnoreTag(o, ignoreTag) || IsArrowGeometry(o)) continue;
    box.Encapsulate(r->GetBounds());
  }
  return box;
}

Bounds UtilsObjectBounds::GetLocalBoundsOfObject(SceneObject* object) { return GetLocalBoundsOfObject(object, false); }

Bounds UtilsObjectBounds::GetLocalBoundsOfObject(SceneObject* object, bool resetScale) {
  return MeasureLocal(object, resetScale, nullptr);
}

Bounds UtilsObjectBounds::GetLocalBoundsOfObject(SceneObject* object, bool resetScale, std::string_view ignoreTag) {
  return MeasureLocal(object, resetScale, &ignoreTag);
}

Bounds UtilsObjectBounds::CalculateGlobalBoundsOfObject(const SceneObject* object) {
  return CalculateGlobalBoundsOfObject(object, "");
}

Bounds UtilsObjectBounds::CalculateGlobalBoundsOfObject(const SceneObject* object, std::string_view ignoreTag) {
  const std::vector<MeshTransform> meshes = GetObjectMeshes(object, ignoreTag);
  if (meshes.empty()) return SmallestBox(object);
  Bounds box = meshes.front().CalculateWorldBounds();
  for (std::size_t i = 1; i < meshes.size(); ++i) box.Encapsulate(meshes[i].CalculateWorldBounds());
  return box;
}

std::vector<MeshTransform> UtilsObjectBounds::GetObjectMeshes(const SceneObject* object, std::string_view ignoreTag) {
  std::vector<MeshTransform> out;
  for (engine::SkinnedMeshRenderer* smr : object->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
    engine::Mesh* shared = smr->GetSharedMesh();
    if (CarriesIgnoreTag(smr->GetSceneObject(), ignoreTag) || !shared) continue;
    engine::Handle<engine::Mesh>& entry = skinMeshCache[shared->GetId()];
    if (!entry.Exists()) entry = engine::Mesh::Create(shared->GetName());
    engine::Mesh* baked = entry.Get();
    baked->Clear();
    smr->BakeMesh(baked);
    out.emplace_back(baked, &smr->GetTransform(), smr);
  }
  for (engine::MeshFilter* filter : object->GetComponentsInChildren<engine::MeshFilter>(false)) {
    const SceneObject& o = filter->GetSceneObject();
    if (CarriesIgnoreTag(o, ignoreTag)) continue;
    Renderer* renderer = o.GetComponent<Renderer>();
    engine::Mesh* mesh = filter->GetSharedMesh();
    if (renderer && mesh) out.emplace_back(mesh, &filter->GetTransform(), renderer);
  }
  return out;
}

std::array<Vector3, 8> UtilsObjectBounds::GetWorldCornersOfObject(SceneObject* object) {
  const Bounds local = GetLocalBoundsOfObject(object);
  const Transform& t = object->GetTransform();
  const engine::Matrix4x4 placement = engine::Matrix4x4::TRS(t.GetPosition(), t.GetRotation(), Vector3::One());
  std::array<Vector3, 8> corners = Utils::BoundsPoints(local);
  for (Vector3& c : corners) c = placement.MultiplyPoint3x4(c);
  return corners;
}

}  // namespace DuduverudIzeriv
