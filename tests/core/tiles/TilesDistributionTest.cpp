#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/tiles/PhysicalBox2D.h"
#include "core/tiles/TilesDistribution.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

using DuduverudIzeriv::PhysicalBox2D;
using DuduverudIzeriv::PhysicalSegment2D;
using DuduverudIzeriv::TileMetadata;
using DuduverudIzeriv::TilesDistribution;
using DuduverudIzeriv::TilesRow;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kNoEntry = "Fail create Row Tiles, no raycast with area collider";

// World x and y range of what the tile's quad shows.
struct Extent {
  float minX, maxX, minY, maxY;
};
Extent ShownExtent(const TileMetadata& tile) {
  const engine::MeshFilter* filter = tile.m_mf.Get();
  const engine::Transform& t = filter->GetTransform();
  Extent e{1e9f, -1e9f, 1e9f, -1e9f};
  for (const Vector3& v : filter->GetSharedMesh()->GetVertices()) {
    const Vector3 w = t.TransformPoint(v);
    e.minX = std::min(e.minX, w.x);
    e.maxX = std::max(e.maxX, w.x);
    e.minY = std::min(e.minY, w.y);
    e.maxY = std::max(e.maxY, w.y);
  }
  return e;
}

class Tiles : public ::testing::Test {
 protected:
  // A layout laid when its object becomes active.
  TilesDistribution* Make(float width, float height) {
    engine::SceneObject* floor = engine::SceneObject::Create("Floor");
    floor->SetActive(false);
    auto* tiles = floor->AddComponent<TilesDistribution>();
    tiles->areaWidth = width;
    tiles->areaHeight = height;
    floor->SetActive(true);
    return tiles;
  }
  engine::World world;
};

TEST_F(Tiles, DefaultRoomRows) {
  testing_support::LogCapture log;
  TilesDistribution* tiles = Make(5, 5);
  const auto rows = tiles->Rows();
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const auto row = rows[r]->Tiles();
    ASSERT_EQ(row.size(), 20u);
    EXPECT_NEAR(row.front()->LocalCenter().y, -2.3225f + 0.355f * r, 1e-4f);
    EXPECT_NEAR(row.front()->LocalCenter().x, -2.3725f, 1e-4f);  // half a seam inside the left edge
    EXPECT_NEAR(row.back()->LocalCenter().x, -2.3725f + 19 * 0.255f, 1e-3f);
    EXPECT_TRUE(row.back()->isClamped);
    EXPECT_FALSE(row.front()->isClamped && r < 14);
    const Extent last = ShownExtent(*row.back());
    EXPECT_NEAR(last.maxX, 2.5f, 1e-4f);
    EXPECT_NEAR(last.minX, 2.3475f, 1e-3f);
  }
  // The top row's centre lies above the area; its tiles are laid and cut at the top edge.
  const Extent top = ShownExtent(*rows[14]->Tiles()[3]);
  EXPECT_NEAR(top.maxY, 2.5f, 1e-4f);
  EXPECT_NEAR(top.minY, 2.4725f, 1e-3f);
  // Whole tiles share the quad mesh; the brushes are gone and the area collider stays.
  const TileMetadata* inner = rows[3]->Tiles()[5];
  EXPECT_FALSE(inner->isClamped);
  EXPECT_EQ(inner->m_mf.Get()->GetSharedMesh(), engine::PrimitiveMesh::Get(engine::PrimitiveType::Quad));
  EXPECT_TRUE(tiles->edgeBrushes.empty());
  EXPECT_EQ(tiles->GetTransform().GetChildCount(), 1u);
  ASSERT_TRUE(tiles->areaCollider.Exists());
  EXPECT_EQ(tiles->areaCollider.Get()->GetSceneObject().GetName(), "DistribCollider2D");
  EXPECT_EQ(tiles->areaCollider.Get()->GetSceneObject().GetLayer(), 31);
  EXPECT_EQ(tiles->tilesParent.Get()->GetChildCount(), 15u * 20u);
  EXPECT_EQ(tiles->IenumMainTiles().size(), 300u);
  // Quad placement: centre and scale of the row's tile size.
  const engine::Transform& quad = inner->tileGO.Get()->GetTransform();
  EXPECT_EQ(quad.GetLocalScale(), Vector3(0.25f, 0.35f, 1));
  EXPECT_EQ(quad.GetParent(), tiles->tilesParent.Get());
}

