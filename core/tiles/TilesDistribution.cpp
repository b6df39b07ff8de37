/*
 * Stacks rows of tiles at a pitch of tile height plus seam and keeps them matched to the area.
 * RebuildAllRows starts afresh, while the incremental loop keeps the rows that still touch the
 * area and lays others around them. Both first set up the collider that Check2DBox queries and the
 * edge quads that tiles are cut by, and remove those quads once the rows are done. Rows own the
 * tile records, but the quads live in the scene and have to be destroyed separately.
 */
#include "core/tiles/TilesDistribution.h"

#include <cmath>

#include "core/tiles/detail/TileQuad.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// Depth of the area box and of the query boxes; the layout itself is flat (z = 0).
constexpr float kDepth = 1.0f;

}  // namespace

// The pointers are borrowed from mainRowsList and go stale once a row is dropped or rebuilt.
// Additional rows are not included.
std::vector<TilesRow*> TilesDistribution::Rows() const {
  std::vector<TilesRow*> out;
  for (const auto& row : mainRowsList) out.push_back(row.get());
  return out;
}

std::vector<TileMetadata*> TilesDistribution::IenumMainTiles() const {
  std::vector<TileMetadata*> out;
  for (const auto& row : mainRowsList)
    for (const auto& tile : row->tilesList) out.push_back(tile.get());
  return out;
}

// The collider, brushes and rows stay with the source, as they refer to its own objects; a copy
// that shared them would destroy them along with itself.
TilesDistribution::TilesDistribution(const TilesDistribution& other)
    : engine::Component(other),
      areaWidth(other.areaWidth),
      areaHeight(other.areaHeight),
      tileWidth(other.tileWidth),
      tileHeight(other.tileHeight),
      seamWidth(other.seamWidth),
      tilesParent(other.tilesParent) {}

void TilesDistribution::OnCloned(const engine::CloneMap& map) { tilesParent = map.Remap(tilesParent); }

void TilesDistribution::OnCreate() {
  // Set before the rebuild, because CreateBrushes parents its quads to Trs().
  trs_ = &GetTransform();
  // A copy keeps its copied parent; the rebuild below clears the quads copied into it.
  engine::Transform* parent = tilesParent.Get();
  // DestroyTiles wipes every child of the tiles parent, so a parent that is not directly under
  // this component is replaced by a new one and its children are left alone.
  if (parent == nullptr || parent->GetParent() != &GetTransform()) {
    engine::SceneObject* made = engine::SceneObject::Create("TilesParent");
    made->GetTransform().SetParent(&GetTransform(), false);
    tilesParent = &made->GetTransform();
  }
  RebuildAllRows();
}

void TilesDistribution::OnDestroy() {
  DestroyEdgesBooleanBrushes();
  // The area box stands outside the component's subtree; it goes with the component.
  if (engine::BoxCollider* collider = areaCollider.Get()) engine::Object::DestroyImmediate(&collider->GetSceneObject());
}

void TilesDistribution::SetTileSizes(float tWidth, float tHeight) {
  tileWidth = tWidth;
  tileHeight = tHeight;
  RebuildAllRows();
}

TilesRow* TilesDistribution::AddAdditionalRow(float tileWidth_, float tileHeight_, float rotation,
                                              const Vector2& position) {
  auto row = std::make_unique<TilesRow>(this, tileWidth_, tileHeight_, rotation);
  // A row that misses the area is freed on return. Otherwise the list owns it and the caller gets
  // a borrowed pointer, which stays valid when the list grows.
  if (!row->InitTiles(position)) return nullptr;
  TilesRow* raw = row.get();
  additionalRowsList.push_back(std::move(row));
  RefreshAdditionalRowsMargins();
  return raw;
}

void TilesDistribution::RefreshAdditionalRowsMargins() {
  for (TileMetadata* tile : IenumMainTiles()) tile->leftMargin = 0.0f;
}

PhysicalBox2D TilesDistribution::GetAreaBox() const {
  return PhysicalBox2D({-areaWidth / 2.0f, -areaHeight / 2.0f}, {areaWidth / 2.0f, areaHeight / 2.0f});
}

