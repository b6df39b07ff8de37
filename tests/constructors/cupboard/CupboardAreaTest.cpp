// The wardrobe body: walls laid out by box casts, the door zone, wall and box switching, the side
// boxes following the body, inner planks stretched between obstacles and snapped, the rails of
// clothes, hangers, prices, the record and the baked model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "engine/core/JsonUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard;
using engine::SceneObject;
using engine::Vector3;

constexpr float kEps = 1e-4f;

// Each test starts with a fully built body whose origin is its lower left corner: x runs 0 to 1, y
// 0 to 2 and z 0 to 0.6. Expected positions below are local to that corner.
class CupboardAreaTest : public ::testing::Test {
 protected:
  // A body 1 wide, 2 high, 0.6 deep with walls 0.03 thick.
  CupboardAreaTest() {
    root = SceneObject::Create("EditCupboard");
    area = root->AddComponent<CupboardArea>();
    // The size goes in as height, depth, width, the same order SetSize takes. The 0.02 comes back
    // as the door thickness, and the null arguments leave the body without materials.
    area->Init(2, 0.6f, 1, nullptr, false, 0.03f, 0.03f, 0.02f, 0, nullptr, nullptr, nullptr, nullptr, nullptr, true);
  }

  // Sets the position directly and not through Place, so the plank is neither snapped nor handed
  // to another container. It belongs to the body from its creation and gets its real length at the
  // next UpdateInnerObjects.
  PlankObject* Shelf(float x, float y, float thickness = 0.016f) {
    PlankObject* p = area->CreateNewPlankObject(thickness, 0.5f, nullptr, ObjectAligment::Horizontal, 0);
    p->GetTransform().SetLocalPosition(Vector3(x, y, 0.3f));
    return p;
  }
  PlankObject* Partition(float x, float y, float thickness = 0.02f) {
    PlankObject* p = area->CreateNewPlankObject(thickness, 0.5f, nullptr, ObjectAligment::Vertical, 0);
    p->GetTransform().SetLocalPosition(Vector3(x, y, 0.3f));
    return p;
  }

  // As a member the world exists before the constructor body runs, which creates scene objects in
  // it.
  engine::World world;
  SceneObject* root = nullptr;
  CupboardArea* area = nullptr;
};

TEST_F(CupboardAreaTest, WallsAreLaidOutBetweenEachOther) {
  PlankObject* right = area->RightWall()->Plank();
  PlankObject* left = area->LeftWall()->Plank();
  // A wall's position is its centre, so a 0.03 wall flush with the right face of a body 1 wide
  // sits at 1 - 0.015 = 0.985, and its twin on the left at 0.015.
  EXPECT_NEAR(right->LocalPosition().x, 0.985f, kEps);
  EXPECT_NEAR(left->LocalPosition().x, 0.015f, kEps);
  // The base's cross planks are on: the side walls reach 0.1 further down, to the floor.
  EXPECT_NEAR(right->Length(), 2.1f, kEps);
  EXPECT_NEAR(left->Length(), 2.1f, kEps);
  for (PlankObject* p : {area->TopWall()->Plank(), area->BottomWall()->Plank()}) {
    // The top and bottom walls run between the inner faces of the side walls: 1 - 2 * 0.03 = 0.94.
    // The 0.00001 taken off is a gap that recurs in the lengths of the stretched planks below.
    EXPECT_NEAR(p->Length(), 0.94f - 0.00001f, 1e-5f);
    EXPECT_NEAR(p->LocalPosition().x, 0.5f, kEps);
  }
  EXPECT_EQ(right->GetSceneObject().GetName(), "Правая стенка");
  EXPECT_EQ(area->Back_Wall()->GetName(), "Задняя стенка");
  const engine::Transform& back = area->Back_Wall()->wallGO->GetTransform();
  // The back wall is not a plank but a scaled object filling the full width and height. Its centre
  // lies half a thickness inside the rear face: 0.6 - 0.015 = 0.585.
  EXPECT_NEAR(back.GetLocalPosition().z, 0.585f, kEps);
  EXPECT_NEAR(back.GetLocalScale().x, 1.0f, kEps);
  EXPECT_NEAR(back.GetLocalScale().y, 2.0f, kEps);
  EXPECT_EQ(area->InBoundObjects().size(), 4u) << "the four plank walls lie in the body";
}