TEST_F(Tiles, SmallRoom) {
  TilesDistribution* tiles = Make(1, 1);
  const auto rows = tiles->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[0]->Tiles()[0]->LocalCenter().y, -0.3225f, 1e-5f);
  for (const TilesRow* row : rows) {
    const auto t = row->Tiles();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(ShownExtent(*t.front()).minX, -0.4975f, 1e-4f);
    EXPECT_NEAR(ShownExtent(*t.back()).maxX, 0.5f, 1e-4f);
  }
  // The corner tile is cut along two edges.
  const Extent corner = ShownExtent(*rows[2]->Tiles()[3]);
  EXPECT_NEAR(corner.maxX, 0.5f, 1e-4f);
  EXPECT_NEAR(corner.maxY, 0.5f, 1e-4f);
}

TEST_F(Tiles, RowOffset) {
  TilesDistribution* tiles = Make(1, 1);
  TilesRow* row = tiles->Rows()[0];
  const float firstX = row->Tiles()[0]->LocalCenter().x;
  row->SetOffset(0.0f);
  EXPECT_EQ(row->Tiles()[0]->LocalCenter().x, firstX);
  row->SetOffset(0.25f * 3);  // tile width times (tiles - 1) wraps to 0
  EXPECT_EQ(row->Offset(), 0.0f);
  EXPECT_EQ(row->Tiles()[0]->LocalCenter().x, firstX);

  row->SetOffset(0.2f);
  EXPECT_FLOAT_EQ(row->Offset(), 0.2f);
  // The gap at the left edge is filled by a new, cut tile; all tiles still touch the area.
  const auto t = row->Tiles();
  EXPECT_NEAR(t[0]->LocalCenter().x, firstX + 0.2f - 0.255f, 1e-4f);
  EXPECT_TRUE(t[0]->isClamped);
  EXPECT_NEAR(ShownExtent(*t[0]).minX, -0.5f, 1e-4f);
  for (TileMetadata* tile : t) EXPECT_TRUE(tile->CheckBox2D());
  EXPECT_EQ(tiles->tilesParent.Get()->GetChildCount(), tiles->IenumMainTiles().size());
}

TEST_F(Tiles, TileCentreTolerance) {
  TilesDistribution* tiles = Make(1, 1);
  TileMetadata* tile = tiles->Rows()[1]->Tiles()[1];
  const Vector2 c = tile->LocalCenter();
  EXPECT_FALSE(tile->SetLocalCenter(c + Vector2(0.000001f, 0)));
  EXPECT_EQ(tile->LocalCenter(), c);
  EXPECT_TRUE(tile->SetLocalCenter(c + Vector2(0.01f, 0)));
  EXPECT_NEAR(tile->tileGO.Get()->GetTransform().GetLocalPosition().x, c.x + 0.01f, 1e-6f);
}

TEST_F(Tiles, TileSizesRebuildEverything) {
  TilesDistribution* tiles = Make(1, 1);
  tiles->SetTileSizes(0.5f, 0.5f);
  ASSERT_EQ(tiles->Rows().size(), 2u);  // ceil(1 / 0.505)
  EXPECT_EQ(tiles->Rows()[0]->Tiles().size(), 2u);
  EXPECT_EQ(tiles->tilesParent.Get()->GetChildCount(), tiles->IenumMainTiles().size());
}

