// Plinths of wall sides: the built-in profiles, their placement, the ends on the mitre lines and
// the normalising of a profile mesh.

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "plan/PlanWallMono.h"
#include "tests/plan/SurfacesFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;

// The plinth's fitted vertices in the wall object's frame.
std::vector<Vector3> WallLocal(const WallPartMono::Plinth& p) {
  // Scale comes before position, and the plinth's own rotation is left out, so the result is in
  // the wall's frame only while that rotation is identity.
  std::vector<Vector3> out;
  const engine::Transform& t = *p.Trs();
  for (const Vector3& v : p.FittedMesh()->GetVertices()) out.push_back(Vector3::Scale(v, t.GetLocalScale()) + t.GetLocalPosition());
  return out;
}

// The limits start inverted so the first vertex sets both. An edge that got no vertex has a length
// of -2e9, which fails the length checks.
struct Edge {
  float zMin = 1e9f, zMax = -1e9f;
  float Length() const { return zMax - zMin; }
};

// The z span of the vertices at the face (|x| smallest) and at the front (|x| largest).
std::pair<Edge, Edge> BackAndFront(const std::vector<Vector3>& vs) {
  float xMin = 1e9f, xMax = -1e9f;
  for (const Vector3& v : vs) xMin = std::min(xMin, std::fabs(v.x)), xMax = std::max(xMax, std::fabs(v.x));
  Edge back, front;
  for (const Vector3& v : vs) {
    // Vertices between face and front belong to neither edge and are skipped. The face is tested
    // first, so a profile without depth would leave the front edge empty.
    Edge* e = std::fabs(std::fabs(v.x) - xMin) < 1e-4f ? &back : std::fabs(std::fabs(v.x) - xMax) < 1e-4f ? &front : nullptr;
    if (e) e->zMin = std::min(e->zMin, v.z), e->zMax = std::max(e->zMax, v.z);
  }
  return {back, front};
}

class PlinthsTest : public SurfacesFixture {};

// The expected numbers follow from the default wall: its face is 0.1 from the axis and its top at
// 2.7. A 0.07 profile then spans 0.1 to 0.17 outwards, the top one from 2.63 to 2.7 in height and
// the bottom one from 0 to 0.07.
TEST_F(PlinthsTest, BuiltInProfilesAreSevenCentimetresAndStandOutOfTheFace) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  for (WallPartMono* side : wall->wallMono->Parts())
    for (WallPartMono::Plinth* p : {side->TopPlinth(), side->BottomPlinth()}) {
      SCOPED_TRACE(std::string(side->IsPositive() ? "positive " : "negative ") + (p->IsTop() ? "top" : "bottom"));
      EXPECT_FLOAT_EQ(p->Height(), 0.07f);
      EXPECT_FLOAT_EQ(p->Depth(), 0.07f);
      EXPECT_EQ(p->GO()->GetName(), "Plinth");
      // Plinths are direct children of the wall object, which is why WallLocal needs just one
      // transform.
      EXPECT_EQ(&p->Trs()->GetParent()->GetSceneObject(), &wall->wallMono->GetSceneObject());
      EXPECT_FALSE(p->GO()->ActiveSelf());
      ASSERT_NE(p->FC(), nullptr);
      EXPECT_EQ(p->FC()->furnitureModel->name, "Плинтус");
      float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
      for (const Vector3& v : WallLocal(*p)) {
        xMin = std::min(xMin, v.x * side->Sign()), xMax = std::max(xMax, v.x * side->Sign());
        yMin = std::min(yMin, v.y), yMax = std::max(yMax, v.y);
      }
      EXPECT_NEAR(xMin, 0.1f, 1e-4f);
      EXPECT_NEAR(xMax, 0.17f, 1e-4f);
      EXPECT_NEAR(yMax - yMin, 0.07f, 1e-4f);
      EXPECT_NEAR(p->IsTop() ? yMax : yMin, p->IsTop() ? 2.7f : 0.0f, 1e-4f);
    }
  // Both plinths are still hidden here, so the depth counts them whether shown or not.
  EXPECT_FLOAT_EQ(wall->wallMono->PositivePart()->GetMaxPlinthsDepth(), 0.07f);
}

