/*
 * Puts a unit box object into an area, places solid obstacles near or inside it, and checks how
 * far the object is pushed out of them or drawn up to them. The push-out tests start from an
 * overlap and read the corrected position from the transform or from a position variable passed
 * in. The sticking tests start from a gap and expect it to close. Both kinds of move end 1 mm
 * short of the surface, so the expected numbers are an obstacle's face plus or minus 0.001.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// Selects the one layer that Obstacle() also uses. If the two differed, the queries given this
// mask would miss the obstacles.
constexpr int kMask = 1 << BoxObject::kDefaultLayer;

class BoxObjectCollision : public ::testing::Test {
 protected:
  BoxObjectCollision() {
    area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    area->Init(3, 10, 10, nullptr, false, false);
    area->GetTransform().SetPosition(Vector3(-5, 0, -5));  // the area's centre at the origin
    object = area->CreateNewBoxObject(1, 1, 1, nullptr);
    // The object now spans -0.5 to 0.5 in x and z and 0 to 1 in y. The obstacle positions in the
    // tests are worked out from these faces.
    object->GetTransform().SetPosition(Vector3(0, 0.5f, 0));
  }

  // A solid box on the objects' layer.
  static engine::BoxCollider* Obstacle(const Vector3& center, const Vector3& size) {
    SceneObject* go = SceneObject::Create("obstacle");
    go->SetLayer(BoxObject::kDefaultLayer);
    go->GetTransform().SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }

  // As a member it is constructed before the constructor body runs, so it exists when the first
  // scene object is created. Each test gets its own fixture, hence its own world.
  engine::World world;
  BoxArea* area = nullptr;
  BoxObject* object = nullptr;
};

TEST_F(BoxObjectCollision, PushOutMovesAwayFromTheOverlappedSideWithAGap) {
  Obstacle({0.9f, 0.5f, 0}, {1, 3, 3});  // overlaps the object's right side by 0.1
  ASSERT_TRUE(object->CheckCollisions());
  EXPECT_TRUE(object->MovePositionByCollisions(kMask));
  // The obstacle's left face is at 0.9 - 0.5 = 0.4, so the object's right face stops at 0.399, a
  // move of -0.101.
  EXPECT_NEAR(object->WorldBoundMax().x, 0.399f, 1e-4f);
  EXPECT_FALSE(object->CheckCollisions());
  EXPECT_TRUE(object->GetBoxCollider()->IsEnabled());
  // Nothing left to push out of: no move.
  const Vector3 rest = object->GetTransform().GetPosition();
  EXPECT_FALSE(object->MovePositionByCollisions(kMask));
  EXPECT_EQ(object->GetTransform().GetPosition(), rest);
}

TEST_F(BoxObjectCollision, VerticalPlanesCountOnlyWhenAsked) {
  Obstacle({0, -0.45f, 0}, {10, 1, 10});  // a floor slab 5 cm into the object
  EXPECT_FALSE(object->MovePositionByCollisions(kMask, false));
  EXPECT_NEAR(object->WorldBoundsMin().y, 0, 1e-5f);
  // The slab's top is at -0.45 + 0.5 = 0.05. With vertical planes counted, the object's bottom
  // rises from 0 to 0.051.
  EXPECT_TRUE(object->MovePositionByCollisions(kMask, true));
  EXPECT_NEAR(object->WorldBoundsMin().y, 0.051f, 1e-4f);
}

TEST_F(BoxObjectCollision, AColliderCentredOnTheObjectGivesNoPlane) {
  Obstacle({0, 0.5f, 0}, {0.2f, 0.2f, 0.2f});
  Vector3 pos = object->WPos();
  // Both centres are at (0, 0.5, 0), so there is no direction to push in, although the boxes do
  // overlap.
  EXPECT_FALSE(object->MovePositionByOverlapBox(pos, kMask, false, object->LocalBounds()));
  EXPECT_EQ(pos, object->WPos());
}

TEST_F(BoxObjectCollision, FurtherPassesStopWhenNothingIsLeft) {
  Obstacle({0.9f, 0.5f, 0}, {1, 3, 3});
  Vector3 once = object->WPos();
  // The third argument is the number of passes. The first pass already clears the single obstacle,
  // so allowing three must give the same position as allowing one.
  EXPECT_TRUE(object->MovePositionByOverlapBox(once, kMask, 1, false, object->LocalBounds()));
  Vector3 thrice = object->WPos();
  EXPECT_TRUE(object->MovePositionByOverlapBox(thrice, kMask, 3, false, object->LocalBounds()));
  ExpectNear(thrice, once);
}

TEST_F(BoxObjectCollision, PlanesAreSolvedAtTheDeepestCorner) {
  // Two probes touch the same plane: the deeper one counts once.
  std::vector<std::pair<engine::Plane, float>> hits;
  const engine::Plane wall(Vector3(-1, 0, 0), Vector3(0.4f, 0, 0));
  BoxObject::TryAddPlaneHit(hits, wall, 0.05f);
  BoxObject::TryAddPlaneHit(hits, wall, 0.1f);
  BoxObject::TryAddPlaneHit(hits, wall, 0.07f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_FLOAT_EQ(hits[0].second, 0.1f);
  // The object's right corners at x 0.5 lie 0.1 behind the wall at 0.4, which gives 0.1 plus the 1
  // mm gap.
  const Vector3 solved = object->SolvePlanesCollisionsByBoxAngles(object->WPos(), {wall}, false);
  ExpectNear(solved, object->WPos() + Vector3(-0.101f, 0, 0));
}

TEST_F(BoxObjectCollision, StickingDownCountsNoNeighbour) {
  Obstacle({0, -0.5f, 0}, {10, 1, 10});  // a slab whose top is at 0
  object->GetTransform().SetPosition(Vector3(0, 0.55f, 0));
  std::vector<DirectionalRaycastHit> hits;
  // The object starts 5 cm above the slab and is lowered to 1 mm, yet the result stays false and
  // no hit is listed: the downward move is not reported as sticking to a neighbour.
  EXPECT_FALSE(object->StickToOtherObjects(true, kMask, Vector3(0.1f, 0.1f, 0.1f), hits, false));
  EXPECT_TRUE(hits.empty());
  EXPECT_NEAR(object->WorldBoundsMin().y, 0.001f, 1e-4f);
}

TEST_F(BoxObjectCollision, StickingToANeighbourWithinTheOffset) {
  Obstacle({0, 0.5f, 0.58f}, {5, 1, 0.1f});  // 3 cm in front of the object
  std::vector<DirectionalRaycastHit> hits;
  EXPECT_TRUE(object->StickToOtherObjects(false, kMask, 0.1f, hits));
  ASSERT_EQ(hits.size(), 1u);
  ExpectNear(hits[0].direction, Vector3::Forward());
  // The obstacle's near face is at 0.58 - 0.05 = 0.53, so the object moves 0.029 forward.
  EXPECT_NEAR(object->WorldBoundMax().z, 0.529f, 1e-4f);
  // A zero offset or disabled binding moves nothing.
  EXPECT_FALSE(object->StickToOtherObjects(false, kMask, 0.0f));
  BindingSettings off;
  off.enabled = false;
  const Vector3 at = object->GetTransform().GetPosition();
  EXPECT_FALSE(object->StickToOtherObjects(false, kMask, off));
  EXPECT_EQ(object->GetTransform().GetPosition(), at);
  EXPECT_EQ(off.GetOffsetAxis(), Vector3::Zero());
  // The default settings limit an axis to 0.2 and drop its sign: -0.5 becomes 0.2, while 0.1 is
  // within the limit and stays.
  EXPECT_EQ(BindingSettings().ClampAxisOffset(Vector3(-0.5f, 0.1f, 0)), Vector3(0.2f, 0.1f, 0));

  Vector3 pos(2, 0.5f, -1);  // beside the object, whose own collider stays on
  DirectionalRaycastHit dirHit;
  // The obstacle reaches x 2.5, so it also stands in front of this position. The front face starts
  // at -0.5 and the gap of 1.03 is within the distance of 2; pos itself is updated, not the
  // object's transform.
  EXPECT_TRUE(object->StickByDirection(pos, 2, Vector3::Forward(), kMask, dirHit));
  EXPECT_NEAR(pos.z + 0.5f, 0.529f, 1e-3f);
  EXPECT_FALSE(object->StickByDirection(pos, 2, Vector3::Back(), kMask));
}

TEST_F(BoxObjectCollision, PenetrationTestUsesAreaSpaceAndIgnoresItself) {
  Obstacle({2, 0.5f, 2}, {1, 1, 1});
  // The area's origin is at (-5, 0, -5), so 7 - 5 = 2 on x and z.
  EXPECT_TRUE(object->CheckPenetrationToOtherObject(Vector3(7, 0.5f, 7)));  // (2, 0.5, 2) in the world
  EXPECT_FALSE(object->CheckPenetrationToOtherObject(Vector3(5, 0.5f, 5)));  // inside the object itself
  EXPECT_TRUE(object->GetBoxCollider()->IsEnabled());
}

}  // namespace