bool TilesDistribution::Check2DBox(const Vector2& point, const Vector2& size) const {
  // CheckBox takes half extents, so a 0.25 by 0.35 tile gives 0.125 and 0.175. The half depth of
  // 0.25 lies within the area box's 0.5, so depth does not decide the result; fabs accepts
  // negative sizes.
  const Vector3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, kDepth * 0.25f);
  // The layer mask is shifted as unsigned because bit 31 is the sign bit of a 32-bit int.
  return engine::Physics::CheckBox({point.x, point.y, 0.0f}, half, engine::Quaternion::Identity(), static_cast<int>(1u << PHYSICS_LAYER),
                                   engine::QueryTriggerInteraction::Collide);
}

bool TilesDistribution::Raycast2D(const Vector2& origin, const Vector2& direction, Vector2& point) const {
  const Vector2 d = Vector2::Normalize(direction);
  // A zero direction has no ray to cast. On this and on a miss, point keeps the caller's value.
  if (d.SqrMagnitude() == 0.0f) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine::Ray({origin.x, origin.y, 0.0f}, {d.x, d.y, 0.0f}), hit,
                                engine::Mathf::kInfinity, static_cast<int>(1u << PHYSICS_LAYER), engine::QueryTriggerInteraction::Collide))
    return false;
  point = {hit.point.x, hit.point.y};
  return true;
}