TEST_F(CupboardAreaTest, SwitchingWallsReLaysTheRest) {
  // Switching one wall off must lay out its neighbours at once, with no further call. The top wall
  // then starts at x = 0 and still ends at the right wall's inner face, so it is 1 - 0.03 = 0.97
  // long.
  area->SetActiveWall(static_cast<int>(CupboardArea::WallID::Left), false);
  EXPECT_NEAR(area->TopWall()->Plank()->Length(), 0.97f, 1e-3f) << "the top reaches the left face";
  EXPECT_FALSE(area->LeftWall()->Plank()->GetSceneObject().ActiveSelf());

  // The ids come unsorted on purpose of the check: 1, 3 and 4 must read inactive, 0 and 2 active.
  area->SetActiveWalls(false, {4, 1, 3});
  const bool expected[5] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(area->IsWallActive(i), expected[i]) << "wall " << i;

  testing_support::LogCapture log;
  // Valid ids run from 0 to 4. An id beyond them logs an error and leaves each wall's state as it
  // was.
  area->SetActiveWall(7, false);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no wall with id 7"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(area->IsWallActive(i), expected[i]);
}

TEST_F(CupboardAreaTest, TheDoorZoneIsTheOpeningsMaximumCorner) {
  Doors::CupboardDoorsConstuctor* doors = area->DoorsConstructor();
  ASSERT_NE(doors, nullptr);
  EXPECT_EQ(doors->GetTransform().GetParent()->GetSceneObject().GetName(), "EditCupboard");
  // The zone is measured to the inner faces of the right and top walls, 1 - 0.03 and 2 - 0.03. It
  // is not the clear opening between the walls, which is 0.94 by 1.94. Its position, however, is
  // the middle of the whole body: x 0.5 and y 1.
  EXPECT_NEAR(doors->ZoneWidth(), 0.97f, kEps);
  EXPECT_NEAR(doors->ZoneHeight(), 1.97f, kEps);
  EXPECT_NEAR(doors->DoorThickness(), 0.02f, kEps);
  const Vector3 p = doors->GetTransform().GetLocalPosition();
  EXPECT_NEAR(p.x, 0.5f, kEps);
  EXPECT_NEAR(p.y, 1.0f, kEps);
  EXPECT_NEAR(p.z, 0.05f, kEps);
  EXPECT_NEAR(area->InnerDoorsOffset(), 0.08f, kEps);
}

TEST_F(CupboardAreaTest, ASocleSwitchedOffTakesTheBottomWallWithItAndRaisesOneBoundChange) {
  int changes = 0;
  area->boundChangeEvent.Add([&] { ++changes; });
  // One call changes two things, the base and wall 3 above it, yet listeners must hear of it once.
  // A second event would mean that the wall reported its own change too.
  area->BottomSocle()->IsActive(false);
  EXPECT_FALSE(area->IsWallActive(3));
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(area->GetAllBounds().min().y, 0.0f, kEps) << "no base below";
}

TEST_F(CupboardAreaTest, CrossPlanksLengthenTheSideWallsDown) {
  Legs::CupboardLegsConstructor* socle = area->BottomSocle();
  EXPECT_NEAR(area->RightWall()->Plank()->Length(), 2.1f, kEps) << "the cross planks are on";
  // The length grows downwards only, with the top end fixed at 2. At 2.1 long the wall spans -0.1
  // to 2, which puts its centre at 0.95; without the cross planks it spans 0 to 2 around 1.0.
  // SetActive alone triggers the new layout.
  EXPECT_NEAR(area->RightWall()->Plank()->LocalPosition().y, 0.95f, kEps);
  socle->Cross_Planks()->SetActive(false);
  EXPECT_NEAR(area->RightWall()->Plank()->Length(), 2.0f, kEps);
  EXPECT_NEAR(area->RightWall()->Plank()->LocalPosition().y, 1.0f, kEps);
}