TEST_F(Tiles, AdditionalRows) {
  testing_support::LogCapture log;
  TilesDistribution* tiles = Make(1, 1);
  const std::size_t mainTiles = tiles->IenumMainTiles().size();
  tiles->IenumMainTiles()[0]->leftMargin = 3.0f;
  TilesRow* row = tiles->AddAdditionalRow(0.1f, 0.1f, 0.0f, {0.0f, 0.05f});
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Tiles().size(), 10u);
  EXPECT_EQ(tiles->additionalRowsList.size(), 1u);
  EXPECT_EQ(tiles->IenumMainTiles().size(), mainTiles);
  EXPECT_EQ(tiles->IenumMainTiles()[0]->leftMargin, 0.0f);
  // A turned row only uses the turn to find its entry.
  TilesRow* turned = tiles->AddAdditionalRow(0.1f, 0.1f, 90.0f, {0.0f, 0.0f});
  ASSERT_NE(turned, nullptr);
  // Entry at the bottom edge along (0, 1); the further tiles still run along x.
  const TileMetadata* entry = turned->Tiles().front();
  EXPECT_NEAR(entry->LocalCenter().y, -0.4475f, 1e-5f);
  for (const TileMetadata* t : turned->Tiles()) EXPECT_NEAR(t->LocalCenter().y, -0.4475f, 1e-5f);
  EXPECT_EQ(turned->Tiles().size(), 11u);  // five each way from x = 0
  EXPECT_FALSE(log.Has(engine::LogType::Error));

  // A row far outside the area finds no entry.
  EXPECT_EQ(tiles->AddAdditionalRow(0.1f, 0.1f, 0.0f, {0.0f, 3.0f}), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, kNoEntry));
  EXPECT_EQ(tiles->additionalRowsList.size(), 2u);
}

TEST_F(Tiles, BadSizesFinish) {
  struct Case {
    const char* name;
    float tileWidth, tileHeight;
    std::size_t rows;
  };
  const Case cases[] = {
      {"zero pitch along the row", -0.005f, 0.35f, 3},
      {"zero row pitch", 0.25f, -0.005f, 0},
      {"negative height", 0.25f, -1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TilesDistribution* tiles = Make(1, 1);
    tiles->SetTileSizes(c.tileWidth, c.tileHeight);
    EXPECT_EQ(tiles->Rows().size(), c.rows);
    EXPECT_TRUE(tiles->edgeBrushes.empty());
  }
}

TEST_F(Tiles, DestroyingTheLayoutRemovesTheAreaBox) {
  TilesDistribution* tiles = Make(1, 1);
  engine::Handle<engine::BoxCollider> collider = tiles->areaCollider;
  ASSERT_TRUE(collider.Exists());
  engine::Object::DestroyImmediate(&tiles->GetSceneObject());
  EXPECT_FALSE(collider.Exists());
}

TEST_F(Tiles, CopyLaysItsOwnRows) {
  TilesDistribution* tiles = Make(1, 1);
  engine::SceneObject* copy = engine::SceneObject::Instantiate(tiles->GetSceneObject());
  auto* copied = copy->GetComponent<TilesDistribution>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Rows().size(), 3u);
  EXPECT_EQ(copy->GetTransform().GetChildCount(), 1u);
  ASSERT_EQ(copied->tilesParent.Get()->GetParent(), &copy->GetTransform());
  EXPECT_EQ(copied->tilesParent.Get()->GetChildCount(), copied->IenumMainTiles().size());
  EXPECT_EQ(tiles->tilesParent.Get()->GetChildCount(), tiles->IenumMainTiles().size());
}

// Every main tile touches the area, every quad belongs to a tile, and no shown part of a tile
// leaves the area.
void ExpectLaidWithin(const TilesDistribution& tiles) {
  EXPECT_EQ(tiles.tilesParent.Get()->GetChildCount(), tiles.IenumMainTiles().size());
  for (const TileMetadata* tile : tiles.IenumMainTiles()) {
    EXPECT_TRUE(tile->CheckBox2D());
    const Extent e = ShownExtent(*tile);
    EXPECT_GE(e.minX, -tiles.areaWidth / 2 - 1e-4f);
    EXPECT_LE(e.maxX, tiles.areaWidth / 2 + 1e-4f);
    EXPECT_GE(e.minY, -tiles.areaHeight / 2 - 1e-4f);
    EXPECT_LE(e.maxY, tiles.areaHeight / 2 + 1e-4f);
  }
  EXPECT_TRUE(tiles.edgeBrushes.empty());
}

