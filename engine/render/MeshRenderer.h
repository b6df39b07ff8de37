#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on the same object. No lifecycle steps.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
 public:
  bool GetLocalBounds(Bounds& bounds) const override;
};

}  // namespace engine
