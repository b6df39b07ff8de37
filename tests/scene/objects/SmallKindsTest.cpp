// Wardrobe, facade, character, ladder, expanding and roof objects.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/ExpandingRoomObject.h"
#include "scene/objects/FacadeRoomObject.h"
#include "scene/objects/ICupboardGeometryBaker.h"
#include "scene/objects/LadderObject.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "tests/scene/placement/PlacementFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/BundleContainers.h"

namespace placement_test {
namespace {

using Placement = RoomObject::ObjectPlacement;

// Answers with a cube of 2 x 2.4 x 0.6 when the text mentions "wallsWidth", and with null
// otherwise, which gives the tests a wardrobe without geometry. The count goes up and the delay
// runs before the text is looked at, so a bake that ends in null is counted too. The delay blocks
// the calling thread, so a slow bake uses up real time of the frame.
class Baker : public ICupboardGeometryBaker {
 public:
  int bakes = 0;
  std::chrono::milliseconds takes{0};  // how long one bake takes
  SceneObject* BakeSerializedCupboardGeometry(const std::string& json) override {
    ++bakes;
    if (takes.count() > 0) std::this_thread::sleep_for(takes);
    if (json.find("wallsWidth") == std::string::npos) return nullptr;
    SceneObject* cube = engine::Primitive::Create(engine::PrimitiveType::Cube);
    cube->GetTransform().SetLocalScale(Vector3(2, 2.4f, 0.6f));
    return cube;
  }
};

// A room area in a plan-like test area: the ladder and roof objects need both.
class KindsTest : public PlacementTest {
 protected:
  KindsTest() {
    room = SceneObject::Create("Kinds")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
    // The provider's function captures this fixture, so the destructor has to take it out again.
    // Left in place, it would point to a destroyed baker when the next user asks for one.
    Provider<ICupboardGeometryBaker>::Set([this] { return &baker; });
  }
  ~KindsTest() override { Provider<ICupboardGeometryBaker>::Set(nullptr); }

  // Goes through ObjectData and its JSON text, not straight from record to record, so a field that
  // is not written is lost here as it would be in a saved plan. The id is cleared because the
  // source object may still be alive under it.
  template <class T>
  std::shared_ptr<Serialization::BoxObjectData> RoundTrip(T* object) {
    auto record = object->Serialize()->ToObjectData().ToBoxObjectData();
    record->objId.clear();
    return record;
  }