TEST_F(CupboardAreaTest, SideBoxesFollowTheBodyAndClampTheirSize) {
  CupboardArea::AdditionalBox* right = area->RightBox();
  // A side box stands against the outer face of the body. The right one is 0.5 wide, so its centre
  // is 1 + 0.25, and the left one mirrors it at -0.25.
  EXPECT_NEAR(right->bounds.center.x, 1.25f, kEps);
  EXPECT_NEAR(area->LeftBox()->bounds.center.x, -0.25f, kEps);
  PlankObject* shelf = Shelf(1.25f, 1.0f);
  // Place is what moves the shelf from the body to the box: the container is chosen by the point
  // given. Without this call the shelf would stay the body's, even though it was created at x =
  // 1.25.
  shelf->Place(Vector3(1.25f, 1.0f, 0.3f));
  EXPECT_EQ(shelf->ParentContainer(), right);
  // Widening the body from 1 to 1.4 pushes the right box, and with it the shelf, 0.4 further out:
  // 1.25 becomes 1.65.
  area->SetSize(2, 0.6f, 1.4f);
  EXPECT_NEAR(right->bounds.center.x, 1.65f, kEps);
  EXPECT_NEAR(shelf->LocalPosition().x, 1.65f, 2e-3f) << "the shelf moved with its box";
  // A size below the minimum is raised to 0.01, so a box cannot get a zero or negative width.
  right->SetSize(-1);
  EXPECT_NEAR(right->Size(), 0.01f, 1e-6f);
  EXPECT_EQ(right->walls[0]->GetName(), "Перегородка");
}

TEST_F(CupboardAreaTest, PlanksStretchBetweenObstaclesAndSnap) {
  PlankObject* shelf = Shelf(0.5f, 1.0f);
  area->UpdateInnerObjects();
  // With nothing else inside, the shelf reaches from side wall to side wall. Its depth gives up
  // the 0.08 kept for the doors, 0.6 - 0.08 = 0.52, in place of the 0.5 it was created with.
  EXPECT_NEAR(shelf->Length(), 0.94f - 0.00001f, 1e-5f);
  EXPECT_NEAR(shelf->Width(), 0.6f - area->InnerDoorsOffset(), 1e-5f) << "behind the door zone";

  PlankObject* partition = Partition(0.5f, 0.5f);
  PlankObject* low = Shelf(0.25f, 0.5f);
  area->UpdateInnerObjects();
  // The partition runs from the bottom wall's upper face at 0.03 to the shelf's underside at 1 -
  // 0.008 = 0.992, which is 0.962 before the gap.
  EXPECT_NEAR(partition->Length(), 1.0f - 0.03f - 0.008f - 0.00001f, 1e-4f) << "bottom wall to the shelf";
  // The low shelf ends at the partition's near face: 0.49 - 0.03 = 0.46. Stretching also recentres
  // it, so x moves from the 0.25 given to (0.03 + 0.49) / 2 = 0.26.
  EXPECT_NEAR(low->Length(), 0.46f - 0.00001f, 1e-4f);
  EXPECT_NEAR(low->LocalPosition().x, 0.26f, 1e-4f);

  // Dropped within 0.04 below the shelf, a plank snaps to 0.001 under it.
  PlankObject* snapped = Shelf(0.8f, 0.97f);
  snapped->Place(Vector3(0.8f, 0.97f, 0.3f));
  // The dropped plank's top is at 0.978 and the shelf's underside at 0.992, so the distance of
  // 0.014 is within reach. The snapped top lands at 0.991, which puts the plank's centre at 0.983.
  EXPECT_NEAR(snapped->LocalPosition().y + 0.008f, 1.0f - 0.008f - 0.001f, 1e-4f);
}

TEST_F(CupboardAreaTest, WhatElseStandsInTheBodyBoundsNoneOfItsPlanks) {
  // A piece of the room (a wall, another wardrobe) reaching into the body: thin and full height,
  // right of the shelf, and a slab across its top. The body's planks reach its own walls still.
  auto standing = [](const char* name, const Vector3& at, const Vector3& size) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
  };
  // If these colliders counted as obstacles, the shelf would stop at x = 0.69 and be 0.66 long,
  // and the partition would end under the slab at y = 1.59. Obstacles have to be limited to the
  // body's own parts.
  standing("wall of the room", Vector3(0.7f, 1, 0.3f), Vector3(0.02f, 2, 0.6f));
  standing("slab", Vector3(0.5f, 1.6f, 0.3f), Vector3(1, 0.02f, 0.6f));
  PlankObject* shelf = Shelf(0.5f, 1.0f);
  PlankObject* partition = Partition(0.3f, 1.3f);
  area->UpdateInnerObjects();
  EXPECT_NEAR(shelf->Length(), 0.94f - 0.00001f, 1e-5f) << "wall to wall of the body";
  EXPECT_NEAR(partition->Length(), 2.0f - 0.03f - 1.0f - 0.008f - 0.00001f, 1e-4f) << "the shelf to the top wall";
  // Dropped within 0.04 below the shelf, a plank snaps under it, not under the slab of the room.
  PlankObject* snapped = Shelf(0.2f, 0.97f);
  snapped->Place(Vector3(0.2f, 0.97f, 0.3f));
  EXPECT_NEAR(snapped->LocalPosition().y + 0.008f, 1.0f - 0.008f - 0.001f, 1e-4f);
}

