#pragma once
// WallShapeBase: the mesh maker of one wall side. Each side owns one shape object and asks it for
// a new mesh at every rebuild of its wall. Straight walls use RectangleWallShape, curved walls
// BezierWallShape. The shape owns its mesh and destroys it at once when it goes.
//
// Inputs of UpdateMesh are in the wall's local plan frame (x across toward the wall's bottom
// face, y along the wall toward N2, metres from the trimmed axis centre): `top` is the side's face
// point at the N2 end, `bot` the one at the N1 end (after mitring), `hl` half the trimmed axis.
// Mesh vertices span y -0.5..0.5: the side's transform scales that to the wall height.

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "plan/PlanArea.h"

namespace engine {
class Mesh;
}

namespace DuduverudIzeriv {

class WallPartMono;

class WallShapeBase {
 public:
  virtual ~WallShapeBase();
  WallShapeBase(const WallShapeBase&) = delete;
  WallShapeBase& operator=(const WallShapeBase&) = delete;

  // Stores the side; returns the mesh the side shows (the base makes none).
  virtual engine::Mesh* Initialize(WallPartMono* parentPart);
  // Rebuilds the mesh in place.
  virtual void UpdateMesh(const engine::Vector2& top, const engine::Vector2& bot, const PlanArea::Wall& wall,
                          float hl) = 0;

  WallPartMono* ParentPart() const { return m_parentPart; }
  engine::Mesh* SharedMesh() const { return m_mesh.Get(); }
  void SetSharedMesh(engine::Mesh* mesh) { m_mesh = mesh; }

 protected:
  WallShapeBase() = default;

  WallPartMono* m_parentPart = nullptr;  // the side owns this shape, so it outlives it
  engine::Handle<engine::Mesh> m_mesh;
};

}  // namespace DuduverudIzeriv
