/*
 * Stores the owning side for derived shapes and destroys whichever mesh the handle still resolves
 * to.
 */
#include "plan/WallShapeBase.h"

#include "engine/render/Mesh.h"

namespace DuduverudIzeriv {

WallShapeBase::~WallShapeBase() {
  if (engine::Mesh* mesh = m_mesh.Get()) engine::Object::DestroyImmediate(mesh);
}

engine::Mesh* WallShapeBase::Initialize(WallPartMono* parentPart) {
  m_parentPart = parentPart;
  return nullptr;
}

}  // namespace DuduverudIzeriv