TEST_F(CupboardAreaTest, ABakedWardrobeIsTheSameWhateverStandsWhereItIsBaked) {
  Shelf(0.5f, 1.0f);
  Partition(0.5f, 0.5f);
  area->UpdateInnerObjects();
  const std::string json = engine::JsonUtility::ToJson(*area->SerializeCupboard(), false);
  root->SetActive(false);  // the live body out of the way
  auto meshBounds = [](SceneObject* baked) {
    std::vector<std::string> out;
    for (engine::Renderer* r : baked->GetComponentsInChildren<engine::Renderer>(true)) {
      const engine::Bounds b = r->GetBounds();
      char line[160];
      std::snprintf(line, sizeof line, "%s %.4f %.4f %.4f %.4f %.4f %.4f", r->GetSceneObject().GetName().c_str(),
                    b.min().x, b.min().y, b.min().z, b.max().x, b.max().y, b.max().z);
      out.push_back(line);
    }
    // The baked object goes at once, so its geometry is not standing in the world during the next
    // bake. The bounds were already written out as text with four decimals, which also hides float
    // noise from the comparison.
    engine::Object::DestroyImmediate(baked);
    return out;
  };
  const std::vector<std::string> alone = meshBounds(CupboardManager::BakeSerializedCupboardGeometry(json));
  // Two empty lists would compare equal, so the first bake has to have produced meshes for the
  // comparison below to mean something.
  ASSERT_FALSE(alone.empty());
  // Pieces of the room where the bake builds, and where it lays the record out.
  for (const Vector3& at : {Vector3(0.7f, 1, 0.3f), Vector3(1000.7f, 1001, 1000.3f)}) {
    // The pieces pile up: the second bake runs with the first piece still in place. The second
    // position is the first one shifted by 1000 along each axis.
    SceneObject* o = SceneObject::Create("piece");
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.02f, 2, 0.6f));
  }
  EXPECT_EQ(meshBounds(CupboardManager::BakeSerializedCupboardGeometry(json)), alone);
}

TEST_F(CupboardAreaTest, APointOutsideEveryContainerLeavesTheObjectAsItWas) {
  PlankObject* shelf = Shelf(0.5f, 1.0f);
  area->UpdateInnerObjects();
  const Vector3 before = shelf->LocalPosition();
  ICupboardBoundContainer* container = shelf->ParentContainer();
  // The point x = 5 lies past the body and past the right box, which ends at 1.5. Place then
  // changes neither position nor container, so the position is compared exactly, without a
  // tolerance.
  shelf->Place(Vector3(5, 1, 0.3f));
  EXPECT_EQ(shelf->LocalPosition(), before);
  EXPECT_EQ(shelf->ParentContainer(), container);
}

TEST_F(CupboardAreaTest, AContainerThatHoldsTheObjectAlreadyIsRefused) {
  PlankObject* a = Shelf(0.5f, 1.0f);
  PlankObject* b = Shelf(1.25f, 1.0f);
  b->Place(Vector3(1.25f, 1.0f, 0.3f));
  ASSERT_EQ(a->ParentContainer(), area);
  a->CopyFrom(b);  // points at the right box while the body still holds it
  testing_support::LogCapture log;
  // CopyFrom changed the pointer in the plank but not the body's own list, which still holds it.
  // The body therefore refuses to add it a second time, and the plank must keep the container it
  // points at.
  a->ReplaceParentContainer(area);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Fail to add CupboardInnerObject, already added"));
  EXPECT_EQ(a->ParentContainer(), area->RightBox()) << "nothing changed";
  EXPECT_TRUE(area->RightBox()->HoldsInBoundObject(b));
}

