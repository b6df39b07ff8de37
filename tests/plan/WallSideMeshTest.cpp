// The sides of straight walls: placement, the box moved onto the mitred outline, texture
// channels, colliders and the inner sides and inner area of rooms.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/RectangleWallShape.h"
#include "plan/WallPartMono.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing::plan_wall_side_mesh_test_file {
namespace {

using engine::Vector3;

constexpr float kEps = 1e-4f;

// Distinct x values of the vertices of a mesh's top row whose normal points along ±x.
std::vector<float> LongFaceXs(const engine::Mesh& mesh, float normalX) {
  std::vector<float> xs;
  const auto& v = mesh.GetVertices();
  const auto& n = mesh.GetNormals();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (n[i].x == normalX && v[i].y > 0.0f) xs.push_back(v[i].x);
  return xs;
}

class WallSideMeshTest : public RoomFixture {};

TEST_F(WallSideMeshTest, ALoneStraightWallHasTwoBoxSidesOnItsFaces) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  PlanWallMono* mono = wall->wallMono.Get();
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->Shape(), PlanWallMono::WallShape::Rectangle);
  EXPECT_EQ(mono->BezierControl(), Vector2(-0.5f, 0.0f));
  WallPartMono* pos = mono->PositivePart();
  WallPartMono* neg = mono->NegativePart();
  ASSERT_TRUE(pos && neg);
  EXPECT_TRUE(pos->IsPositive());
  EXPECT_FALSE(neg->IsPositive());
  EXPECT_EQ(pos->GetOtherSidePart(), neg);

  // The side spans the floor to the wall top by its transform.
  const engine::Transform& t = pos->GetTransform();
  EXPECT_NEAR(t.GetLocalPosition().y, 1.35f, kEps);
  EXPECT_NEAR(t.GetLocalScale().y, 2.7f, kEps);

  // The plate of the positive side sits at x = 0.1, 1 cm longer than the wall.
  EXPECT_NEAR(pos->BC()->GetCenter().x, 0.1f, kEps);
  EXPECT_NEAR(neg->BC()->GetCenter().x, -0.1f, kEps);
  EXPECT_NEAR(pos->BC()->GetSize().x, 0.001f, 1e-6f);
  EXPECT_NEAR(pos->BC()->GetSize().z, 4.01f, kEps);

  // The face points (no neighbours: the plain face), and the long faces of the box.
  EXPECT_NEAR(pos->LocalTopIntersection().x, 0.1f, kEps);
  EXPECT_NEAR(pos->LocalTopIntersection().y, 2.0f, kEps);
  EXPECT_NEAR(pos->LocalBottomIntersection().y, -2.0f, kEps);
  EXPECT_NEAR(neg->LocalTopIntersection().x, -0.1f, kEps);
  EXPECT_NEAR(pos->Length(), 4.0f, kEps);
  EXPECT_NEAR(pos->Square(), 10.8f, kEps);

  const engine::Mesh* mesh = pos->MF()->GetSharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh, pos->CurrentShape()->SharedMesh());
  EXPECT_EQ(mesh->GetVertexCount(), 24u);
  for (float x : LongFaceXs(*mesh, 1.0f)) EXPECT_NEAR(x, 0.1f, kEps);   // the visible face
  for (float x : LongFaceXs(*mesh, -1.0f)) EXPECT_NEAR(x, 0.0f, kEps);  // the hidden axis face
  const engine::Mesh* negMesh = neg->MF()->GetSharedMesh();
  for (float x : LongFaceXs(*negMesh, -1.0f)) EXPECT_NEAR(x, -0.1f, kEps);
  for (float x : LongFaceXs(*negMesh, 1.0f)) EXPECT_NEAR(x, 0.0f, kEps);
}

