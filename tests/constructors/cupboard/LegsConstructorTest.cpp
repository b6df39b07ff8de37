// The base under a body: layout below y = 0, sizes and their clamps, which parts are on and the
// activity events, price, bake, the record, the leg model, and the stand-alone base a constructor
// room object holds through the start scene's factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructors/RoomObjectConstructors.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using DuduverudIzeriv::Cupboard::Legs::CupboardLegsConstructor;
using engine::Bounds;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// Every test starts from a base with default sizes and all three parts on, built without a host.
// The accessors below return raw pointers into the live scene, so they are asked for again after
// each change rather than kept.
class LegsTest : public ::testing::Test {
 protected:
  // The member initialisers, world included, run before this body although they are written below
  // it, so a world already exists when the first scene object is created.
  LegsTest() {
    root = SceneObject::Create("LegsRoot");
    legs = root->AddComponent<CupboardLegsConstructor>();
    legs->Init();
  }

  // The world box of what an object draws.
  static Bounds Drawn(const SceneObject* o) { return UtilsObjectBounds::CalculateGlobalBoundsOfObject(o); }
  // Plank 0 is the front one, on the negative z side, and plank 1 the back one. The index is not
  // checked here, so only 0 and 1 may be passed.
  SceneObject* Plank(int i) { return legs->Cross_Planks()->crossPlanks[static_cast<std::size_t>(i)].Get(); }
  // Valid indices are 0 to 3: x changes fastest, so 0 and 1 are the front pair and 2 and 3 the
  // back pair.
  SceneObject* Leg(int i) { return &legs->legs()->m_legs[static_cast<std::size_t>(i)]->GetSceneObject(); }
  SceneObject* Apron() { return legs->Arpron()->m_arpronGO.Get(); }

  engine::World world;
  SceneObject* root = nullptr;
  CupboardLegsConstructor* legs = nullptr;
};

// The base hangs from its origin: with height 0.1 every part is centred at y = -0.05 and its top
// lies at 0.
TEST_F(LegsTest, PlanksLegsAndApronAreLaidOutBelowTheOrigin) {
  // Defaults: width 1, length 0.5, height 0.1, inset 0.05; no host gives planks 0.05 thick.
  ASSERT_EQ(legs->Components().size(), 3u);
  // Half the length less the inset gives the plank's place: 0.5 / 2 - 0.05 = 0.2, negative for the
  // front.
  ExpectNear(Drawn(Plank(0)).center, Vector3(0, -0.05f, -0.2f));
  ExpectNear(Drawn(Plank(1)).center, Vector3(0, -0.05f, 0.2f));
  ExpectNear(Drawn(Plank(0)).size(), Vector3(0.95f, 0.1f, 0.05f));
  // A wardrobe's 18 mm planks.
  legs->Cross_Planks()->UpdateCrossPlanks(0.018f);
  // A plank is as long as the width less one plank thickness: 1 - 0.018 = 0.982. The default case
  // cannot show this, since thickness and inset are both 0.05 there.
  ExpectNear(Drawn(Plank(1)).size(), Vector3(0.982f, 0.1f, 0.018f));

  // Each leg's centre lies 0.0625 inside both edges: 0.5 - 0.0625 = 0.4375 across and 0.25 -
  // 0.0625 = 0.1875 in depth.
  const Vector3 legPlaces[4] = {{-0.4375f, -0.05f, -0.1875f}, {0.4375f, -0.05f, -0.1875f},
                                {-0.4375f, -0.05f, 0.1875f}, {0.4375f, -0.05f, 0.1875f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Leg(i)->GetName(), "cpbLeg");
    ExpectNear(Drawn(Leg(i)).center, legPlaces[i]);
    ExpectNear(Drawn(Leg(i)).size(), Vector3(0.025f, 0.1f, 0.025f));
  }
  // The apron keeps the full width, unlike the planks. Its front face is at -0.23 - 0.01 = -0.24,
  // just behind the front edge at -0.25.
  ExpectNear(Drawn(Apron()).center, Vector3(0, -0.05f, -0.23f));
  ExpectNear(Drawn(Apron()).size(), Vector3(1, 0.1f, 0.02f));
  // The small tolerance allows for float rounding in the computed boxes, whose tops should lie at
  // exactly 0.
  for (SceneObject* part : {Plank(0), Plank(1), Leg(0), Apron()}) EXPECT_LE(Drawn(part).max().y, 1e-5f);
}