TEST_F(CupboardAreaTest, ClothesSpreadAlongARailWithAGapAtEachEnd) {
  PipeObject* pipe = area->CreateNewPipeObject(0.03f, nullptr, ObjectAligment::Horizontal, 0);
  // The last argument is the length. With a rail of length 1, garment i of n hangs at -0.5 + (i +
  // 1) / (n + 1), measured from the middle: steps of 0.25 for three garments and 0.2 for four.
  // Each addition moves the garments already there.
  pipe->SetScale(0.03f, 0.03f, 1.0f);
  SceneObject* hanger = SceneObject::Create("Clothes");
  for (int i = 0; i < 3; ++i) pipe->AddClothes(hanger);
  const float three[3] = {-0.25f, 0, 0.25f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(pipe->clothes[static_cast<std::size_t>(i)].trs->GetLocalPosition().x, three[i], kEps);
  pipe->AddClothes(hanger);
  const float four[4] = {-0.3f, -0.1f, 0.1f, 0.3f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(pipe->clothes[static_cast<std::size_t>(i)].trs->GetLocalPosition().x, four[i], kEps);
  // A null prefab adds no entry, so the spacing of the four stays valid.
  pipe->AddClothes(nullptr);
  EXPECT_EQ(pipe->clothes.size(), 4u);
  pipe->SetDiameter(0.03f);
  EXPECT_NEAR(pipe->Width(), 0.03f, 1e-6f);
  EXPECT_NEAR(pipe->Height(), 0.03f, 1e-6f);
  // The two sizes passed here would flatten a plank-like object; the rail ignores them for its
  // section.
  pipe->Place(Vector3(0.5f, 1.5f, 0.3f), 0.4f, 0.2f);
  EXPECT_NEAR(pipe->Diameter(), 0.03f, 1e-6f) << "a rail keeps its circular section";
  EXPECT_NEAR(pipe->Height(), 0.03f, 1e-6f);
  for (std::size_t n = pipe->clothes.size(); n > 0; --n) pipe->RemoveLastClothes();
  // One removal more than there are garments: on an empty rail it does nothing.
  pipe->RemoveLastClothes();
  EXPECT_TRUE(pipe->clothes.empty());
}

TEST_F(CupboardAreaTest, AHangerMovesUnderTheUpperShelfAndAStandingObjectOntoTheLower) {
  Shelf(0.5f, 1.5f);
  Shelf(0.5f, 0.5f);
  HangerObject* hanger = area->CreateHangerObject(nullptr, 0);
  hanger->SetScale(0.2f, 0.1f, 0.1f);
  hanger->GetTransform().SetLocalPosition(Vector3(0.5f, 0.7f, 0.3f));
  AttachedToPlankObject* box = area->CreateNewAttachedObject(0.2f, 0.1f, 0.1f, nullptr, ObjectAligment::Vertical, 0);
  box->GetTransform().SetLocalPosition(Vector3(0.3f, 0.6f, 0.3f));
  area->UpdateInnerObjects();
  // The hanger starts just above the lower shelf but must travel up to the next plank above it:
  // 1.5 less half the shelf, 0.008, and half its own height, 0.1, gives 1.392. The box goes the
  // other way and rests at 0.608.
  EXPECT_NEAR(hanger->LocalPosition().y, 1.5f - 0.008f - 0.1f, 2e-3f);
  EXPECT_NEAR(box->LocalPosition().y, 0.5f + 0.008f + 0.1f, 2e-3f);
  // Laid out twice, the mirror stays as the placement wants it.
  const float sign = hanger->SkinTrs() ? hanger->SkinTrs()->GetLocalScale().x : 1.0f;
  area->UpdateInnerObjects();
  EXPECT_EQ(hanger->SkinTrs() ? hanger->SkinTrs()->GetLocalScale().x : 1.0f, sign);
}

TEST_F(CupboardAreaTest, PricesCountActivePlanksByAreaAndCachedPriceHasTwoDecimals) {
  for (float y : {0.5f, 1.0f, 1.5f}) {
    PlankObject* p = area->CreateNewPlankObject(0.016f, 0.5f, nullptr, ObjectAligment::Horizontal, 0);
    p->GetTransform().SetLocalPosition(Vector3(0.5f, y, 0.3f));
  }
  area->UpdateInnerObjects();
  // The layout has given the planks other sizes, so round figures are set by hand. With no
  // material the price equals the area: 0.5 * 0.94 = 0.47 a plank, 1.41 for three and 0.94 once
  // one is off.
  for (PlankObject* p : area->PlankObjects()) p->SetScale(0.016f, 0.5f, 0.94f);
  EXPECT_NEAR(area->CalculateInnerObjectsPrice(), 1.41f, 1e-4f);
  area->PlankObjects()[0]->GetSceneObject().SetActive(false);
  EXPECT_NEAR(area->CalculateInnerObjectsPrice(), 0.94f, 1e-4f) << "a switched-off plank is not priced";
  const float total = area->CalculateTotalPrice();
  EXPECT_NEAR(total, area->innerObjectsPrice + area->outerObjectsPrice, 1e-6f);
  EXPECT_FLOAT_EQ(area->CachedPrice(), std::round(total * 100) / 100);
  EXPECT_NEAR(area->Back_Wall()->GetPrice(), 2.0f, kEps);
}

TEST_F(CupboardAreaTest, TheRecordRoundTripsAndExtraEntriesAreIgnored) {
  Shelf(0.5f, 1.0f);
  area->UpdateInnerObjects();
  area->LeftBox()->SetActive(false);
  area->SetActiveWall(2, false);
  auto data = area->SerializeCupboard();
  ASSERT_EQ(data->walls.size(), 5u);
  ASSERT_EQ(data->boxes.size(), 2u);
  EXPECT_FALSE(data->walls[2].isActive);
  EXPECT_FALSE(data->boxes[0].isActive);
  ASSERT_EQ(data->objects.size(), 1u);
  EXPECT_NE(data->objects[0].dataType.find("CupboardInnerObjectData"), std::string::npos);

  // Makes a record with more entries than a body has walls and boxes. The restore has to skip the
  // surplus and still run to its end, including the callback with the one restored object.
  data->walls.resize(7);
  data->boxes.resize(3);
  int completed = 0;
  SceneObject* other = SceneObject::Create("Other");
  other->GetTransform().SetPosition(Vector3(10, 0, 0));  // clear of the first body's walls
  auto* copy = other->AddComponent<CupboardArea>();
  copy->Init(1, 1, 1, nullptr, false, 0.03f, 0.03f, 0.02f, 0, nullptr, nullptr, nullptr, nullptr, nullptr, true);
  copy->onDeserializeComplete = [&](const std::vector<CupboardInnerObject*>& objs) { completed = int(objs.size()); };
  testing_support::LogCapture log;
  copy->Deserialize(*data);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "entries after the fifth are ignored"));
  EXPECT_EQ(completed, 1) << "the restore finished";
  EXPECT_FALSE(copy->IsWallActive(2));
  EXPECT_FALSE(copy->LeftBox()->IsActive());
  EXPECT_NEAR(copy->Width(), 1.0f, kEps);
  // The restored shelf again spans wall to wall, so the walls were in place when it was stretched.
  EXPECT_NEAR(copy->PlankObjects()[0]->Length(), 0.94f - 0.00001f, 1e-4f);
}