TEST_F(Tiles, RowsLoopFollowsTheArea) {
  struct Case {
    const char* name;
    float width, height;
    std::size_t rows;
    std::size_t tilesPerRow;
    float firstRowY;
  };
  // Rows stay at the pitch from the first row laid for 1 × 1 (y = −0.3225).
  const Case cases[] = {
      {"grown", 2, 2, 7, 8, -0.3225f - 0.355f * 2},  // rows from −1.0325 to 1.0975
      {"narrowed", 0.5f, 1, 3, 3, -0.3225f},         // tiles stay where they were: 3 still touch
      {"lowered", 1, 0.4f, 2, 4, -0.3225f},          // the row at 0.3875 leaves
      {"lower than a tile", 1, 0.2f, 1, 4, 0.0325f}, // cut at both edges, the corners too
      {"the same", 1, 1, 3, 4, -0.3225f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    TilesDistribution* tiles = Make(1, 1);
    tiles->areaWidth = c.width;
    tiles->areaHeight = c.height;
    tiles->СutOldAndAddNewRowsLoop();
    const auto rows = tiles->Rows();
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_NEAR(rows.front()->Tiles().front()->LocalCenter().y, c.firstRowY, 1e-4f);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(rows[r]->Tiles().size(), c.tilesPerRow);
      EXPECT_NEAR(rows[r]->Tiles().front()->LocalCenter().y, c.firstRowY + 0.355f * r, 1e-4f);
    }
    EXPECT_EQ(tiles->areaCollider.Get()->GetSize(), Vector3(c.width, c.height, 1));
    ExpectLaidWithin(*tiles);
    EXPECT_FALSE(log.Has(engine::LogType::Error));
    // The area boxes of all layouts share one layer.
    engine::Object::DestroyImmediate(&tiles->GetSceneObject());
  }
}

TEST_F(Tiles, RowsLoopKeepsShiftedRows) {
  TilesDistribution* tiles = Make(1, 1);
  TilesRow* kept = tiles->Rows()[1];
  kept->SetOffset(0.1f);
  const float x = kept->Tiles()[1]->LocalCenter().x;
  tiles->areaHeight = 2;
  tiles->СutOldAndAddNewRowsLoop();
  ASSERT_EQ(tiles->Rows().size(), 7u);
  EXPECT_EQ(tiles->Rows()[3], kept);  // three rows below it now, three above
  EXPECT_EQ(kept->Tiles()[1]->LocalCenter().x, x);
  ExpectLaidWithin(*tiles);
}

TEST_F(Tiles, RowsLoopWithoutRowsRebuilds) {
  TilesDistribution* tiles = Make(1, 1);
  tiles->DestroyTiles();
  ASSERT_TRUE(tiles->Rows().empty());
  tiles->СutOldAndAddNewRowsLoop();
  EXPECT_EQ(tiles->Rows().size(), 3u);
  ExpectLaidWithin(*tiles);
  // An area shrunk to nothing leaves no row and no quad.
  tiles->areaWidth = 0;
  tiles->СutOldAndAddNewRowsLoop();
  EXPECT_TRUE(tiles->IenumMainTiles().empty());
  EXPECT_EQ(tiles->tilesParent.Get()->GetChildCount(), 0u);
}

TEST(PhysicalShapes, SegmentsIntersect) {
  struct Case {
    const char* name;
    PhysicalSegment2D a, b;
    bool expected;
  };
  const Case cases[] = {
      {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
      {"touching at an end", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, true},
      {"apart", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, false},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, false},
      {"overlapping on one line", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.IntersectsWith(c.b), c.expected);
    EXPECT_EQ(c.b.IntersectsWith(c.a), c.expected);
  }
  const PhysicalSegment2D s({0, 0}, {4, 0});
  EXPECT_EQ(s.Direction(), Vector2(1, 0));
  EXPECT_FLOAT_EQ(s.Length(), 4);
  EXPECT_EQ(s.Center(), Vector2(2, 0));
}

