#pragma once
// UtilsPlinthMeshes: the default plinth meshes.

#include "engine/scene/Handle.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsPlinthMeshes {
 public:
  UtilsPlinthMeshes() = delete;

  // The shared half-cube prism, built once; do not change it.
  static engine::Mesh* GetDefaultPlinthMesh();
  // A new flat-shaded L-profile plinth 0.5 thick.
  static engine::Mesh* GetDefaultBottomPlinthMesh();
  static inline engine::Handle<engine::Mesh> s_defaultPlinthMesh;
};

}  // namespace DuduverudIzeriv