TEST_F(CupboardAreaTest, TheBakeKeepsMeshesDoorSlidesAndNoOtherScripts) {
  Shelf(0.5f, 1.0f);
  area->UpdateInnerObjects();
  SceneObject* baked = area->BakeGeometry();
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->GetName(), "Cupboard_Geometry");
  EXPECT_FALSE(baked->GetComponentsInChildren<engine::Renderer>(true).empty());
  // A collider may stay in the bake if it belongs to a rigidbody; one without would be a leftover
  // of the layout.
  for (engine::Collider* c : baked->GetComponentsInChildren<engine::Collider>(true))
    EXPECT_TRUE(c->AttachedRigidbody() != nullptr) << c->GetSceneObject().GetName();
  EXPECT_TRUE(baked->GetComponentsInChildren<CupboardInnerObject>(true).empty());
  EXPECT_TRUE(baked->GetComponentsInChildren<Legs::CupboardLegsConstructor>(true).empty());
}

// The back wall shows its own copy of the material it is given; its material's name is the
// given one's, else the name of its picture, never the copy's bare " (Instance)".
TEST_F(CupboardAreaTest, TheBackWallsMaterialIsNamedByTheMaterialOrItsPicture) {
  CupboardArea::BackWall* back = area->Back_Wall();
  ASSERT_NE(back, nullptr);
  engine::Material* named = engine::Material::Create(engine::Shader::Find("Standard"));
  named->SetName("Белый");
  back->SetMaterial(named);
  EXPECT_EQ(back->GetMaterialName(), "Белый");
  engine::Material* unnamed = engine::Material::Create(engine::Shader::Find("Standard"));
  engine::Texture2D* oak = engine::Texture2D::Create(2, 2);
  oak->SetName("Дуб сонома");
  unnamed->SetMainTexture(oak);
  back->SetMaterial(unnamed);
  EXPECT_EQ(back->GetMaterialName(), "Дуб сонома");
  // With neither source for a name the result is empty, so callers have to cope with an empty
  // string.
  back->SetMaterial(engine::Material::Create(engine::Shader::Find("Standard")));
  EXPECT_EQ(back->GetMaterialName(), "") << "neither a name nor a picture";
}