  testing_support::LogCapture log;
  Baker baker;
  RoomArea* room = nullptr;
};

// Has the "wallsWidth" key that Baker looks for, and one box of size 0 to show the smallest width
// that is read back.
constexpr const char* kWardrobe = R"({"wallsWidth":0.02,"wallsConfig":1,"boxes":[{"size":0,"isActive":true}]})";

TEST_F(KindsTest, AWardrobeIsBakedFromItsTextKeepsItAndComesBack) {
  CupboardRoomObject* w = room->CreateNewCupboardRoomObject(kWardrobe, 16, Placement::Floor);
  EXPECT_TRUE(w->builtInWalls);
  EXPECT_EQ(w->JsonData(), kWardrobe);
  // The size is not passed in by the test; it is taken from the scale of the baked cube.
  ExpectNear(w->Size(), Vector3(2, 2.4f, 0.6f));
  ExpectNear(w->GetTransform().GetLocalPosition(), room->Bounds().center);
  const auto data = w->GetCupboardAreaData();
  ASSERT_TRUE(data.has_value());
  ASSERT_EQ(data->boxes.size(), 1u);
  EXPECT_FLOAT_EQ(data->boxes[0].ReadSize(), 0.01f);  // a box of width 0 reads back 0.01 wide

  // Moves and turns the wardrobe away from where creation put it, so a copy that was merely placed
  // at the room's centre would fail the checks below.
  w->GetTransform().SetLocalPosition(Vector3(1, 1.2f, 2));
  w->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  auto record = RoundTrip(w);
  EXPECT_EQ(w->Serialize()->ToObjectData().dataType, "DuduverudIzeriv.Serialization.CupboardObjectData");
  // Creating the first wardrobe has already used a bake, so the copy is measured by the difference
  // and not by the total.
  const int bakesBefore = baker.bakes;
  auto* copy = dynamic_cast<CupboardRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(baker.bakes - bakesBefore, 1) << "opened from its record, the wardrobe is baked once";
  EXPECT_EQ(copy->JsonData(), kWardrobe);
  ExpectNear(copy->Size(), Vector3(2, 2.4f, 0.6f));
  ExpectNear(copy->GetTransform().GetLocalPosition(), Vector3(1, 1.2f, 2));  // where it was saved
  ExpectNear(copy->GetTransform().GetLocalEulerAngles(), Vector3(0, 90, 0));
  ASSERT_NE(copy->SkinTrs(), nullptr);
  // Compares world positions of the two skins: the restored geometry must have the same offset
  // within its object, not just the same object position.
  ExpectNear(copy->SkinTrs()->GetPosition(), w->SkinTrs()->GetPosition());
  // The lock held while a record is read has to be gone once the object is returned.
  EXPECT_FALSE(copy->HasLockFlag(LockModifyFlags::Deserialize));
}

TEST_F(KindsTest, ManyWardrobesOpenedInOneFrameAreBakedOverTheNextFramesEachWhereItWasSaved) {
  // This wardrobe serves to get a record and is then destroyed. Its bake is the 1 in the total of
  // 1 + 5 checked at the end.
  CupboardRoomObject* w = room->CreateNewCupboardRoomObject(kWardrobe, 16, Placement::Floor);
  auto record = RoundTrip(w);
  engine::Object::DestroyImmediate(&w->GetSceneObject());
  // Begins a new frame, so the bake of the first wardrobe does not belong to the frame in which
  // the five are opened.
  world.Step(0.02f);
  // Each bake takes most of a frame's share: a frame bakes one or two, the rest wait their turn.
  baker.takes = std::chrono::milliseconds(30);
  std::vector<CupboardRoomObject*> opened;
  for (int i = 0; i < 5; ++i) {
    // Places them at x = -4, -2, 0, 2 and 4, so a bake that ended up on the wrong wardrobe or
    // moved it would show.
    record->localPosition = Vector3(-4 + 2.0f * static_cast<float>(i), 1.2f, 3);
    opened.push_back(dynamic_cast<CupboardRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room)));
    ASSERT_NE(opened.back(), nullptr);
  }
  // The skin stays null until the geometry has been baked, so counting skins counts finished
  // wardrobes.
  auto baked = [&] {
    return std::count_if(opened.begin(), opened.end(), [](CupboardRoomObject* o) { return o->SkinTrs() != nullptr; });
  };
  EXPECT_GE(baked(), 1) << "the frame's share is used";
  EXPECT_LT(baked(), 5) << "the frame does not wait for all of them";
  for (CupboardRoomObject* o : opened) {
    EXPECT_EQ(o->JsonData(), kWardrobe) << "kept at once, saved as it was read";
    // Pending and having a skin exclude each other: a wardrobe is either still waiting or already
    // has its geometry.
    EXPECT_EQ(o->BakePending(), o->SkinTrs() == nullptr);
  }
  // At least one is done by now, so at most four are left. The limit of 20 frames ends the loop if
  // the queue stops moving, and the check after it then fails.
  for (int frame = 0; frame < 20 && baked() < 5; ++frame) world.Step(0.02f);
  EXPECT_EQ(baked(), 5);
  EXPECT_EQ(baker.bakes, 1 + 5) << "each baked once";
  for (int i = 0; i < 5; ++i) {
    // The delayed bake must leave the position and size as the record gave them, though it runs
    // frames after the record was read.
    ExpectNear(opened[i]->GetTransform().GetLocalPosition(), Vector3(-4 + 2.0f * static_cast<float>(i), 1.2f, 3));
    ExpectNear(opened[i]->Size(), Vector3(2, 2.4f, 0.6f));
    EXPECT_FALSE(opened[i]->BakePending());
  }
}