TEST_F(LegsTest, SizeFitBoundsAndTheirEvents) {
  std::vector<Vector3> reports;
  legs->onSizeChanged.Add([&](const Vector3& v) { reports.push_back(v); });
  // The arguments are height, length, width, while the event and the bounds give x = width, y =
  // height, z = length. Mixing up the two orders still compiles, so three different numbers are
  // used.
  legs->SetSize(0.2f, 0.6f, 1.4f);
  ASSERT_EQ(reports.size(), 1u);
  ExpectNear(reports[0], Vector3(1.4f, 0.2f, 0.6f));
  const Bounds b = legs->AreaBounds();
  ExpectNear(b.center, Vector3(0, -0.1f, 0));
  ExpectNear(b.size(), Vector3(1.4f, 0.2f, 0.6f));
  // The legs' inset does not scale with the base: it is still 0.0625 at width 1.4 and length 0.6.
  ExpectNear(Drawn(Leg(3)).center, Vector3(0.7f - 0.0625f, -0.1f, 0.3f - 0.0625f));

  // Centre y 2 and height 2 make this body reach from y = 1 to y = 3, so the middle of its bottom
  // face, where the root must land, is (1, 1, 3).
  Bounds body(Vector3(1, 2, 3), Vector3(0.8f, 2, 0.4f));
  legs->FitToBoundBottom(body);
  ExpectNear(root->GetTransform().GetLocalPosition(), Vector3(1, 1, 3));
  EXPECT_FLOAT_EQ(legs->Width(), 0.8f);
  EXPECT_FLOAT_EQ(legs->Length(), 0.4f);
  EXPECT_FLOAT_EQ(legs->Heignt(), 0.2f) << "the fit keeps the height";
  // The passed bounds are changed in place: the bottom goes down by the base's height, from 1 to
  // 0.8, and the top stays.
  legs->ExpandBoundsFromBottom(body);
  EXPECT_FLOAT_EQ(body.min().y, 1 - 0.2f);
  EXPECT_FLOAT_EQ(body.max().y, 3);
  // The second report comes from the fit, which resizes the base; growing the body's bounds adds
  // none.
  EXPECT_EQ(reports.size(), 2u);
}

// Each setter raises a too small value to its own minimum instead of refusing it: 0.01 for the
// height, 0.001 for the leg diameter and side offset, 0 for the depth.
TEST_F(LegsTest, TooSmallValuesAreClampedAndTheDepthRaisesNoSizeEvent) {
  int reports = 0;
  legs->onSizeChanged.Add([&](const Vector3&) { ++reports; });
  legs->Heignt(0.005f);
  EXPECT_FLOAT_EQ(legs->Heignt(), 0.01f);
  legs->legs()->Diameter(0);
  EXPECT_FLOAT_EQ(legs->legs()->Diameter(), 0.001f);
  legs->legs()->SideOffset(-1);
  EXPECT_FLOAT_EQ(legs->legs()->SideOffset(), 0.001f);
  // The depth is the planks' inset from the front and back faces, so clamping it to 0 moves the
  // front plank's centre from -0.2 to -0.25.
  legs->Depth(-0.3f);
  EXPECT_FLOAT_EQ(legs->Depth(), 0.0f);
  EXPECT_EQ(reports, 1) << "only the height goes through SetSize";
  // With no inset the planks touch the faces: the front plank's centre is at the front.
  ExpectNear(Drawn(Plank(0)).center, Vector3(0, -0.005f, -0.25f));
}

// The base counts as active while at least one part is on, and the event reports changes of that
// whole state, not of single parts.
TEST_F(LegsTest, ActivityFlipsAreReportedOnceAndARepeatedSwitchDoesNothing) {
  std::vector<bool> flips;
  legs->onChangeActivity.Add([&](bool on) { flips.push_back(on); });
  legs->Cross_Planks()->SetActive(false);
  legs->legs()->SetActive(false);
  EXPECT_TRUE(flips.empty()) << "the apron is still on";
  EXPECT_FALSE(Plank(0)->ActiveSelf());
  EXPECT_FALSE(Leg(2)->ActiveSelf());
  legs->Arpron()->SetActive(false);
  EXPECT_EQ(flips, std::vector<bool>{false});
  EXPECT_FALSE(legs->IsActive());
  EXPECT_FLOAT_EQ(legs->GetPrice(), 0.0f);

  // A part switched to its state again: no call of OnSetActive (the hidden apron stays hidden
  // although it was shown by hand) and no event.
  Apron()->SetActive(true);
  legs->Arpron()->SetActive(false);
  EXPECT_TRUE(Apron()->ActiveSelf());
  EXPECT_EQ(flips.size(), 1u);

  legs->legs()->SetActive(true);
  // The extra parentheses keep the comma inside the braces from being read by the preprocessor as
  // a separator of macro arguments.
  EXPECT_EQ(flips, (std::vector<bool>{false, true}));
  // This switches the remaining parts on as well, as the plank checked below shows, but raises no
  // event because the legs had already made the base active.
  legs->IsActive(true);
  EXPECT_EQ(flips.size(), 2u);
  EXPECT_TRUE(Plank(1)->ActiveSelf());
}