TEST_F(WallSideMeshTest, TextureChannelsAndTheShrunkBottomRow) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  const engine::Mesh* mesh = wall->wallMono->PositivePart()->MF()->GetSharedMesh();
  const auto& v = mesh->GetVertices();
  const auto& n = mesh->GetNormals();
  const auto& uv = mesh->GetUV();
  const auto& uv2 = mesh->GetUV2();
  ASSERT_EQ(uv2.size(), v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE(i);
    const bool top = v[i].y > 0.0f;
    if (std::fabs(n[i].x) > 0.5f) {
      // Metres along the wall and up; the lone wall's ends take 0.2 and 0.8.
      EXPECT_NEAR(uv[i].x, v[i].z, 0.002f);
      EXPECT_NEAR(uv[i].y, top ? 1.35f : -1.35f, kEps);
      EXPECT_TRUE(std::fabs(uv2[i].x - 0.2f) < kEps || std::fabs(uv2[i].x - 0.8f) < kEps) << uv2[i].x;
      EXPECT_NEAR(uv2[i].y, top ? 1.0f : 0.0f, kEps);
    }
    if (n[i].y < -0.5f) {
      EXPECT_NEAR(v[i].y, -0.5f + 0.001f, 1e-6f);  // the bottom face rises
    } else if (!top) {
      EXPECT_NEAR(v[i].y, -0.5f, 1e-6f);  // side faces keep floor level
    }
  }
}

TEST_F(WallSideMeshTest, RightAngleCornersMitreTheSidesOfARoom) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  Step();
  RoomPtr room = floor->Rooms().front();
  const auto inner = room->WallParts();
  ASSERT_EQ(inner.size(), 4u);
  for (const auto& w : walls) {
    SCOPED_TRACE(w->N1()->position.x + 10 * w->N1()->position.y);
    WallPartMono* in = w->wallMono->NegativePart();  // the ring runs counter-clockwise: the top faces look in
    WallPartMono* out = w->wallMono->PositivePart();
    EXPECT_TRUE(std::find(inner.begin(), inner.end(), in) != inner.end());
    EXPECT_TRUE(room->IsWallInside(in));
    EXPECT_FALSE(room->IsWallInside(out));
    EXPECT_NEAR(in->Length(), 3.8f, kEps);
    EXPECT_NEAR(out->Length(), 4.2f, kEps);
    // Both ends have a neighbour at a right angle: the second channel runs 0..1.
    const auto& uv2 = in->MF()->GetSharedMesh()->GetUV2();
    const auto& n = in->MF()->GetSharedMesh()->GetNormals();
    float lo = 1, hi = 0;
    for (std::size_t i = 0; i < uv2.size(); ++i) {
      if (std::fabs(n[i].x) > 0.5f) lo = std::min(lo, uv2[i].x), hi = std::max(hi, uv2[i].x);
    }
    EXPECT_NEAR(lo, 0.0f, kEps);
    EXPECT_NEAR(hi, 1.0f, kEps);
  }
  // The inner area follows the inner sides once they exist.
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);
  EXPECT_FLOAT_EQ(room->Square(), 14.44f);
  EXPECT_FLOAT_EQ(room->GetPerimeterByWallParts(false), 15.2f);
  EXPECT_NEAR(room->GetWallPartsSquare(false), 15.2f * 2.7f, 1e-3f);
  // The ring of an inner side is the four inner sides.
  const auto ring = inner.front()->GetAllRelativeParts();
  EXPECT_EQ(std::set<WallPartMono*>(ring.begin(), ring.end()), std::set<WallPartMono*>(inner.begin(), inner.end()));
}

TEST_F(WallSideMeshTest, TheInnerBoxResizesTheRoomAboutItsCentre) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  Step();
  RoomPtr room = floor->Rooms().front();
  room->UpdateFloor();  // the inner box comes from the inner sides of the previous rebuild
  EXPECT_NEAR(room->GetInnerSize().x, 3.8f, kEps);
  EXPECT_NEAR(room->GetInnerSize().y, 3.8f, kEps);
  EXPECT_FALSE(room->SetSizeByBounds(3.8f, 3.8f, true));
  ASSERT_TRUE(room->SetSizeByBoundsX(4.8f, true));
  // Corners outside the inner box keep their 0.1 m to its faces.
  float minX = 10, maxX = -10;
  for (const auto& n : room->PolyNodes()) minX = std::min(minX, n->position.x), maxX = std::max(maxX, n->position.x);
  EXPECT_NEAR(minX, -0.5f, kEps);
  EXPECT_NEAR(maxX, 4.5f, kEps);
  Step();
  EXPECT_FLOAT_EQ(room->Square(), 18.24f);  // 4.8 × 3.8 inside the sides
}

