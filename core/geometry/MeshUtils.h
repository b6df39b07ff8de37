#pragma once
// MeshUtils: collects the renderers under an object while skipping named or tagged subtrees, and
// combines the meshes of many renderers into world-space meshes of at most 65535 vertices each,
// one submesh per source submesh with its material. Main thread only.

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class MeshUtils {
 public:
  MeshUtils() = delete;

  // A new combined mesh begins when the running vertex total would reach this.
  static constexpr std::size_t kVertexLimit = 65536;

  // One mesh ready to be combined.
  struct MeshContainer {
    engine::Handle<engine::Mesh> m_mesh;  // for a skinned renderer a temporary mesh of the baked pose
    engine::Matrix4x4 m_tfm;              // local to world
    std::vector<engine::Handle<engine::Material>> m_mats;  // one per submesh, the renderer's own copies
    bool isSkinedMesh = false;

    // One container per enabled mesh renderer (with a filter that has a mesh) or skinned
    // renderer, in the given order; other renderer kinds are skipped.
    static std::vector<MeshContainer> GetContainers(std::span<engine::Renderer* const> renderers);
  };

  // One combined mesh under construction.
  class CombineContainer {
   public:
    std::vector<engine::CombineInstance> m_combs;
    std::vector<engine::Handle<engine::Material>> m_mats;  // one per entry
  };

  // Components of type T on the object and its kept descendants, depth first.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenFiltered(const engine::SceneObject* object,
                                                         std::span<const std::string> ignoreNames,
                                                         std::span<const std::string> ignoreTags);
  // Appends the transform and its kept descendants; an object that is inactive itself, or whose
  // name or tag is listed, is skipped with its whole subtree.
  static void GetChildsRecursivelyFiltered(engine::Transform* transform, std::vector<engine::Transform*>& list,
                                           const std::unordered_set<std::string>& ignoreNames,
                                           const std::unordered_set<std::string>& ignoreTags);

  // One container per combined mesh ("Combined Mesh", world-space positions); empty for no
  // renderers. Throws std::runtime_error "Mesh vertex count exceeded, but 'm_combs' count == 0; "
  // + name for a single mesh over the budget; nothing is combined then. Temporary baked meshes
  // are destroyed in every case.
  static std::vector<MeshContainer> CombineMeshes(std::span<engine::Renderer* const> renderers);
  // A new object at the world origin named `name` with children name0, name1, ... showing the
  // combined meshes; null (and no object) when there is nothing to combine.
  static engine::SceneObject* CombineMeshes(std::span<engine::Renderer* const> renderers, const std::string& name);
  // A new object with one mesh of the source's single-submesh child meshes, one submesh per
  // shared material in first-met order. The source is left unchanged.
  static engine::SceneObject* CombineChildrenMeshes(const engine::SceneObject* source);
};

template <class T>
std::vector<T*> MeshUtils::GetComponentsInChildrenFiltered(const engine::SceneObject* object,
                                                           std::span<const std::string> ignoreNames,
                                                           std::span<const std::string> ignoreTags) {
  const std::unordered_set<std::string> names(ignoreNames.begin(), ignoreNames.end());
  const std::unordered_set<std::string> tags(ignoreTags.begin(), ignoreTags.end());
  std::vector<engine::Transform*> transforms;
  GetChildsRecursivelyFiltered(&object->GetTransform(), transforms, names, tags);
  std::vector<T*> out;
  for (engine::Transform* t : transforms)
    for (T* c : t->GetSceneObject().template GetComponents<T>()) out.push_back(c);
  return out;
}

}  // namespace DuduverudIzeriv
