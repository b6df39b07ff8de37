#pragma once
// TileMetadata: one tile of a row: its quad object under the tiles parent, its centre in the
// layout's plane, and the cut mesh it shows while it crosses an area edge.

#include <vector>

#include "core/tiles/EdgeBooleanBrush.h"
#include "core/tiles/PhysicalBox2D.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class TilesDistribution;
class TilesRow;

class TileMetadata {
 public:
  // Creates the tile's quad under the layout's tiles parent and places it.
  TileMetadata(TilesDistribution* distrib, TilesRow* row, const engine::Vector2& center);

  TilesDistribution* ParentDistrib() const;
  TilesRow* ParentRow() const { return parentRow_; }
  float Width() const;
  float Height() const;
  engine::Vector2 Size() const;

  const engine::Vector2& LocalCenter() const { return localCenter; }
  // False (nothing moved) when the value is within the vector tolerance of the centre.
  bool SetLocalCenter(const engine::Vector2& value);
  void UpdateGOPosition();
  // The tile's box touches the area.
  bool CheckBox2D() const;
  bool CheckBox2D(const engine::Vector2& center, const engine::Vector2& size) const;
  PhysicalBox2D GetPhysicalBox() const;
  // Back to the shared quad mesh; the cut mesh is destroyed.
  void ResetMesh();
  // Cuts the tile along every area edge its box crosses.
  void ClampMeshByArea(const std::vector<EdgeBooleanBrush>& edgeBrushes);
  void CutMeshByBooleanBrushes(const std::vector<engine::MeshFilter*>& brushes);
  // Destroys the quad now (when it exists).
  void DestroyTileGO();

  float leftMargin = 0.0f;
  engine::Handle<engine::SceneObject> tileGO;
  engine::Handle<engine::MeshFilter> m_mf;
  engine::Handle<engine::Mesh> originalMesh;
  engine::Vector2 localCenter;
  bool isClamped = false;
  int materialId = -1;

 private:
  engine::Handle<TilesDistribution> parentDistrib_;
  TilesRow* parentRow_ = nullptr;  // owns this tile
};

}  // namespace DuduverudIzeriv
