/*
 * Ties a tile's numbers to the quad that shows it: centre and row size set the quad's position and
 * scale, and the same values form the box tested against the area. To cut a tile, ClampMeshByArea
 * picks the area edges that concern it and CutMeshByBooleanBrushes turns their quads into planes
 * and swaps in a cut mesh. ResetMesh undoes this, using originalMesh to tell the shared mesh from
 * the tile's own.
 */
#include "core/tiles/TileMetadata.h"

#include <algorithm>
#include <cmath>

#include "core/tiles/TilesDistribution.h"
#include "core/tiles/TilesRow.h"
#include "core/tiles/detail/TileCut.h"
#include "core/tiles/detail/TileQuad.h"
#include "engine/math/Mathf.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

// The row is read at once for the quad's scale, so it must be non-null with its tile sizes already
// set. The layout may be null: the quad then gets no parent and CheckBox2D answers false.
TileMetadata::TileMetadata(TilesDistribution* distrib, TilesRow* row, const Vector2& center)
    : localCenter(center), parentDistrib_(distrib), parentRow_(row) {
  engine::SceneObject* quad = detail::CreateQuadWithoutCollider();
  if (distrib != nullptr && distrib->tilesParent.Exists())
    quad->GetTransform().SetParent(distrib->tilesParent.Get(), false);
  tileGO = quad;
  m_mf = quad->GetComponent<engine::MeshFilter>();
  originalMesh = m_mf.Get()->GetSharedMesh();
  UpdateGOPosition();
}

TilesDistribution* TileMetadata::ParentDistrib() const { return parentDistrib_.Get(); }
float TileMetadata::Width() const { return parentRow_->tileWidth; }
float TileMetadata::Height() const { return parentRow_->tileHeight; }
Vector2 TileMetadata::Size() const { return parentRow_->TileSize(); }

bool TileMetadata::SetLocalCenter(const Vector2& value) {
  // The distance is compared squared, which avoids a root. Past this point only the quad's
  // placement follows the new centre; a cut mesh is not recomputed here.
  if ((value - localCenter).SqrMagnitude() < engine::kVectorEqualitySqrTolerance) return false;
  localCenter = value;
  UpdateGOPosition();
  return true;
}

void TileMetadata::UpdateGOPosition() {
  engine::SceneObject* quad = tileGO.Get();
  if (quad == nullptr) return;
  quad->GetTransform().SetLocalPosition({localCenter.x, localCenter.y, 0.0f});
  quad->GetTransform().SetLocalScale({parentRow_->tileWidth, parentRow_->tileHeight, 1.0f});
}

bool TileMetadata::CheckBox2D() const { return CheckBox2D(localCenter, Size()); }

bool TileMetadata::CheckBox2D(const Vector2& center, const Vector2& size) const {
  const TilesDistribution* distrib = ParentDistrib();
  return distrib != nullptr && distrib->Check2DBox(center, size);
}

PhysicalBox2D TileMetadata::GetPhysicalBox() const {
  const Vector2 half = Size() * 0.5f;
  return PhysicalBox2D(localCenter - half, localCenter + half);
}

void TileMetadata::ResetMesh() {
  if (!isClamped) return;
  engine::MeshFilter* filter = m_mf.Get();
  if (filter != nullptr) {
    engine::Mesh* cut = filter->GetSharedMesh();
    // Only a mesh made by cutting may be destroyed; the original is shared, and destroying it
    // would take it from its other users.
    if (cut != nullptr && cut != originalMesh.Get()) engine::Object::DestroyImmediate(cut);
    filter->SetSharedMesh(originalMesh.Get());
  }
  isClamped = false;
}

void TileMetadata::ClampMeshByArea(const std::vector<EdgeBooleanBrush>& edgeBrushes) {
  std::vector<engine::MeshFilter*> brushes;
  const PhysicalBox2D box = GetPhysicalBox();
  for (const PhysicalSegment2D& side : box.Segments())
    for (const EdgeBooleanBrush& brush : edgeBrushes)
      if (side.IntersectsWith(brush.segment)) brushes.push_back(brush.brushMF.Get());
  // An area edge shorter than the tile can lie wholly inside it, crossing none of its sides; the
  // tile is cut there too, or it would show beyond that edge.
  const Vector2 half = Size() * 0.5f;
  for (const EdgeBooleanBrush& brush : edgeBrushes) {
    const Vector2 c = brush.segment.Center() - localCenter;
    // With an area 0.1 high, the right edge at x = 2.5 spans y -0.05 to 0.05. A 0.25 by 0.35 tile
    // centred at (2.4, 0) contains it whole: c is (0.1, 0), within the half size (0.125, 0.175).
    const bool inside = std::fabs(c.x) < half.x && std::fabs(c.y) < half.y;
    if (inside && std::find(brushes.begin(), brushes.end(), brush.brushMF.Get()) == brushes.end())
      brushes.push_back(brush.brushMF.Get());
  }
  CutMeshByBooleanBrushes(brushes);
}

void TileMetadata::CutMeshByBooleanBrushes(const std::vector<engine::MeshFilter*>& brushes) {
  // With no brushes the method leaves before ResetMesh, so an earlier cut stays until ResetMesh is
  // called.
  if (brushes.empty()) return;
  // Resetting first makes each cut start from the whole quad and not from an earlier cut. The mesh
  // must be fetched after this, since the previous cut mesh is destroyed here.
  ResetMesh();
  engine::MeshFilter* filter = m_mf.Get();
  const engine::Mesh* mesh = filter != nullptr ? filter->GetSharedMesh() : nullptr;
  if (mesh == nullptr) return;
  // Each brush quad is the plane of one area edge; everything beyond it (along its forward
  // axis) is cut. Planes are taken from world space into the tile's space.
  const engine::Transform& tile = filter->GetTransform();
  std::vector<detail::CutPlane> planes;
  for (const engine::MeshFilter* brush : brushes) {
    if (brush == nullptr) continue;
    const engine::Transform& b = brush->GetTransform();
    // The plane's own axes survive any scale of the tile; its normal is rebuilt from them.
    const Vector3 point = tile.InverseTransformPoint(b.TransformPoint(Vector3::Zero()));
    // Subtracting the transformed origin turns a transformed point into a direction that includes
    // the tile's scale.
    const Vector3 u = tile.InverseTransformPoint(b.TransformPoint(Vector3::Right())) - point;
    const Vector3 v = tile.InverseTransformPoint(b.TransformPoint(Vector3::Up())) - point;
    const Vector3 ahead = tile.InverseTransformPoint(b.TransformPoint(Vector3::Forward())) - point;
    Vector3 normal = Vector3::Cross(u, v);
    // The cross product may point to either side, so the brush's forward axis decides which one
    // counts as beyond the edge.
    if (Vector3::Dot(normal, ahead) < 0.0f) normal = -normal;
    planes.push_back({point, normal});
  }
  if (planes.empty()) return;
  // The new mesh belongs to this tile alone; isClamped is what lets ResetMesh find and destroy it
  // later.
  filter->SetSharedMesh(detail::CutMesh(*mesh, planes));
  isClamped = true;
}

void TileMetadata::DestroyTileGO() {
  if (tileGO.Exists()) engine::Object::DestroyImmediate(tileGO.Get());
}

}  // namespace DuduverudIzeriv
