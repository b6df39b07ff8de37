#pragma once
// MeshFilter: holds the mesh a MeshRenderer on the same object draws. No lifecycle steps.

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  // The shared mesh (possibly used by other filters too), or null.
  Mesh* GetSharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

 private:
  Handle<Mesh> mesh_;
};

}  // namespace engine
