// Cornices: the six defaults, refused corner sides, replacement, their place along the edges of
// the faces, their bounded containers, and the plank area of a skin.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/utils/UtilsObjectBounds.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/resize/ScalePreserver.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObjectCornices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;
using Side = RoomObject::CorniceSide;

// Gives the tests a room object 2 wide, 1 high and 0.6 deep, centred at (0, 0.5, 0). Its faces
// therefore lie at x -1 and 1, y 0 and 1, and z -0.3 and 0.3, and the positions expected below are
// worked out from them.
class CorniceTest : public ::testing::Test {
 protected:
  CorniceTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
    ro = room->CreateNewRoomObject(1, 1, 1, engine::Primitive::Create(engine::PrimitiveType::Cube), Placement::Floor, 16);
    ro->SetScale(Vector3(2, 1, 0.6f));
    ro->GetTransform().SetPosition(Vector3(0, 0.5f, 0));
  }

  // The world box of a cornice's mesh.
  static engine::Bounds BoundsOf(const RoomObject::CorniceObject* c) {
    // Measures in world space, so the scales and offsets of the parents are included and results
    // can be compared directly with the object's faces.
    return UtilsObjectBounds::CalculateGlobalBoundsOfObject(c->GO());
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
  RoomObject* ro = nullptr;
};

TEST_F(CorniceTest, TheDefaultsAreThreeUpperAndThreeLowerWithoutBackOrCorners) {
  ro->SetDefaultCornices();
  EXPECT_EQ(ro->m_upperCornsMap.size(), 3u);
  EXPECT_EQ(ro->m_lowerCornsMap.size(), 3u);
  for (bool upper : {true, false}) {
    for (Side s : {Side::Fwd, Side::Left, Side::Right}) {
      RoomObject::CorniceObject* c = ro->GetCornice(s, upper);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->Side(), s);
      // The anchor picks the edge a strip is held to: 1 for the top row and -1 for the bottom row.
      EXPECT_FLOAT_EQ(c->m_fYAnchor, upper ? 1.0f : -1.0f);
      ASSERT_NE(c->GO(), nullptr);
      EXPECT_TRUE(c->GO()->CompareTag(BoxObject::SKIN_IGNORE_TAG));
      EXPECT_NE(c->GO()->GetName().find("_cornice"), std::string::npos);
      EXPECT_NE(c->m_bs.Get(), nullptr);
    }
    EXPECT_EQ(ro->GetCornice(Side::Back, upper), nullptr);
  }
}

TEST_F(CorniceTest, CornerSidesAndMissingObjectsAreRefused) {
  for (Side s : {Side::CornerLeftFwd, Side::CorherRightFwd}) {
    for (bool upper : {true, false}) {
      // A new strip for each try, since the check on its name needs one that no earlier call has
      // handled.
      SceneObject* strip = engine::Primitive::Create(engine::PrimitiveType::Cube);
      EXPECT_FALSE(ro->SetCornice(strip, s, upper));
      EXPECT_EQ(ro->GetCornice(s, upper), nullptr);
      // An accepted object gets "_cornice" added to its name, so the plain name shows that the
      // side was refused before anything was done to the strip.
      EXPECT_EQ(strip->GetName(), "Cube");  // left untouched
    }
  }
  EXPECT_FALSE(ro->SetCornice(nullptr, Side::Fwd, true));
  EXPECT_TRUE(ro->m_upperCornsMap.empty());
}

TEST_F(CorniceTest, SettingASideAgainReplacesTheCorniceAndDestroysTheOldObject) {
  ASSERT_TRUE(ro->SetCornice(engine::Primitive::Create(engine::PrimitiveType::Cube), Side::Fwd, true));
  // Kept as a handle, because the next SetCornice destroys the object and a raw pointer could not
  // be asked about it.
  engine::Handle<SceneObject> first = ro->GetCornice(Side::Fwd, true)->GO();
  ASSERT_TRUE(ro->SetCornice(engine::Primitive::Create(engine::PrimitiveType::Cube), Side::Fwd, true));
  EXPECT_EQ(ro->m_upperCornsMap.size(), 1u);
  EXPECT_FALSE(first.Exists());
  engine::Handle<SceneObject> second = ro->GetCornice(Side::Fwd, true)->GO();
  // No object: the old one still goes.
  EXPECT_FALSE(ro->SetCornice(nullptr, Side::Fwd, true));
  // A false result does not mean that nothing changed: for a side that can hold a cornice, the old
  // one is removed before the null object is refused.
  EXPECT_FALSE(second.Exists());
  EXPECT_EQ(ro->GetCornice(Side::Fwd, true), nullptr);
}

