// MeshUtils: filtered renderer walks and mesh combining.
#include "core/geometry/MeshUtils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using engine::CombineInstance;
using engine::Handle;
using engine::Material;
using engine::Mesh;
using engine::Renderer;
using engine::SceneObject;
using engine::Transform;

namespace {

std::vector<Handle<Material>> ToHandles(const std::vector<Material*>& materials) {
  return std::vector<Handle<Material>>(materials.begin(), materials.end());
}

std::vector<Material*> ToPointers(const std::vector<Handle<Material>>& materials) {
  std::vector<Material*> out;
  out.reserve(materials.size());
  // A handle that yields null keeps its slot, so material i still belongs to submesh i.
  for (const auto& m : materials) out.push_back(m.Get());
  return out;
}

// Destroys the temporary baked meshes when combining ends, also on an error.
class TemporaryMeshes {
 public:
  TemporaryMeshes() = default;
  // Copying is barred because two copies would both destroy the same meshes.
  TemporaryMeshes(const TemporaryMeshes&) = delete;
  TemporaryMeshes& operator=(const TemporaryMeshes&) = delete;
  ~TemporaryMeshes() {
    for (const auto& m : meshes_)
      if (Mesh* mesh = m.Get()) engine::Object::DestroyImmediate(mesh);
  }
  void Add(const Handle<Mesh>& mesh) { meshes_.push_back(mesh); }

 private:
  std::vector<Handle<Mesh>> meshes_;
};

// A mesh made of the entries, each submesh kept apart. The vertex budget counts each source mesh
// once, but every entry brings all vertices of its mesh, so a group of multi-submesh sources may
// still need 32-bit indices; it gets them rather than losing its geometry.
Mesh* CombineEntries(const std::string& name, const std::vector<CombineInstance>& entries, bool merge) {
  Mesh* mesh = Mesh::Create(name);
  // Counts vertices per entry, not per mesh: a mesh of 30000 vertices with three submeshes adds
  // 90000. The index format is chosen before combining so that the written indices fit it.
  std::size_t total = 0;
  for (const CombineInstance& e : entries)
    if (const Mesh* m = e.mesh.Get()) total += m->GetVertexCount();
  if (total > engine::kMaxVertices16) mesh->SetIndexFormat(engine::IndexFormat::UInt32);
  mesh->CombineMeshes(entries, merge, true);
  return mesh;
}

}  // namespace

std::vector<MeshUtils::MeshContainer> MeshUtils::MeshContainer::GetContainers(std::span<Renderer* const> renderers) {
  std::vector<MeshContainer> out;
  for (Renderer* renderer : renderers) {
    if (!renderer || !renderer->IsEnabled()) continue;
    // The current pose has to be baked into a new mesh. The true flag marks that mesh as
    // temporary: whoever takes the containers must destroy it, while the shared mesh of a filter,
    // taken below, must be left alone.
    if (auto* smr = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
      if (!smr->GetSharedMesh()) continue;
      Mesh* baked = Mesh::Create(smr->GetSharedMesh()->GetName());
      smr->BakeMesh(baked);
      out.push_back({baked, smr->GetLocalToWorldMatrix(), ToHandles(smr->GetMaterials()), true});
    } else if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
      const auto* filter = renderer->GetSceneObject().GetComponent<engine::MeshFilter>();
      // A filter without a mesh has nothing to combine.
      if (!filter || !filter->GetSharedMesh()) continue;
      out.push_back({filter->GetSharedMesh(), filter->GetTransform().GetLocalToWorldMatrix(),
                     ToHandles(renderer->GetMaterials()), false});
    }
  }
  return out;
}

void MeshUtils::GetChildsRecursivelyFiltered(Transform* transform, std::vector<Transform*>& list,
                                             const std::unordered_set<std::string>& ignoreNames,
                                             const std::unordered_set<std::string>& ignoreTags) {
  const SceneObject& o = transform->GetSceneObject();
  // Returning before the append prunes the whole branch. This applies to the starting transform
  // too, so an inactive root adds nothing. Only the object's own active flag is read, not that of
  // its parents.
  if (ignoreNames.contains(o.GetName()) || ignoreTags.contains(o.GetTag()) || !o.ActiveSelf()) return;
  list.push_back(transform);
  for (Transform* child : transform->Children()) GetChildsRecursivelyFiltered(child, list, ignoreNames, ignoreTags);
}

