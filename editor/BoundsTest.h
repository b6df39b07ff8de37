#pragma once
// BoundsTest: a test component that gives its mesh filter a hexagonal prism (radius 1, thickness
// 1) built with the polygon triangulator. Lifecycle: OnStart builds the mesh.

#include "engine/render/MeshFilter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class BoundsTest : public engine::Component {
 public:
  engine::Handle<engine::MeshFilter> mf;  // the own mesh filter when not set

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