TEST_F(CorniceTest, EachCorniceRunsAlongItsEdgeFlushWithTheTopOrBottom) {
  struct Case {
    Side side;
    bool upper;
    Vector3 centre;  // world
    Vector3 size;
  };
  // A new strip is 0.05 high and 0.02 thick. At the top its centre is 1 - 0.025 = 0.975, at the
  // bottom 0.025; outside the front face it is 0.3 + 0.01 = 0.31. Left is the face at +x and Right
  // the one at -x, so their centres are at 1.01 and -1.01.
  const Case cases[] = {
      {Side::Fwd, true, {0, 0.975f, 0.31f}, {2, 0.05f, 0.02f}},
      {Side::Back, true, {0, 0.975f, -0.31f}, {2, 0.05f, 0.02f}},
      {Side::Left, false, {1.01f, 0.025f, 0}, {0.02f, 0.05f, 0.6f}},
      {Side::Right, false, {-1.01f, 0.025f, 0}, {0.02f, 0.05f, 0.6f}},
  };
  // Front and back strips run along the width of 2, side strips along the depth of 0.6; in both
  // cases the thickness points away from the face.
  for (const Case& c : cases) {
    ASSERT_TRUE(ro->SetCornice(engine::Primitive::Create(engine::PrimitiveType::Cube), c.side, c.upper));
    const engine::Bounds b = BoundsOf(ro->GetCornice(c.side, c.upper));
    testing_support::ExpectNear(b.center, c.centre, 1e-3f);
    testing_support::ExpectNear(b.size(), c.size, 1e-3f);
  }
}

TEST_F(CorniceTest, ATallerCorniceKeepsItsOuterEdgeFlushAndTheOffsetLowersIt) {
  ASSERT_TRUE(ro->SetCornice(engine::Primitive::Create(engine::PrimitiveType::Cube), Side::Fwd, true));
  RoomObject::CorniceObject* c = ro->GetCornice(Side::Fwd, true);
  const float before = BoundsOf(c).center.y;
  c->SetHeight(0.1f);
  // Height goes from 0.05 to 0.1 while the top edge stays at 1, so the centre drops by half the
  // growth, 0.025.
  EXPECT_NEAR(BoundsOf(c).center.y, before - 0.025f, 1e-4f);
  EXPECT_NEAR(BoundsOf(c).max().y, 1.0f, 1e-4f);
  // The offset is a world distance taken down from the edge and not a share of the height: the top
  // moves from 1 to 0.8.
  c->SetUpOffset(0.2f);
  EXPECT_NEAR(BoundsOf(c).max().y, 0.8f, 1e-4f);
  c->SetThickness(0.04f);
  // Extra thickness grows outwards. The inner side stays on the front face at z 0.3 and the outer
  // side moves to 0.34.
  EXPECT_NEAR(BoundsOf(c).min().z, 0.3f, 1e-4f);
  EXPECT_NEAR(BoundsOf(c).max().z, 0.34f, 1e-4f);
}

TEST_F(CorniceTest, CornicesFollowTheObjectsSize) {
  ro->SetDefaultCornices();
  // The size changes after the cornices are set; they have to be stretched and moved along with it
  // without being set again.
  ro->SetScale(Vector3(3, 2, 1));
  const engine::Bounds fwd = BoundsOf(ro->GetCornice(Side::Fwd, true));
  EXPECT_NEAR(fwd.size().x, 3.0f, 1e-3f);
  // Half of the new height of 2 is 1, so the top is 1 above the centre. The position is read here
  // instead of assumed, so the check holds even if resizing moves the object.
  EXPECT_NEAR(fwd.max().y, ro->GetTransform().GetPosition().y + 1.0f, 1e-3f);
  const engine::Bounds left = BoundsOf(ro->GetCornice(Side::Left, false));
  EXPECT_NEAR(left.size().z, 1.0f, 1e-3f);
}