TEST_F(KindsTest, AWardrobeWithoutGeometryStaysAsItWas) {
  // This text has no "wallsWidth", so the baker returns null. The wardrobe then takes over neither
  // the walls setting nor the text.
  CupboardRoomObject* w = room->CreateNewCupboardRoomObject(R"({"wallsConfig":2})", 16, Placement::Floor);
  EXPECT_FALSE(w->builtInWalls);
  EXPECT_TRUE(w->JsonData().empty());
  EXPECT_FALSE(w->SetCupboard(""));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "No json data for cupboard"));
  // Text that cannot be parsed is logged as an exception and the caller still gets an object. The
  // creation lock must be released on this path as well, or the object would stay locked for good.
  CupboardRoomObject* broken = room->CreateNewCupboardRoomObject("{not json", 16, Placement::Floor);
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "CreateNewCupboardRoomObject"));
  EXPECT_FALSE(broken->HasLockFlag(LockModifyFlags::ObjectCreation));
}

TEST_F(KindsTest, AFacadeObjectIsAnInvisibleCubeWithItsDataChild) {
  FacadeRoomObject* f = room->CreateNewFacadeRoomObject(0.7f, 0.02f, 0.4f, 16, Placement::Floor);
  ASSERT_NE(f->SkinTrs(), nullptr);
  const auto* r = f->SkinTrs()->GetSceneObject().GetComponentInChildren<engine::Renderer>(true);
  ASSERT_NE(r, nullptr);
  // The facade is hidden by switching its renderer off. The cube itself stays, so the object still
  // has a skin.
  EXPECT_FALSE(r->IsEnabled());
  ASSERT_NE(f->FacadeDataObject(), nullptr);
  EXPECT_EQ(f->Serialize()->ToObjectData().dataType, "DuduverudIzeriv.Serialization.FacadeRoomObjectData");
}

TEST_F(KindsTest, ACharacterTakesItsModelsSizeAndItsColliderComesOnWithTheModel) {
  CharacterRoomObject* c = room->CreateNewCharacterObject(Placement::Floor, 16);
  // Runs a first frame with no model yet, which is what leaves the collider off in the next check.
  world.Step(0.02f);
  EXPECT_FALSE(c->GetBoxCollider()->IsEnabled());
  EXPECT_FALSE(c->showBounds);
  SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Capsule);
  model->GetTransform().SetLocalScale(Vector3(0.5f, 0.9f, 0.5f));
  c->OnBundleLoaded(testing_support::Container("figure", false, model));
  ASSERT_NE(c->SkinTrs(), nullptr);
  engine::Transform& skin = *c->SkinTrs();
  EXPECT_TRUE(c->GetBoxCollider()->IsEnabled());
  EXPECT_EQ(c->GetSceneObject().GetTag(), "Character");
  ExpectNear(skin.GetLocalScale(), Vector3(0.5f, 0.9f, 0.5f));
  // Scaling changes the size of the object but does not stretch the figure: Size() becomes 3 on
  // each axis while the skin keeps 0.5 x 0.9 x 0.5.
  c->SetScale(Vector3(3, 3, 3));
  ExpectNear(skin.GetLocalScale(), Vector3(0.5f, 0.9f, 0.5f));
  ExpectNear(c->Size(), Vector3(3, 3, 3));
}

// A model read at once (a local copy) can come before the figure's first frame: its collider,
// which clicks select it by, stays on; until the model comes it is off.
TEST_F(KindsTest, ACharacterWhoseModelCameBeforeItsFirstFrameKeepsItsCollider) {
  for (const bool modelFirst : {true, false}) {
    SCOPED_TRACE(modelFirst ? "model before the first frame" : "model after it");
    CharacterRoomObject* c = room->CreateNewCharacterObject(Placement::Floor, 16);
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Capsule);
    if (modelFirst) c->OnBundleLoaded(testing_support::Container("figure", false, model));
    world.Step(0.02f);
    // After the first frame the collider is on exactly when the model was already there; a start
    // step that switched it off regardless would fail the first round.
    EXPECT_EQ(c->GetBoxCollider()->IsEnabled(), modelFirst);
    EXPECT_TRUE(c->GetBoxCollider()->IsTrigger());
    if (!modelFirst) c->OnBundleLoaded(testing_support::Container("figure", false, model));
    // One more frame shows that nothing switches the collider off again later.
    world.Step(0.02f);
    ASSERT_NE(c->SkinTrs(), nullptr);
    EXPECT_TRUE(c->GetBoxCollider()->IsEnabled());
    EXPECT_FALSE(c->showBounds);
  }
}