TEST_F(PlinthsTest, AFreeWallEndEndsThePlinthSquareAtTheAxisEnd) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  const auto [back, front] = BackAndFront(WallLocal(*wall->wallMono->PositivePart()->BottomPlinth()));
  // The wall object's origin is at mid-wall with z along the axis, so a wall 4 long runs from -2
  // to 2; with no neighbour to mitre against, back and front are equally long.
  EXPECT_NEAR(back.zMin, -2.0f, 1e-4f);
  EXPECT_NEAR(back.zMax, 2.0f, 1e-4f);
  EXPECT_NEAR(front.Length(), 4.0f, 1e-4f);
}

TEST_F(PlinthsTest, EndsFollowTheMitreLinesAroundARoom) {
  const RoomPtr room = Room4x3();
  ASSERT_TRUE(room);
  const std::vector<WallPartMono*> inner = room->WallParts();
  ASSERT_FALSE(inner.empty());
  WallPartMono* in = inner.front();
  WallPartMono* out = in->GetOtherSidePart();
  const auto [inBack, inFront] = BackAndFront(WallLocal(*in->BottomPlinth()));
  const auto [outBack, outFront] = BackAndFront(WallLocal(*out->BottomPlinth()));
  // The back edge follows the face of its side, which is not the axis length. With an inner face
  // of 3.8, the front edge would be 3.66 long, as each 45° end takes off the 0.07 depth.
  EXPECT_NEAR(inBack.Length(), in->Length(), 1e-3f);
  EXPECT_NEAR(outBack.Length(), out->Length(), 1e-3f);
  // 45° mitres: the front edge is 2 × 0.07 shorter inside and longer outside.
  EXPECT_NEAR(inFront.Length(), inBack.Length() - 0.14f, 1e-3f);
  EXPECT_NEAR(outFront.Length(), outBack.Length() + 0.14f, 1e-3f);
}

TEST_F(PlinthsTest, SizesBelowOrAtZeroAreIgnored) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallPartMono::Plinth* p = wall->wallMono->PositivePart()->TopPlinth();
  // The rows run on one plinth, so each starts from the sizes before it. One bad value drops the
  // pair: (0, 0.2) leaves the depth at 0.05 instead of taking 0.2.
  const struct {
    float h, d, expectH, expectD;
  } cases[] = {{0.1f, 0.05f, 0.1f, 0.05f}, {0.0f, 0.2f, 0.1f, 0.05f}, {0.2f, -1.0f, 0.1f, 0.05f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    p->SetSize(c.h, c.d);
    EXPECT_FLOAT_EQ(p->Height(), c.expectH);
    EXPECT_FLOAT_EQ(p->Depth(), c.expectD);
  }
  p->Height(0.12f);
  EXPECT_FLOAT_EQ(p->Height(), 0.12f);
  p->Depth(0.0f);
  EXPECT_FLOAT_EQ(p->Depth(), 0.05f);
  // The top plinth hangs from the wall top by its height.
  float yMin = 1e9f;
  for (const Vector3& v : WallLocal(*p)) yMin = std::min(yMin, v.y);
  EXPECT_NEAR(yMin, 2.7f - 0.12f, 1e-4f);
}

