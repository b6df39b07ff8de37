#pragma once
// IPlinthMeshSource: the plan manager's default plinth profile, set in the scene.

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace DuduverudIzeriv {

class IPlinthMeshSource {
 public:
  virtual ~IPlinthMeshSource() = default;
  virtual engine::Mesh* DefaultPlinthMesh() const = 0;
  virtual engine::Vector3 DefaultPlinthRotation() const = 0;  // Euler angles, degrees
};

}  // namespace DuduverudIzeriv