std::vector<MeshUtils::MeshContainer> MeshUtils::CombineMeshes(std::span<Renderer* const> renderers) {
  if (renderers.empty()) return {};
  std::vector<MeshContainer> sources = MeshContainer::GetContainers(renderers);
  // Filled before the return and the throw that follow, so the baked meshes are destroyed on each
  // way out, but not until the combined meshes have been built from them.
  TemporaryMeshes temporaries;
  for (const MeshContainer& s : sources)
    if (s.isSkinedMesh) temporaries.Add(s.m_mesh);
  if (sources.empty()) return {};

  std::vector<CombineContainer> groups(1);
  std::size_t total = 0;
  std::size_t next = 0;
  while (next < sources.size()) {
    const MeshContainer& s = sources[next];
    CombineContainer& group = groups.back();
    total += s.m_mesh->GetVertexCount();
    // Groups fill greedily in source order. Meshes of 40000, 30000 and 20000 vertices give 40000,
    // then 70000, which reaches the limit; a second group opens with 30000 and grows to 50000.
    if (total >= kVertexLimit) {
      // A mesh of 65536 vertices or more would be retried in new groups for ever; meeting an empty
      // group stops it. Combining starts only after this loop, so a throw leaves no combined
      // meshes behind.
      if (group.m_combs.empty())
        throw std::runtime_error("Mesh vertex count exceeded, but 'm_combs' count == 0; " + s.m_mesh->GetName());
      // This may move the groups in memory, so the reference above must not be used afterwards;
      // the next pass takes it anew.
      groups.emplace_back();
      total = 0;
      continue;  // the same source again, in the new group
    }
    ++next;
    // Submeshes without a material, and materials without a submesh, are left out, which keeps the
    // two lists equal in length and order.
    const int k = std::min(static_cast<int>(s.m_mats.size()), s.m_mesh->GetSubMeshCount());
    for (int i = 0; i < k; ++i) {
      group.m_combs.push_back({s.m_mesh, i, s.m_tfm});
      group.m_mats.push_back(s.m_mats[static_cast<std::size_t>(i)]);
    }
  }

  std::vector<MeshContainer> out;
  out.reserve(groups.size());
  // The positions are in world space already, so the zero matrix is not a transform to apply.
  for (const CombineContainer& group : groups)
    out.push_back({CombineEntries("Combined Mesh", group.m_combs, false), engine::Matrix4x4::Zero(), group.m_mats, false});
  return out;
}

SceneObject* MeshUtils::CombineMeshes(std::span<Renderer* const> renderers, const std::string& name) {
  const std::vector<MeshContainer> containers = CombineMeshes(renderers);
  if (containers.empty()) return nullptr;
  SceneObject* root = SceneObject::Create(name);
  for (std::size_t i = 0; i < containers.size(); ++i) {
    SceneObject* child = SceneObject::Create(name + std::to_string(i));
    child->GetTransform().SetParent(&root->GetTransform(), false);
    child->AddComponent<engine::MeshFilter>()->SetSharedMesh(containers[i].m_mesh.Get());
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(ToPointers(containers[i].m_mats));
  }
  return root;
}

SceneObject* MeshUtils::CombineChildrenMeshes(const SceneObject* source) {
  struct Group {
    Handle<Material> material;
    std::vector<CombineInstance> entries;
  };
  std::vector<Group> groups;
  for (const engine::MeshFilter* filter : source->GetComponentsInChildren<engine::MeshFilter>(false)) {
    Mesh* mesh = filter->GetSharedMesh();
    // The entry made below takes submesh 0 alone, so a mesh with more would lose geometry.
    if (!mesh || mesh->GetSubMeshCount() > 1) continue;
    const auto* renderer = filter->GetSceneObject().GetComponent<engine::MeshRenderer>();
    Material* material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!material) continue;
    // The linear search over a vector keeps the groups in first-met order, which fixes the submesh
    // order. Meshes with materials red, blue, red give two groups: red with two entries, blue with
    // one.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.material == material; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{material, {}});
    group->entries.push_back({mesh, 0, filter->GetTransform().GetLocalToWorldMatrix()});
  }

  // Each group merged into one world-space part, then the parts kept as submeshes.
  TemporaryMeshes parts;
  std::vector<CombineInstance> partEntries;
  std::vector<Material*> materials;
  for (const Group& g : groups) {
    Mesh* part = CombineEntries("", g.entries, true);
    parts.Add(part);
    // Merging has already put the vertices in world space, hence the identity; the source matrix
    // would move them twice.
    partEntries.push_back({part, 0, engine::Matrix4x4::Identity()});
    materials.push_back(g.material.Get());
  }
  // Reached without groups too: the result is then an object whose mesh was combined from no
  // entries, not null. The parts must outlive the last combining and are destroyed on return.
  SceneObject* result = SceneObject::Create();
  result->AddComponent<engine::MeshFilter>()->SetSharedMesh(CombineEntries("", partEntries, false));
  result->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
  return result;
}

}  // namespace DuduverudIzeriv