TEST_F(LegsTest, OnlyThePlanksArePricedByTheirFrontAreas) {
  legs->SetSize(0.1f, 0.5f, 1.0f);
  // (1 - 0.05) × 0.1 per plank, factor 1 without a wardrobe host.
  EXPECT_NEAR(legs->GetPrice(), 2 * 0.95f * 0.1f, 1e-5f);
  // Legs and apron are on here and still cost nothing, so the total of 0.19 is the planks' alone
  // and falls to 0 once they are off.
  EXPECT_FLOAT_EQ(legs->legs()->GetPrice(), 0.0f);
  EXPECT_FLOAT_EQ(legs->Arpron()->GetPrice(), 0.0f);
  legs->Cross_Planks()->SetActive(false);
  EXPECT_FLOAT_EQ(legs->GetPrice(), 0.0f);
}

TEST_F(LegsTest, AHostOfAnotherKindGetsThePlainPlanksAndPriceFactor) {
  auto* room = SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 10, 10, nullptr, false, 0.1f);
  SceneObject* under = SceneObject::Create("LegsRoot");
  auto* hosted = under->AddComponent<CupboardLegsConstructor>();
  // A room is a valid host but not a wardrobe, so the result must equal that of the fixture's
  // hostless base, which serves as the reference for the price.
  hosted->Init(room);
  EXPECT_EQ(hosted->ConnectedArea(), room);
  EXPECT_FLOAT_EQ(hosted->Cross_Planks()->Thickness(), 0.05f);
  EXPECT_NEAR(hosted->GetPrice(), legs->GetPrice(), 1e-6f);
  ExpectNear(Drawn(hosted->Cross_Planks()->crossPlanks[0].Get()).size(), Vector3(0.95f, 0.1f, 0.05f));
}

TEST_F(LegsTest, BakeCopiesTheActivePartsWhereTheyStandWithoutTheSizingComponent) {
  // Moving the root away from the origin tells world places from local ones: a copy that kept only
  // its local position under the unmoved target would be off by (2, 1, 0).
  root->GetTransform().SetPosition(Vector3(2, 1, 0));
  legs->Arpron()->SetActive(false);
  SceneObject* baked = SceneObject::Create("Baked");
  legs->BakeTo(baked->GetTransform());
  const auto children = UtilsHierarchy::GetFirstLevelTransforms(&baked->GetTransform());
  // The switched-off apron is left out. The count is asserted because the lines below index up to
  // 5, planks first and legs from 2 on.
  ASSERT_EQ(children.size(), 6u) << "two planks and four legs";
  ExpectNear(Drawn(&children[0]->GetSceneObject()).center, Drawn(Plank(0)).center);
  ExpectNear(Drawn(&children[2]->GetSceneObject()).center, Drawn(Leg(0)).center);
  ExpectNear(Drawn(&children[2]->GetSceneObject()).size(), Vector3(0.025f, 0.1f, 0.025f));
  // The copies keep their drawn size although the component that sized the originals is gone from
  // them.
  for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(children[i]->GetSceneObject().GetComponent<BoundedScale>(), nullptr);
}

TEST_F(LegsTest, TheRecordSavesWhichPartsAreOnAndBrokenTextChangesNothing) {
  legs->Cross_Planks()->SetActive(false);
  const Serialization::BottomSocleData saved = legs->Serialize();
  EXPECT_TRUE(saved.legsActive);
  EXPECT_FALSE(saved.planksActive);

  SceneObject* other = SceneObject::Create("Other");
  auto* fresh = other->AddComponent<CupboardLegsConstructor>();
  fresh->Init();
  // The apron is switched off before the read because the record holds only the legs' and planks'
  // states; a read that switched every part on would show up here.
  fresh->Arpron()->SetActive(false);
  ASSERT_TRUE(fresh->DeserializeConstructor(engine::JsonUtility::ToJson(saved)));
  EXPECT_FALSE(fresh->Cross_Planks()->IsActive());
  EXPECT_TRUE(fresh->legs()->IsActive());
  EXPECT_FALSE(fresh->Arpron()->IsActive()) << "the apron stays as the host left it";

  testing_support::LogCapture log;
  // The text breaks off inside a value. The read must return false, log an error and leave the
  // legs on, rather than apply a half-read record.
  EXPECT_FALSE(fresh->DeserializeConstructor("{\"legsActive\": fal"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "record does not read"));
  EXPECT_TRUE(fresh->legs()->IsActive());
}

