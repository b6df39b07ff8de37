#pragma once
// TilesDistribution: lays rows of rectangular tiles over a rectangular area centred on the
// component, each tile a quad under "TilesParent", tiles at the edges cut along them. Uses the
// creation step (lays the main rows) and the destroy step (removes the area collider).
//
// The area is a box collider on PHYSICS_LAYER standing at the scene origin; queries are made in
// the component's local plane (z = 0). Touching edges do not count as overlap.

#include <memory>
#include <vector>

#include "core/tiles/EdgeBooleanBrush.h"
#include "core/tiles/PhysicalBox2D.h"
#include "core/tiles/TileMetadata.h"
#include "core/tiles/TilesRow.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

class TilesDistribution : public engine::Component {
 public:
  static constexpr int PHYSICS_LAYER = 31;

  TilesDistribution() = default;
  // A copy takes the sizes and the copied tiles parent; it lays its own rows when created.
  TilesDistribution(const TilesDistribution& other);

  engine::Transform* Trs() const { return trs_.Get(); }
  engine::Vector2 AreaSize() const { return {areaWidth, areaHeight}; }
  std::vector<TilesRow*> Rows() const;
  // Every tile of the main rows, row after row, left to right.
  std::vector<TileMetadata*> IenumMainTiles() const;

  void SetTileSizes(float tWidth, float tHeight);
  // A further row laid from `position`; null (nothing added) when it misses the area.
  TilesRow* AddAdditionalRow(float tileWidth_, float tileHeight_, float rotation, const engine::Vector2& position);
  void RefreshAdditionalRowsMargins();
  // After a change of the area: the area box takes the new size, main rows that no longer touch
  // the area go with their quads, new rows are laid at the row pitch wherever the area now
  // reaches, and every kept row is extended, trimmed and cut again. Rows keep their places; with
  // no main rows it is a rebuild.
  void СutOldAndAddNewRowsLoop();
  PhysicalBox2D GetAreaBox() const;
  // An axis-aligned box of that centre and size touches a collider on PHYSICS_LAYER.
  bool Check2DBox(const engine::Vector2& point, const engine::Vector2& size) const;
  static engine::Vector2 RotateVector2D(const engine::Vector2& v, float degrees);
  // The nearest entry of a ray into a collider on PHYSICS_LAYER.
  bool Raycast2D(const engine::Vector2& origin, const engine::Vector2& direction, engine::Vector2& point) const;

  // False when the collider already exists.
  bool CreateAreaBoxCollider();
  void DestroyAreaCollider();
  // False when the brushes already exist.
  bool CreateEdgesBooleanBrushes();
  void DestroyEdgesBooleanBrushes();
  // Destroys every quad under the tiles parent and forgets the main rows.
  void DestroyTiles();
  void RebuildAllRows();

  float areaWidth = 5.0f;
  float areaHeight = 5.0f;
  float tileWidth = 0.25f;
  float tileHeight = 0.35f;
  float seamWidth = 0.005f;
  engine::Handle<engine::Transform> tilesParent;
  engine::Handle<engine::BoxCollider> areaCollider;
  std::vector<EdgeBooleanBrush> edgeBrushes;  // empty while no cut is under way
  std::vector<std::unique_ptr<TilesRow>> mainRowsList;
  std::vector<std::unique_ptr<TilesRow>> additionalRowsList;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CreateBrushes();
  engine::Handle<engine::Transform> trs_;
};

}  // namespace DuduverudIzeriv