TEST_F(KindsTest, ALadderSpansItsPlanFloorPlusTheOverhang) {
  auto* ladder = Object<LadderObject>(Vector3(2, 1, 1), Vector3(5, 0.5f, 5));
  // The asked height of 5 is not used. The floor gives 3 and the overhang 0.01, which makes 3.01;
  // with the overhang at 0.2 the height is 3.2.
  ladder->SetScale(Vector3(2, 5, 1));
  EXPECT_NEAR(ladder->Size().y, 3.01f, 1e-5f);
  // The overhang is 0.01 already, so setting it again changes nothing and returns false.
  EXPECT_FALSE(ladder->SetTopOverhang(0.01f));
  EXPECT_TRUE(ladder->SetTopOverhang(0.2f));
  EXPECT_NEAR(ladder->Size().y, 3.2f, 1e-5f);
  // Restored, the stored overhang counts before the size.
  auto record = RoundTrip(ladder);
  EXPECT_NE(ladder->Serialize()->ToObjectData().jsonData.find("\"m_fTopOverhang\":0.2"), std::string::npos);
  EXPECT_TRUE(ladder->boolOperator.Exists());
  EXPECT_TRUE(ladder->GetBoxCollider()->IsTrigger());
}

TEST_F(KindsTest, ALadderOutsideAPlanKeepsItsHeightAndItsStepsGetColliders) {
  LadderObject* ladder = room->CreateNewLadderObject(nullptr, 16);
  // This room is a plain RoomArea and not a plan, so there is no floor height to follow and the 5
  // is kept.
  ladder->SetScale(Vector3(2, 5, 1));
  EXPECT_NEAR(ladder->Size().y, 5, 1e-5f);
  SceneObject* model = SceneObject::Create("Stairs");
  // The mesh sits on a child while the root has none, so the one collider found shows that
  // children are searched.
  engine::Primitive::Create(engine::PrimitiveType::Cube)->GetTransform().SetParent(&model->GetTransform());
  LadderObject::CreateMeshColliders(model);
  EXPECT_EQ(model->GetComponentsInChildren<engine::MeshCollider>().size(), 1u);
}

TEST_F(KindsTest, AnExpandingObjectFillsTheGapBetweenTwoWalls) {
  // The walls are 0.2 thick and centred at x = 2.9 and 6.1, so their inner faces are at 3.0 and
  // 6.0. The object starts 1 wide in the middle, at 4.5, and has to grow to the 3 between them.
  Wall({2.9f, 1.5f, 5}, {0.2f, 3, 10});
  Wall({6.1f, 1.5f, 5}, {0.2f, 3, 10});
  auto* e = Object<ExpandingRoomObject>(Vector3(1, 1, 1), Vector3(4.5f, 0.5f, 5));
  e->PlaceToFloor(Vector3(4.5f, 0, 5), Vector3::Up());
  EXPECT_NEAR(e->Size().x, 3, 2e-3f);
  e->m_vExpandDirection = Vector3(0, 0, 1);
  auto record = RoundTrip(e);
  auto* copy = dynamic_cast<ExpandingRoomObject*>(RecordCreation::CreateAndDeserialize(*record, area));
  ASSERT_NE(copy, nullptr);
  ExpectNear(copy->m_vExpandDirection, Vector3(0, 0, 1));
}

TEST_F(KindsTest, ARoofObjectRestsInTheSpaceAboveItsRoom) {
  auto* roof = Object<RoofRoomObject>(Vector3(1, 1, 1), Vector3(5, 2.9f, 5));
  // The roof object starts at y = 2.9, below the top of the room at 3, and is lifted until its
  // underside is at 3.001, a millimetre above it.
  roof->StickToBounds(Vector3(0.1f, 0.1f, 0.1f));
  EXPECT_NEAR(roof->RoomLocalBounds().min().y, 3.001f, 1e-4f);
  // Now it is outside the room at x = -3. It is brought back until its near side is a millimetre
  // inside the edge, at 0.001.
  roof->GetTransform().SetPosition(Vector3(-3, 4, 5));
  roof->StickToBounds(Vector3(0.1f, 0.1f, 0.1f));
  EXPECT_NEAR(roof->RoomLocalBounds().min().x, 0.001f, 1e-4f);
}

}  // namespace
}  // namespace placement_test