TEST_F(CupboardAreaTest, ABakeWithoutAManagerUsesDefaultMaterials) {
  ASSERT_FALSE(CupboardManager::inst.Exists());
  area->RightBox()->SetActive(false);
  const std::string json = engine::JsonUtility::ToJson(*area->SerializeCupboard(), false);
  SceneObject* baked = CupboardManager::BakeSerializedCupboardGeometry(json);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->GetTransform().GetPosition(), Vector3::Zero());
  EXPECT_FALSE(baked->GetComponentsInChildren<engine::Renderer>(true).empty());
  // Baking from a record builds a body of its own for the time of the call. The one area still
  // found is the fixture's.
  EXPECT_EQ(world.FindObjectsOfType<CupboardArea>().size(), 1u) << "the temporary body is gone";
  testing_support::LogCapture log;
  EXPECT_EQ(CupboardManager::BakeSerializedCupboardGeometry("{broken"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
}

}  // namespace

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard;
using engine::Vector3;

// Uses no fixture, since that would already have run Init. Before Init, SetSize just stores the
// numbers: no walls and no event, though the middle plane already stands at half the depth, 0.6 /
// 2 = 0.3.
TEST(CupboardAreaConstruction, ASizeBeforeConstructionLaysOutNothingAndRaisesNoEvent) {
  engine::World world;
  auto* area = engine::SceneObject::Create("Body")->AddComponent<CupboardArea>();
  int changes = 0;
  area->boundChangeEvent.Add([&] { ++changes; });
  area->SetSize(2, 0.6f, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(area->AllWalls().empty());
  EXPECT_NEAR(area->MiddlePlane().GetDistanceToPoint(Vector3(0, 0, 0.3f)), 0.0f, 1e-6f);
}

TEST_F(CupboardAreaTest, OnlyHeightCountsForOutOfBoundAndTheMiddlePlaneTakesPointerRays) {
  PlankObject* p = Shelf(0.5f, 1.0f);
  p->GetTransform().SetLocalPosition(Vector3(3, 1, 0.3f));
  EXPECT_FALSE(area->IsOutOfBound(*p)) << "sticking out sideways";
  p->GetTransform().SetLocalPosition(Vector3(0.5f, 2.5f, 0.3f));
  EXPECT_TRUE(area->IsOutOfBound(*p));
  Vector3 hit;
  ASSERT_TRUE(area->MiddlePlaneRaycast(engine::Ray(Vector3(0.4f, 1.2f, -5), Vector3::Forward()), hit));
  EXPECT_NEAR(hit.z, 0.3f, 1e-5f);
  EXPECT_NEAR(hit.x, 0.4f, 1e-5f);
  // A ray going up runs parallel to the plane and never meets it. The output is reset to zero then
  // and does not keep the point of the hit before.
  EXPECT_FALSE(area->MiddlePlaneRaycast(engine::Ray(Vector3(0.4f, 1.2f, -5), Vector3::Up()), hit));
  EXPECT_EQ(hit, Vector3::Zero());
}

TEST_F(CupboardAreaTest, AMultiPlankInsertWithoutItsModelReportsItsBoxArea) {
  CupboardMultiPlanksObject* insert = area->CreateNewMultiPlanksObject(nullptr, ObjectAligment::Horizontal, 0);
  insert->SetScale(0.3f, 0.5f, 0.8f);
  // Without its model the insert is treated as a plain box, and the area is width times length,
  // 0.5 * 0.8 = 0.4; the height of 0.3 plays no part.
  EXPECT_NEAR(insert->GetSquare(), 0.4f, 1e-6f);
  const auto record = insert->Serialize();
  EXPECT_NE(dynamic_cast<Serialization::CupboardMultiPlanksObjectData*>(record.get()), nullptr);
}

}  // namespace
