#pragma once
// TilesRow: a horizontal row of equal tiles, laid from the area's edge and extended both ways
// while a tile still touches the area; tiles crossing an edge are cut.

#include <list>
#include <memory>
#include <vector>

#include "core/tiles/TileMetadata.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class TilesDistribution;

class TilesRow {
 public:
  TilesRow(TilesDistribution* distrib, float tileWidth_, float tileHeight_, float rotation_);

  engine::Vector2 TileSize() const { return {tileWidth, tileHeight}; }
  // (1, 0) turned by the rotation.
  engine::Vector2 Direction() const;
  engine::Vector2 Up() const;
  std::vector<TileMetadata*> Tiles() const;
  TilesDistribution* ParentDistrib() const;

  // Finds the area's edge along the row's direction and lays the row from it. Logs
  // "Fail create Row Tiles, no raycast with area collider" and returns false when the row
  // misses the area.
  bool InitTiles(const engine::Vector2& startPos);
  float Offset() const { return offset; }
  // Shifts every tile by the change (wrapped into one tile width times the tiles but one), then
  // extends, trims and cuts the row again.
  void SetOffset(float value);
  // Extend both ways, drop tiles outside the area, cut the tiles at its edges.
  void СutOldAndAddNewTilesLoop();
  void AddTilesLoop(TileMetadata* startTile, const engine::Vector2& direction, bool addFirst);

  float tileHeight = 0.0f;
  float tileWidth = 0.0f;
  engine::Handle<TilesDistribution> parentDistrib;
  float rotation = 0.0f;
  float offset = 0.0f;
  // Where InitTiles last laid the row from (its centre line), kept even when it missed the area.
  engine::Vector2 startPosition;
  std::list<std::unique_ptr<TileMetadata>> tilesList;
};

}  // namespace DuduverudIzeriv