TEST_F(WallSideMeshTest, NewSidesTakeThePlansWallMaterialAndTheFloorsCut) {
  engine::Material* plaster = engine::Material::Create(engine::Shader::Find("Standard"));
  plaster->SetColor(engine::Color::Red());
  area->wallMaterial = plaster;
  floor->SetConstantCullValue(0.5f);
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  for (WallPartMono* part : wall->wallMono->Parts()) {
    const engine::Material* m = part->MR()->GetSharedMaterial();
    ASSERT_TRUE(m);
    EXPECT_NE(m, plaster);  // an instance of its own: painting one side changes no other
    EXPECT_EQ(m->GetColor(), engine::Color::Red());
    EXPECT_NEAR(m->GetFloat("_ClipOffset"), 0.5f * 2.7f, kEps);
  }
  EXPECT_EQ(plaster->GetColor(), engine::Color::Red());
}

TEST_F(WallSideMeshTest, ACurvedWallBendsTheRoomOutline) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  Step();
  RoomPtr room = floor->Rooms().front();
  PlanWallMono* mono = walls.front()->wallMono.Get();
  ASSERT_TRUE(mono->SetShape(PlanWallMono::WallShape::Bezier));
  mono->SetBezierControl(Vector2(-1.0f, 0.0f));  // toward the top face: into the room
  Step();
  room->UpdateFloor();
  EXPECT_EQ(room->NodesToPolyLineIncludeWallsShape().size(), 4u + 9u);
  // A parabola 0.5 m deep over 4 m takes 4/3 m², less the chords of its 10 pieces.
  EXPECT_NEAR(room->NodesSquare(), 16.0f - 4.0f / 3.0f, 0.02f);
  PlanRoomMono* planes = room->RoomMono();
  EXPECT_EQ(planes->Floor().OwnMesh()->GetVertexCount(), 2u * 13u);
}

TEST_F(WallSideMeshTest, AroundAnOpenChainTheRingTurnsAtTheFreeEnds) {
  auto walls = Chain({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(8, 4)});
  Step();
  WallPartMono* start = walls[1]->wallMono->PositivePart();
  const auto ring = start->GetAllRelativeParts();
  EXPECT_EQ(ring.size(), 6u);  // both sides of all three walls
  EXPECT_EQ(ring.front(), start);
  // The neighbour at a corner lies on the same side of it, at the angle between the walls.
  float angle = 0;
  WallPartMono* next = walls[0]->wallMono->NegativePart()->GetClosestPart(WallPartMono::WallDirection::N2, angle);
  ASSERT_TRUE(next);
  EXPECT_EQ(next, walls[1]->wallMono->NegativePart());  // both top faces look into the corner
  EXPECT_NEAR(angle, 90.0f, 0.01f);
  EXPECT_EQ(walls[0]->wallMono->NegativePart()->GetClosestPart(WallPartMono::WallDirection::N1), nullptr);
}

TEST_F(WallSideMeshTest, ASecondInitializeIsRefused) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  PlanWallMono* mono = wall->wallMono.Get();
  EXPECT_THROW(mono->Initialize(wall, 0, "wall"), std::logic_error);
  EXPECT_THROW(mono->PositivePart()->Initialize(mono, true), std::logic_error);
  EXPECT_TRUE(mono->PositivePart()->IsPositive());
}

}  // namespace
}  // namespace plan_testing::plan_wall_side_mesh_test_file