Vector2 TilesDistribution::RotateVector2D(const Vector2& v, float degrees) {
  const float a = degrees * engine::Mathf::kPI / 180.0f;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

bool TilesDistribution::CreateAreaBoxCollider() {
  // An existing box is kept with the size it has; the result tells the caller whether it made the
  // box and may remove it again.
  if (areaCollider.Exists()) return false;
  engine::SceneObject* holder = engine::SceneObject::Create("DistribCollider2D");
  holder->SetLayer(PHYSICS_LAYER);
  engine::BoxCollider* collider = holder->AddComponent<engine::BoxCollider>();
  collider->SetSize({areaWidth, areaHeight, kDepth});
  areaCollider = collider;
  return true;
}

void TilesDistribution::DestroyAreaCollider() {
  if (engine::BoxCollider* collider = areaCollider.Get()) engine::Object::DestroyImmediate(collider);
}

bool TilesDistribution::CreateEdgesBooleanBrushes() {
  if (!edgeBrushes.empty()) return false;
  CreateBrushes();
  return true;
}

void TilesDistribution::CreateBrushes() {
  for (const PhysicalSegment2D& segment : GetAreaBox().Segments()) {
    engine::SceneObject* quad = detail::CreateQuadWithoutCollider();
    engine::Transform& t = quad->GetTransform();
    t.SetParent(Trs(), false);
    const Vector2 dir = segment.Direction();
    // The edges run clockwise, so the left-hand normal (-y, x) points out of the area: the upper
    // edge's direction (1,0) gives (0,1), the right edge's (0,-1) gives (1,0). Reversing an edge
    // would make its quad cut away the inside. Using z as up stands the quad across the layout's
    // plane.
    t.SetLocalRotation(engine::Quaternion::LookRotation({-dir.y, dir.x, 0.0f}, {0.0f, 0.0f, 1.0f}));
    const Vector2 c = segment.Center();
    t.SetLocalPosition({c.x, c.y, 0.0f});
    edgeBrushes.push_back({segment, quad->GetComponent<engine::MeshFilter>()});
  }
}

void TilesDistribution::DestroyEdgesBooleanBrushes() {
  for (EdgeBooleanBrush& brush : edgeBrushes)
    if (engine::MeshFilter* filter = brush.brushMF.Get()) engine::Object::DestroyImmediate(&filter->GetSceneObject());
  edgeBrushes.clear();
}

void TilesDistribution::DestroyTiles() {
  if (engine::Transform* parent = tilesParent.Get()) {
    // The loop walks a copy of the child list, since destroying a child changes the parent's own.
    const std::vector<engine::Transform*> children = parent->Children();
    for (engine::Transform* child : children) engine::Object::DestroyImmediate(&child->GetSceneObject());
  }
  mainRowsList.clear();
}

void TilesDistribution::RebuildAllRows() {
  DestroyTiles();
  const float pitch = tileHeight + seamWidth;
  // The negated comparisons also catch NaN. The old tiles are already gone here, so unusable sizes
  // leave an empty layout.
  if (!(pitch > 0.0f) || !(areaHeight > 0.0f) || !std::isfinite(areaHeight / pitch)) return;
  // With the default sizes the pitch is 0.355 and 5 / 0.355 is about 14.08, so 15 rows are laid.
  // The first is centred at -2.3225 and the last at 2.6475, where it still overlaps the upper edge
  // at 2.5 and needs cutting.
  const int count = static_cast<int>(std::ceil(areaHeight / pitch));
  CreateAreaBoxCollider();
  // Brushes that were already there belong to the caller and are kept; only those made here are
  // removed at the end. The collider stays.
  const bool madeBrushes = CreateEdgesBooleanBrushes();
  float y = pitch / 2.0f - areaHeight / 2.0f;
  // A row that misses the area is logged and left empty; the others are still laid.
  for (int i = 0; i < count; ++i) {
    mainRowsList.push_back(std::make_unique<TilesRow>(this, tileWidth, tileHeight, 0.0f));
    mainRowsList.back()->InitTiles({0.0f, y});
    y += pitch;
  }
  if (madeBrushes) DestroyEdgesBooleanBrushes();
}

void TilesDistribution::СutOldAndAddNewRowsLoop() {
  const float pitch = tileHeight + seamWidth;
  if (mainRowsList.empty() || !(pitch > 0.0f) || !std::isfinite(pitch)) {
    RebuildAllRows();
    return;
  }
  const bool madeCollider = CreateAreaBoxCollider();
  if (engine::BoxCollider* collider = areaCollider.Get()) collider->SetSize({areaWidth, areaHeight, kDepth});
  // Brushes of an earlier size would cut along the old edges.
  DestroyEdgesBooleanBrushes();
  CreateBrushes();

  // Main rows stand at the pitch from the first one; row k is at ref + k·pitch.
  const float ref = mainRowsList.front()->startPosition.y;
  // A row can touch the area only while its centre is within this distance of the middle. The
  // extra row on either side absorbs rounding, and Check2DBox makes the real choice.
  const float reach = (areaHeight + tileHeight) * 0.5f;
  const double lowest = std::floor((-reach - ref) / pitch) - 1.0;
  const double highest = std::ceil((reach - ref) / pitch) + 1.0;
  // The bounds are checked as doubles because converting NaN or an infinite value to long is
  // undefined. The brushes go before the rebuild, which would otherwise take them for the caller's
  // and leave them behind.
  if (!std::isfinite(lowest) || !std::isfinite(highest) || highest - lowest > 1e6) {
    DestroyEdgesBooleanBrushes();
    if (madeCollider) DestroyAreaCollider();
    RebuildAllRows();
    return;
  }
  const Vector2 band(std::fabs(areaWidth), tileHeight);
  std::vector<std::unique_ptr<TilesRow>> old = std::move(mainRowsList);
  // A moved-from vector has no guaranteed content, so it is cleared before being filled again.
  mainRowsList.clear();
  // If the default area grows to a height of 6, ref stays -2.3225 and rows -2 to 15 touch it: 0 to
  // 14 are kept, while -2, -1 and 15 are new. Going upwards keeps the list in order, so the next
  // call can again take its front row as k = 0.
  for (long k = static_cast<long>(lowest); k <= static_cast<long>(highest); ++k) {
    const Vector2 at(0.0f, ref + static_cast<float>(k) * pitch);
    if (!Check2DBox(at, band)) continue;
    const bool isOld = k >= 0 && k < static_cast<long>(old.size());
    // An old row without tiles has nothing to extend, so it is replaced by a fresh one at the same
    // place.
    if (isOld && !old[static_cast<std::size_t>(k)]->tilesList.empty()) {
      // The move leaves a null entry in old, which is how the final loop tells kept rows from
      // those whose quads must go.
      mainRowsList.push_back(std::move(old[static_cast<std::size_t>(k)]));
      mainRowsList.back()->СutOldAndAddNewTilesLoop();
      continue;
    }
    if (isOld) old[static_cast<std::size_t>(k)].reset();
    mainRowsList.push_back(std::make_unique<TilesRow>(this, tileWidth, tileHeight, 0.0f));
    mainRowsList.back()->InitTiles(at);
  }
  // Rows left behind are outside the area now.
  for (const auto& row : old)
    if (row)
      for (const auto& tile : row->tilesList) tile->DestroyTileGO();
  DestroyEdgesBooleanBrushes();
  // A collider that existed before the call stays, now with the new size.
  if (madeCollider) DestroyAreaCollider();
}

}  // namespace DuduverudIzeriv
