/*
 * Lays one rotated row of tiles across an area. InitTiles casts a ray to find the edge where the
 * row enters and seeds a single tile there; the shared loop then extends the row both ways, drops
 * tiles that miss the area and cuts the rest. SetOffset slides the existing tiles and runs the
 * same loop again. The loop can run inside InitTiles or alone, so each asks for the area collider
 * and destroys it only when its own request returned true.
 */
#include "core/tiles/TilesRow.h"

#include <cmath>

#include "core/tiles/TilesDistribution.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

using engine::Vector2;

namespace {

constexpr const char* kNoEntry = "Fail create Row Tiles, no raycast with area collider";

}  // namespace

TilesRow::TilesRow(TilesDistribution* distrib, float tileWidth_, float tileHeight_, float rotation_)
    : tileHeight(tileHeight_), tileWidth(tileWidth_), parentDistrib(distrib), rotation(rotation_) {}

Vector2 TilesRow::Direction() const { return TilesDistribution::RotateVector2D({1.0f, 0.0f}, rotation); }

// The direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
Vector2 TilesRow::Up() const {
  const Vector2 d = Direction();
  return {-d.y, d.x};
}

std::vector<TileMetadata*> TilesRow::Tiles() const {
  std::vector<TileMetadata*> out;
  out.reserve(tilesList.size());
  for (const auto& tile : tilesList) out.push_back(tile.get());
  return out;
}

TilesDistribution* TilesRow::ParentDistrib() const { return parentDistrib.Get(); }

bool TilesRow::InitTiles(const Vector2& startPos) {
  TilesDistribution* distrib = ParentDistrib();
  if (distrib == nullptr) return false;
  startPosition = startPos;
  const bool madeCollider = distrib->CreateAreaBoxCollider();
  const Vector2 d = Direction();
  const float diagonal = distrib->AreaSize().Magnitude();
  Vector2 hit;
  // Starting two area diagonals back puts the ray's origin outside the area for a start in or near
  // it, so the hit is the edge where the row enters.
  bool found = distrib->Raycast2D(startPos - d * diagonal * 2.0f, d, hit);
  if (!found) {
    // The centre line may pass beside the area while the tiles still overlap it (the top row):
    // enter along a line moved towards the area by less than half a tile, then come back.
    const Vector2 up = Up();
    // Signed distance of the row's centre line from the origin, which is taken as the side where
    // the area lies. With a tile height of 2, a distance of 5 shifts the line by 0.999 towards the
    // origin; a distance of 0.3 shifts it by 0.3, just onto it. The factor 0.999 keeps the line
    // strictly within the tile.
    const float across = Vector2::Dot(startPos, up);
    const float shift = std::fmin(std::fabs(across), tileHeight * 0.5f * 0.999f);
    const Vector2 moved = up * (across > 0.0f ? -shift : shift);
    if (shift > 0.0f && distrib->Raycast2D(startPos + moved - d * diagonal * 2.0f, d, hit)) {
      hit = hit - moved;
      found = true;
    }
  }
  if (!found) {
    engine::Log::Error(kNoEntry);
    if (madeCollider) distrib->DestroyAreaCollider();
    return false;
  }
  // Half a pitch in from the edge: with width 1 and seam 0.1 the centre lies 0.55 past the hit,
  // leaving half a seam before the tile.
  const Vector2 first = hit + d * (tileWidth + distrib->seamWidth) * 0.5f;
  tilesList.push_back(std::make_unique<TileMetadata>(distrib, this, first));
  СutOldAndAddNewTilesLoop();
  if (madeCollider) distrib->DestroyAreaCollider();
  return true;
}

void TilesRow::SetOffset(float value) {
  const float k = std::fmax(static_cast<float>(tilesList.size()) - 1.0f, 1.0f);
  const float period = tileWidth * k;
  // A zero or broken period cannot be wrapped into.
  if (!(period > 0.0f) || !std::isfinite(value)) return;
  // Floor wraps negative values upwards too: five tiles of width 2 give a period of 8, so 9
  // becomes 1 and -1 becomes 7.
  value = value - std::floor(value / period) * period;
  if (value == offset) return;
  const Vector2 step = Vector2(1.0f, 0.0f) * (value - offset);
  for (const auto& tile : tilesList) tile->SetLocalCenter(tile->LocalCenter() + step);
  СutOldAndAddNewTilesLoop();
  offset = value;
}

// Extending comes before trimming because new tiles grow from the row's end tiles, and trimming
// first could leave none to grow from. For the same reason an empty row stays empty.
void TilesRow::СutOldAndAddNewTilesLoop() {
  TilesDistribution* distrib = ParentDistrib();
  if (distrib == nullptr) return;
  const bool madeCollider = distrib->CreateAreaBoxCollider();
  if (!tilesList.empty()) {
    AddTilesLoop(tilesList.back().get(), {1.0f, 0.0f}, false);
    AddTilesLoop(tilesList.front().get(), {-1.0f, 0.0f}, true);
  }
  for (auto it = tilesList.begin(); it != tilesList.end();) {
    if ((*it)->CheckBox2D()) {
      ++it;
      continue;
    }
    (*it)->DestroyTileGO();
    it = tilesList.erase(it);
  }
  if (!tilesList.empty()) {
    // Reset first, so that cuts from an earlier pass do not add up on tiles that stayed in the
    // row.
    for (const auto& tile : tilesList) tile->ResetMesh();
    const bool madeBrushes = distrib->CreateEdgesBooleanBrushes();
    for (const auto& tile : tilesList) tile->ClampMeshByArea(distrib->edgeBrushes);
    if (madeBrushes) distrib->DestroyEdgesBooleanBrushes();
  }
  if (madeCollider) distrib->DestroyAreaCollider();
}

void TilesRow::AddTilesLoop(TileMetadata* startTile, const Vector2& direction, bool addFirst) {
  TilesDistribution* distrib = ParentDistrib();
  if (distrib == nullptr || startTile == nullptr) return;
  const float pitch = startTile->ParentRow()->tileWidth + distrib->seamWidth;
  // A pitch that does not move the next tile forward would never leave the area.
  if (!(pitch > 0.0f) || !std::isfinite(pitch)) return;
  TileMetadata* current = startTile;
  while (true) {
    const Vector2 next = current->LocalCenter() + direction * pitch;
    if (!distrib->Check2DBox(next, TileSize())) return;
    auto tile = std::make_unique<TileMetadata>(distrib, this, next);
    // The raw pointer stays valid after the move below, since only ownership passes to the list.
    current = tile.get();
    if (addFirst)
      tilesList.push_front(std::move(tile));
    else
      tilesList.push_back(std::move(tile));
  }
}

}  // namespace DuduverudIzeriv