TEST_F(LegsTest, ALegModelIsCopiedIntoEveryLegAndConsumedUnlessItIsATemplate) {
  // No model: false, the legs keep their cylinders.
  SceneObject* before = &Leg(0)->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_FALSE(legs->legs()->SetModel(nullptr, engine::Quaternion::Identity()));
  // Comparing addresses proves that the same child is still there, not an equal one made anew.
  EXPECT_EQ(&Leg(0)->GetTransform().GetChild(0)->GetSceneObject(), before);

  SceneObject* cube = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  cube->GetTransform().SetLocalScale(Vector3(3, 3, 3));
  // The handle can tell that its object is gone, while the raw pointer cannot and must not be used
  // after the call below.
  engine::Handle<SceneObject> placed(cube);
  ASSERT_TRUE(legs->legs()->SetModel(cube, engine::Quaternion::Identity()));
  EXPECT_FALSE(placed.Exists()) << "a scene object given as model is consumed";
  for (int i = 0; i < 4; ++i) {
    // Exactly one child means the model replaced the earlier one instead of joining it. The cube
    // of edge 3 is then fitted to the leg's 0.025 x 0.1 x 0.025.
    ASSERT_EQ(Leg(i)->GetTransform().GetChildCount(), 1u);
    ExpectNear(Drawn(Leg(i)).size(), Vector3(0.025f, 0.1f, 0.025f));
  }

  // A stored template (its scene has no name) stays.
  engine::Scene& templates = world.CreateScene("");
  SceneObject* stored = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Sphere);
  SceneObject* kept = SceneObject::Create("Leg", &templates);
  stored->GetTransform().SetParent(&kept->GetTransform(), false);
  // This precondition is asserted first because a model that is not a template would be consumed,
  // and the check on it afterwards would touch a destroyed object.
  ASSERT_TRUE(UtilsHierarchy::IsTemplateAsset(kept));
  // The quarter turn about x must not swap the leg's height and depth: the drawn box stays 0.1
  // high.
  ASSERT_TRUE(legs->legs()->SetModel(kept, engine::Quaternion::Euler(90, 0, 0)));
  EXPECT_FALSE(kept->IsDestroyed());
  ExpectNear(Drawn(Leg(1)).size(), Vector3(0.025f, 0.1f, 0.025f));
}

TEST(StandAloneBase, AConstructorRoomObjectHoldsABaseFromTheFactoryAndWritesAndReadsIt) {
  engine::World world;
  // This component supplies the factory that the provider hands out, so it has to exist before a
  // room object is asked to create its base.
  SceneObject::Create("Managers")->AddComponent<RoomObjectConstructors>();
  ASSERT_NE(Provider<IRoomObjectConstructors>::Get(), nullptr);
  auto* room = SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 10, 10, nullptr, false, 0.1f);
  ConstructorRoomObject* o =
      room->CreateNewConstructorRoomObject(0.1f, 0.5f, 1.0f, 16, RoomObject::ObjectPlacement::Floor);
  ASSERT_TRUE(o->CreateLegsConstructor());
  IConstructorInRoomObject* held = o->LegsConstructor();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Trs()->GetSceneObject().GetName(), "CpbLegs");
  ExpectNear(o->Size(), Vector3(1, 0.1f, 0.5f));  // the box takes the base's bounds
  auto* legs = dynamic_cast<CupboardLegsConstructor*>(held);
  // Switching one part off gives the record a state that differs from a new base's, so the
  // restored values can only come from the data.
  legs->legs()->SetActive(false);

  const auto data = std::dynamic_pointer_cast<Serialization::ConstructorRoomObjectData>(o->Serialize());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->m_dataType, 2);
  ConstructorRoomObject* again =
      room->CreateNewConstructorRoomObject(1, 1, 1, 16, RoomObject::ObjectPlacement::Floor);
  // No base was created on this second object, so reading the record has to make one as well as
  // set its parts.
  again->Deserialize(*data);
  auto* restored = dynamic_cast<CupboardLegsConstructor*>(again->LegsConstructor());
  ASSERT_NE(restored, nullptr);
  EXPECT_FALSE(restored->legs()->IsActive());
  EXPECT_TRUE(restored->Cross_Planks()->IsActive());
  // The provider's pointer is static and would outlast this test's world, so it is cleared before
  // the component behind it is destroyed.
  Provider<IRoomObjectConstructors>::Set(nullptr);
}

}  // namespace