TEST_F(CorniceTest, ATemplateIsCopiedAndItsScalePreserverDropped) {
  engine::Scene& stored = world.CreateScene("");
  // The template is created in a separate scene and not beside the room. SetCornice works on a
  // clone of it, so the stored object must keep its name and its ScalePreserver for the next use.
  SceneObject* tpl = SceneObject::Create("Strip", &stored);
  engine::Primitive::Create(engine::PrimitiveType::Cube)->GetTransform().SetParent(&tpl->GetTransform(), false);
  tpl->AddComponent<ScalePreserver>();
  ASSERT_TRUE(ro->SetCornice(tpl, Side::Fwd, true));
  SceneObject* go = ro->GetCornice(Side::Fwd, true)->GO();
  ASSERT_NE(go, tpl);
  // The name shows both steps: the copy adds "(Clone)" and making it a cornice adds "_cornice".
  EXPECT_EQ(go->GetName(), "Strip(Clone)_cornice");
  // The search covers children and inactive objects too, so a preserver that was merely switched
  // off would be found.
  EXPECT_EQ(go->GetComponentInChildren<ScalePreserver>(true), nullptr);
  EXPECT_NE(tpl->GetComponent<ScalePreserver>(), nullptr);
  EXPECT_EQ(tpl->GetName(), "Strip");
}

TEST_F(CorniceTest, AContainerNeedsAnObject) {
  try {
    // Reaching the line after this means the constructor accepted the null object. An exception of
    // another type is not caught below and fails the test as well.
    RoomObject::BoundedContainerBase container(nullptr, ro, "_x");
    FAIL() << "made without an object";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "GO is null");
  }
}

TEST_F(CorniceTest, AContainerSeesItsCornersFromItsRoomObject) {
  ASSERT_TRUE(ro->SetCornice(engine::Primitive::Create(engine::PrimitiveType::Cube), Side::Fwd, true));
  RoomObject::CorniceObject* c = ro->GetCornice(Side::Fwd, true);
  c->RecalculateBoundsPointsRO();
  ASSERT_EQ(c->LocalBoundsPointsRO.size(), 8u);
  // Starts from the first corner with no size. Starting from an empty box at the origin would pull
  // the origin into the result.
  engine::Bounds seen(c->LocalBoundsPointsRO[0], Vector3::Zero());
  for (const Vector3& p : c->LocalBoundsPointsRO) seen.Encapsulate(p);
  // The lengths are not divided by the object's scale: the strip measures 2 along x, although the
  // object itself is scaled by 2.
  testing_support::ExpectNear(seen.size(), Vector3(2, 0.05f, 0.02f), 1e-3f);
  // Positions are relative to the object's centre at y 0.5, so the strip's world height of 0.975
  // becomes 0.475.
  testing_support::ExpectNear(seen.center, Vector3(0, 0.475f, 0.31f), 1e-3f);
}

TEST_F(CorniceTest, PlankAreaCountsTaggedSkinPartsAndTheGivenObjects) {
  SceneObject* model = SceneObject::Create("Shelf");
  SceneObject* plank = engine::Primitive::Create(engine::PrimitiveType::Cube);
  plank->GetTransform().SetParent(&model->GetTransform(), false);
  plank->GetTransform().SetLocalScale(Vector3(1, 0.02f, 0.5f));
  plank->SetTag("plank mesh");
  SceneObject* untagged = engine::Primitive::Create(engine::PrimitiveType::Cube);
  untagged->GetTransform().SetParent(&model->GetTransform(), false);
  RoomObject* shelf = room->CreateNewRoomObject(1, 1, 1, model, Placement::Floor, 16);
  shelf->SetScale(Vector3(1, 1, 1));
  // This value depends on how the model is fitted to its box, so it is checked only for being
  // positive and then used as the base for the next comparison.
  const float skinOnly = shelf->CalculatePlanksSquare({});
  EXPECT_GT(skinOnly, 0.0f);
  SceneObject* extra = engine::Primitive::Create(engine::PrimitiveType::Cube);
  extra->GetTransform().SetLocalScale(Vector3(2, 0.02f, 0.5f));
  // The extra plank adds its large face, 2 x 0.5 = 1; its thickness of 0.02 does not count. The
  // null entry and the object without a renderer add nothing, and the given objects need no tag.
  EXPECT_NEAR(shelf->CalculatePlanksSquare({extra, nullptr, SceneObject::Create("NoRenderer")}), skinOnly + 1.0f, 1e-4f);
  RoomObject* bare = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  // Without a skin and without extra objects the area is exactly zero, so the comparison needs no
  // tolerance.
  EXPECT_EQ(bare->CalculatePlanksSquare({}), 0.0f);
}

}  // namespace