TEST_F(PlinthsTest, NormalisingTurnsThenDividesByTheSizeBeforeTheTurn) {
  engine::Mesh* mesh = engine::Mesh::Create("profile");
  mesh->SetVertices({{1, 1, 1}, {3, 2, 5}, {1, 2, 1}});
  mesh->SetNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2});
  Vector3 size;
  // The bounds run from (1, 1, 1) to (3, 2, 5), so size gets (2, 1, 4). Vertices are centred and
  // divided: (1, 1, 1) less the centre (2, 1.5, 3) is (-1, -0.5, -2), which ends at (-0.5, -0.5,
  // -0.5).
  WallPartMono::Plinth::NormalizeAndRotateMesh(*mesh, engine::Quaternion::Identity(), size, false);
  testing_support::ExpectNear(size, {2, 1, 4});
  testing_support::ExpectNear(mesh->GetBounds().size(), {1, 1, 1});
  testing_support::ExpectNear(mesh->GetBounds().center, {0, 0, 0});
  // A quarter turn about y: the turned size swaps x and z, the division still uses (2, 1, 4).
  WallPartMono::Plinth::NormalizeAndRotateMesh(*mesh, engine::Quaternion::Euler(0, 90, 0), size, true);
  // The first call left a unit box in the same mesh, so this one measures 1 on each axis before
  // and after the turn.
  testing_support::ExpectNear(size, {1, 1, 1});
  testing_support::ExpectNear(mesh->GetNormals()[0], {0, 0, -1});
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{1, 0, 2}));  // winding reversed
  // A flat profile keeps its flat axis instead of dividing by zero.
  engine::Mesh* flat = engine::Mesh::Create("flat");
  // Both vertices have y = 0, so the y size is 0 and a plain division would give 0/0, which is
  // NaN.
  flat->SetVertices({{0, 0, 0}, {1, 0, 2}});
  WallPartMono::Plinth::NormalizeAndRotateMesh(*flat, engine::Quaternion::Identity(), size, false);
  for (const Vector3& v : flat->GetVertices()) EXPECT_TRUE(std::isfinite(v.y));
}

TEST_F(PlinthsTest, AProfileWithItsOwnSizesTakesThem) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallPartMono::Plinth* p = wall->wallMono->PositivePart()->BottomPlinth();
  engine::Mesh* profile = engine::Mesh::Create("profile");
  profile->SetVertices({{0, 0, -1}, {0.02f, 0, -1}, {0, 0.1f, -1}, {0, 0, 1}, {0.02f, 0, 1}, {0, 0.1f, 1}});
  profile->SetTriangles({0, 1, 2, 3, 5, 4});
  // With true, the size comes from the mesh itself: 0.1 in y becomes the height and 0.02 in x the
  // depth, replacing the 0.07 defaults.
  p->ChangeMesh(profile, engine::Quaternion::Identity(), true);
  EXPECT_FLOAT_EQ(p->Height(), 0.1f);
  EXPECT_FLOAT_EQ(p->Depth(), 0.02f);
  EXPECT_EQ(p->OriginalMeshData().vertices.size(), 6u);
  EXPECT_GT(p->OriginalMeshData().vertices.front().v.z, 0.0f);  // the N2 end first
  p->ChangeMesh(nullptr, engine::Quaternion::Identity(), true);  // ignored
  EXPECT_FLOAT_EQ(p->Height(), 0.1f);
}

TEST_F(PlinthsTest, PlinthRecordsCarryTheSwitchAndTheMaterial) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallPartMono* side = wall->wallMono->PositivePart();
  side->FC()->ShowBottomPlinth(true);
  side->BottomPlinth()->FC()->GetFirstMaterial()->SetColor(engine::Color(0, 1, 0, 1), false);
  const Serialization::WallPartData data = side->Serialize();
  EXPECT_TRUE(data.bottomPlinthData.active);
  EXPECT_FALSE(data.topPlinthData.active);
  EXPECT_FLOAT_EQ(data.bottomPlinthData.mc.albedoColorG, 1.0f);
  WallPtr other = floor->CreateNewWall(Vector2(0, 2), Vector2(4, 2));
  Step();
  WallPartMono* target = other->wallMono->PositivePart();
  // The record goes to a side whose plinths were not switched on before, so the shown bottom
  // plinth can only come from the data.
  target->Deserialize(&data);
  EXPECT_TRUE(target->FC()->IsBottomPlinthShown());
  EXPECT_FALSE(target->FC()->IsTopPlinthShown());
  EXPECT_FLOAT_EQ(target->BottomPlinth()->FC()->GetFirstMaterial()->albedoColorG, 1.0f);
  target->BottomPlinth()->Deserialize(nullptr);  // changes nothing
  EXPECT_TRUE(target->FC()->IsBottomPlinthShown());
}

}  // namespace
}  // namespace plan_testing
