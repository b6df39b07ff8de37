#pragma once
// SkinnedMeshRenderer: draws a mesh deformed by bone transforms; can bake its current pose into
// a mesh. No lifecycle steps.

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
 public:
  Mesh* GetSharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }
  // One transform per bind pose of the mesh.
  std::vector<Transform*> GetBones() const;
  void SetBones(const std::vector<Transform*>& bones);
  Transform* GetRootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }

  // Writes the current pose into `target`, in this renderer's local space: positions, normals,
  // UVs and submeshes (the target keeps its name). Without bones (or with bones that do not match
  // the mesh) the shared mesh is copied as it is. False (error logged) without a mesh or target.
  bool BakeMesh(Mesh* target) const;

  // Box of the current pose.
  bool GetLocalBounds(Bounds& bounds) const override;

 protected:
  void OnCloned(const CloneMap& map) override;

 private:
  // Per vertex: the skinned position and normal in local space; false when the mesh is not skinned.
  bool Skin(const Mesh& mesh, std::vector<Vector3>& positions, std::vector<Vector3>* normals) const;

  Handle<Mesh> mesh_;
  std::vector<Handle<Transform>> bones_;
  Handle<Transform> rootBone_;
};

}  // namespace engine