TEST(PhysicalShapes, Boxes) {
  const PhysicalBox2D box({-1, -2}, {3, 4});
  EXPECT_EQ(box.Size, Vector2(4, 6));
  const auto segs = box.Segments();
  EXPECT_EQ(segs[0].start, Vector2(-1, 4));  // up
  EXPECT_EQ(segs[0].end, Vector2(3, 4));
  EXPECT_EQ(segs[1].start, Vector2(3, -2));  // down
  EXPECT_EQ(segs[2].start, Vector2(3, 4));   // right
  EXPECT_EQ(segs[3].start, Vector2(-1, -2)); // left
  EXPECT_EQ(TilesDistribution::RotateVector2D({1, 0}, 90).x, std::cos(engine::Mathf::kPI / 2));
  std::vector<PhysicalSegment2D> crossing;
  // A box over the right edge crosses it with its up and down edges.
  EXPECT_TRUE(PhysicalBox2D({2, 0}, {4, 1}).SegmentIntersectWith(box, crossing));
  EXPECT_EQ(crossing.size(), 2u);
  EXPECT_FALSE(PhysicalBox2D({10, 10}, {11, 11}).SegmentIntersectWith(box, crossing));
  EXPECT_TRUE(crossing.empty());
}

TEST(PhysicalShapes, TurnedBoxes) {
  struct Case {
    float rotation;
    Vector2 upStart, upEnd;  // the up edge, from the left top corner to the right top corner
  };
  // A 4 × 2 box centred on (1, 1).
  const Case cases[] = {
      {0, {-1, 2}, {3, 2}},
      {90, {0, -1}, {0, 3}},
      {180, {3, 0}, {-1, 0}},
      {-90, {2, 3}, {2, -1}},
      {360, {-1, 2}, {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    PhysicalBox2D box({-1, 0}, {3, 2});
    box.SetRotation(45);  // the angle is absolute, not added
    box.SetRotation(c.rotation);
    EXPECT_EQ(box.Rotation(), c.rotation);
    EXPECT_EQ(box.Size, Vector2(4, 2));
    EXPECT_NEAR(box.upSeg.start.x, c.upStart.x, 1e-5f);
    EXPECT_NEAR(box.upSeg.start.y, c.upStart.y, 1e-5f);
    EXPECT_NEAR(box.upSeg.end.x, c.upEnd.x, 1e-5f);
    EXPECT_NEAR(box.upSeg.end.y, c.upEnd.y, 1e-5f);
    // The edges still close clockwise around the same centre.
    EXPECT_EQ(box.upSeg.end, box.rightSeg.start);
    EXPECT_EQ(box.rightSeg.end, box.downSeg.start);
    EXPECT_EQ(box.downSeg.end, box.leftSeg.start);
    EXPECT_EQ(box.leftSeg.end, box.upSeg.start);
    EXPECT_NEAR(box.upSeg.Length(), 4, 1e-5f);
    EXPECT_NEAR(box.leftSeg.Length(), 2, 1e-5f);
    EXPECT_EQ(box.Center(), Vector2(1, 1));
  }
}

TEST(PhysicalShapes, ATurnedBoxCrossesWhatItReaches) {
  // A thin box along x touches nothing above it; turned upright it reaches the box above.
  const PhysicalBox2D above({-0.5f, 1}, {0.5f, 2});
  PhysicalBox2D stick({-1.5f, -0.1f}, {1.5f, 0.1f});
  std::vector<PhysicalSegment2D> crossing;
  EXPECT_FALSE(stick.SegmentIntersectWith(above, crossing));
  stick.SetRotation(90);
  EXPECT_TRUE(stick.SegmentIntersectWith(above, crossing));
  // Its two long edges cross the lower edge of the box above and run into it.
  EXPECT_EQ(crossing.size(), 2u);
}

}  // namespace
