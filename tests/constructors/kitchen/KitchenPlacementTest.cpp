// A kitchen made in the kitchen room and placed in another room in the place of the set it was
// made from: its set stands where that set stood, turned as it was, every module kept where it
// stood against the set; a member record that does not read stays as it was. A set that stood in
// none of the rooms has its kitchen stood with its back against the wall it was nearest to, facing
// the room. A part of the set's own model, saved without an item, comes back without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenInstaller.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/FurnitureControllerData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomAreaData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/KitchenArea.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace constructors_kitchen_kitchen_placement_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Module = CompositeGarnitureObject;

constexpr float kEps = 2e-3f;

float Yaw(const engine::Transform& t) { return t.GetRotation().EulerAngles().y; }

// The difference of two angles in degrees, in (-180, 180].
float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

class KitchenPlacement : public ::testing::Test {
 protected:
  KitchenPlacement() {
    HandKitchenSeams();
    kitchenRoom = SceneObject::Create("KitchenRoom")->AddComponent<KitchenArea>();
    kitchenRoom->Init(2.5f, 4, 3, nullptr, false, 0.15f);
    // The room the kitchen goes to stands elsewhere in the world.
    SceneObject* plan = SceneObject::Create("Plan");
    plan->GetTransform().SetPosition(Vector3(-5, 0, -5));
    room = plan->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.15f);
    world.Step(0.02f);
  }

  // The kitchen room's set with three modules in a run, turned by `runYaw`; its record as the
  // kitchens store keeps it.
  Serialization::KitchenAreaData MakeKitchen(float runYaw) {
    ComplexObject* set = kitchenRoom->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
    float x = 0.6f;
    for (float width : {0.6f, 0.4f, 0.6f}) {
      RoomObject* m = kitchenRoom->CreateNewCompositeGarnitureObject(0.85f, 0.56f, width, nullptr,
                                                                     RoomObjectPlacement::Floor, 16);
      m->GetTransform().SetRotation(engine::Quaternion::Euler(0, runYaw, 0));
      m->GetTransform().SetPosition(Vector3(x + width / 2, 0.425f, 0.3f));
      x += width;
    }
    set->UpdateBounds();
    for (RoomObject* m : set->AllObjects()) {
      kitchenOffsets.push_back(set->GetTransform().InverseTransformPoint(m->WPos()));
      kitchenTurns.push_back(m->CurrentRotation());
    }
    kitchenYaw = Yaw(set->GetTransform());
    kitchenHeight = set->GetTransform().GetPosition().y;
    const auto record = std::dynamic_pointer_cast<Serialization::KitchenAreaData>(kitchenRoom->Serialize());
    EXPECT_NE(record, nullptr);
    return engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(engine::JsonUtility::ToJson(*record));
  }

  void Frame() { world.Step(0.02f); }

  engine::World world;
  KitchenArea* kitchenRoom = nullptr;
  RoomArea* room = nullptr;
  std::vector<Vector3> kitchenOffsets;  // each module against the set, in the kitchen room
  std::vector<float> kitchenTurns;  // each module's shown turn there
  float kitchenYaw = 0;
  float kitchenHeight = 0;
};

// The set stands at the place given, turned as asked, each module where it stood against the set,
// for sets turned every way and runs turned in the kitchen room.
TEST_F(KitchenPlacement, TheKitchenTakesThePlaceAndTheTurnOfTheSetItReplaces) {
  struct Case {
    Vector3 at;  // in the room's own space
    float yaw;
    float runYaw;
  };
  const Case cases[] = {{{2, 0.05f, 7}, 0, 0}, {{8, 0.05f, 2.5f}, 90, 0}, {{5, 0.05f, 9}, 180, 0},
                        {{1.5f, 0.05f, 4}, 270, 0}, {{6, 0.05f, 6}, 30, 0}, {{3, 0.05f, 3}, 90, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.at.x) + " " + std::to_string(c.at.z) + " turned " + std::to_string(c.yaw) +
                 ", the run " + std::to_string(c.runYaw));
    kitchenOffsets.clear();
    kitchenTurns.clear();
    Serialization::KitchenAreaData placed = MakeKitchen(c.runYaw);
    KitchenArea::PlaceGarniture(placed, c.at, c.yaw);
    ComplexObject* kitchen = KitchenArea::DeserializeGarniture(placed, *room);
    ASSERT_NE(kitchen, nullptr);
    Frame();
    kitchen->UpdateBounds();
    const Vector3 where = room->GetTransform().InverseTransformPoint(kitchen->GetTransform().GetPosition());
    EXPECT_NEAR(where.x, c.at.x, kEps) << "the set stands where the set it replaces stood";
    EXPECT_NEAR(where.z, c.at.z, kEps);
    EXPECT_NEAR(kitchen->GetTransform().GetPosition().y, kitchenHeight, kEps) << "on the floor as it stood";
    EXPECT_NEAR(AngleBetween(Yaw(kitchen->GetTransform()), c.yaw), 0, 0.05f) << "turned as that set";
    const std::vector<RoomObject*> members = kitchen->AllObjects();
    ASSERT_EQ(members.size(), kitchenOffsets.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Vector3 against = kitchen->GetTransform().InverseTransformPoint(members[i]->WPos());
      EXPECT_NEAR(against.x, kitchenOffsets[i].x, kEps) << "module " << i << " where it stood against the set";
      EXPECT_NEAR(against.y, kitchenOffsets[i].y, kEps) << "module " << i;
      EXPECT_NEAR(against.z, kitchenOffsets[i].z, kEps) << "module " << i;
      EXPECT_NEAR(AngleBetween(Yaw(members[i]->GetTransform()), c.yaw + c.runYaw - kitchenYaw), 0, 0.05f)
          << "module " << i << " turned with the set";
      EXPECT_NEAR(AngleBetween(members[i]->CurrentRotation(), kitchenTurns[i] + c.yaw - kitchenYaw), 0, 0.05f)
          << "module " << i << " shows its turn";
    }
    kitchenRoom->DestroyBoxObjects();
    if (ComplexObject* set = kitchenRoom->MainCO()) engine::Object::DestroyImmediate(&set->GetSceneObject());
    kitchenRoom->mainComplexObject.Reset();
    engine::Object::DestroyImmediate(&kitchen->GetSceneObject());
    Frame();
  }
}

// Moving the record moves the set's own model parts with it; a member record that does not read
// stays as it was and the others move; a record without a set is left alone.
TEST_F(KitchenPlacement, PartsMoveWithTheSetAndAMemberThatDoesNotReadStays) {
  Serialization::KitchenAreaData record = MakeKitchen(0);
  Serialization::ComplexObjectData& set = record.mainComplexObject;
  Serialization::RoomObjectData plinth;
  plinth.localPosition = set.localPosition + Vector3(0.5f, -0.375f, 0);
  set.skinObjects.push_back(plinth);
  Serialization::ObjectData broken;
  broken.dataType = std::string(Serialization::kRecordNamespace) + "NoSuchRecord";
  broken.jsonData = "{\"localPosition\":{\"x\":1,\"y\":2,\"z\":3}}";
  set.innerObjects.push_back(broken);
  const std::size_t members = set.innerObjects.size();
  const Vector3 from = set.localPosition;

  testing_support::LogCapture log;
  KitchenArea::PlaceGarniture(record, Vector3(7, 0, 2), 90);
  EXPECT_NEAR(set.localPosition.x, 7, kEps);
  EXPECT_NEAR(set.localPosition.y, from.y, kEps) << "the height kept";
  EXPECT_NEAR(set.localPosition.z, 2, kEps);
  const Vector3 turned = engine::Quaternion::Euler(0, 90, 0) * Vector3(0.5f, 0, 0);
  EXPECT_NEAR(set.skinObjects.back().localPosition.x, 7 + turned.x, kEps) << "the plinth turned round the set";
  EXPECT_NEAR(set.skinObjects.back().localPosition.y, plinth.localPosition.y, kEps);
  EXPECT_NEAR(set.skinObjects.back().localPosition.z, 2 + turned.z, kEps);
  ASSERT_EQ(set.innerObjects.size(), members) << "no member lost";
  EXPECT_EQ(set.innerObjects.back().dataType, broken.dataType);
  EXPECT_EQ(set.innerObjects.back().jsonData, broken.jsonData) << "the unread member as it was";
  const auto module = std::dynamic_pointer_cast<Serialization::CompositeGarnitureObjectData>(
      set.innerObjects.front().ToBoxObjectData());
  ASSERT_NE(module, nullptr) << "a module keeps its own record kind";
  EXPECT_GT(std::abs(module->localPosition.x - 7) + std::abs(module->localPosition.z - 2), 0.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "does not read"));

  Serialization::KitchenAreaData none;
  KitchenArea::PlaceGarniture(none, Vector3(7, 0, 2), 90);
  EXPECT_FALSE(none.HasMainComplexObject());
}

// The set's own model part carries a furniture component without an item; its record, read back
// into the part of a set, gives no nameless item. A module whose element is gone keeps a stand-in
// that remembers the saved item for the next save.
TEST_F(KitchenPlacement, APartOfTheSetsModelComesBackWithoutAnItem) {
  ComplexObject* set = kitchenRoom->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  ASSERT_NE(set->furnitureController.Get(), nullptr);
  static Furniture kitchen("Кухонный гарнитур", Size());
  kitchen.type = FurnitureType::ModularKitchen;
  set->furnitureController->furnitureModel = &kitchen;
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  SceneObject* part = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  part->SetName("Plinth");
  part->GetTransform().SetParent(&model->GetTransform(), false);
  model->AddComponent<FurnitureController>()->SetChilds();
  set->AddObjectsFromSkin(model, *kitchenRoom, 16);
  ASSERT_EQ(set->skinObjects.size(), 1u);
  RoomObject* plinth = set->skinObjects.front().Get();
  FurnitureController* fc = part->GetComponent<FurnitureController>();
  ASSERT_NE(fc, nullptr);
  if (!fc->roomObject.Exists()) fc->SetRoomObject(plinth);
  ASSERT_EQ(fc->furnitureModel, nullptr);
  const std::shared_ptr<Serialization::FurnitureControllerData> record = fc->Serialize();
  ASSERT_NE(record, nullptr);
  fc->Deserialize(record.get());
  EXPECT_EQ(fc->furnitureModel, nullptr) << "no nameless item";
  const auto again = fc->Serialize();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->id, "");
  EXPECT_EQ(again->name, "");

  // A module whose element the catalogs no longer have: a stand-in keeping its saved name.
  Serialization::FurnitureControllerData gone = *record;
  gone.name = "Снятый модуль";
  gone.id = "Fab_Модули_77";
  fc->Deserialize(&gone);
  ASSERT_NE(fc->furnitureModel, nullptr) << "a stand-in for the missing element";
  const auto kept = fc->Serialize();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name, "Снятый модуль");
  EXPECT_EQ(kept->id, "Fab_Модули_77");
}

// The set's own model arrives while the set stands at the kitchen room's centre: its parts stand
// with the set, and once the set rests on the floor they are inside the room, on its floor.
TEST_F(KitchenPlacement, TheSetsOwnModelPartsStandInsideTheKitchenRoomOnItsFloor) {
  ComplexObject* set = kitchenRoom->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  const Vector3 centre = set->GetTransform().GetPosition();
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->GetTransform().SetPosition(Vector3(-5, -3, 7));  // wherever the loader left it
  SceneObject* part = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  part->SetName("Base");
  part->GetTransform().SetParent(&model->GetTransform(), false);
  part->GetTransform().SetLocalScale(Vector3(1.6f, 0.5f, 0.5f));
  part->GetTransform().SetLocalPosition(Vector3(0, 0.25f, 0));
  set->AddObjectsFromSkin(model, *kitchenRoom, 16);
  ASSERT_EQ(set->skinObjects.size(), 1u);
  RoomObject* base = set->skinObjects.front().Get();
  ASSERT_NE(base, nullptr);
  EXPECT_NEAR(base->WorldBoundsCenter().x, centre.x, 1e-3f) << "the part stands where the set stands";
  EXPECT_NEAR(base->WorldBoundsCenter().z, centre.z, 1e-3f);

  const Vector3 lp = set->GetTransform().GetLocalPosition();
  set->UpdateBounds();
  set->PlaceToFloor(Vector3(lp.x, kitchenRoom->Bounds().min().y, lp.z), Vector3::Up());
  const Vector3 roomMin = kitchenRoom->GetTransform().TransformPoint(kitchenRoom->Bounds().min());
  const Vector3 roomMax = kitchenRoom->GetTransform().TransformPoint(kitchenRoom->Bounds().max());
  const Vector3 lo = base->WorldBoundsMin();
  const Vector3 hi = base->WorldBoundMax();
  constexpr float kGap = 0.01f;
  EXPECT_GE(lo.x, roomMin.x - kGap);
  EXPECT_LE(hi.x, roomMax.x + kGap);
  EXPECT_GE(lo.z, roomMin.z - kGap);
  EXPECT_LE(hi.z, roomMax.z + kGap);
  EXPECT_GE(lo.y, roomMin.y - kGap) << "not below the kitchen room's floor";
  EXPECT_LE(lo.y, roomMin.y + 0.1f) << "on the floor";
  EXPECT_LE(hi.y, roomMax.y + kGap);
}

// The inner sides of a square room of `size` from the area's origin, each with its normal into
// the room.
std::vector<KitchenArea::WallSide> SquareRoom(float size) {
  using engine::Vector2;
  return {{Vector2(0, 0), Vector2(size, 0), Vector2(0, 1)},
          {Vector2(size, 0), Vector2(size, size), Vector2(-1, 0)},
          {Vector2(size, size), Vector2(0, size), Vector2(0, -1)},
          {Vector2(0, size), Vector2(0, 0), Vector2(1, 0)}};
}

// A kitchen whose set stood off the rooms: the run's back against the nearest side, every module
// facing into the room, the run along the side as near the set as the side lets it, all inside.
TEST_F(KitchenPlacement, AKitchenOffTheRoomsStandsWithItsBackAgainstTheNearestWallFacingTheRoom) {
  using engine::Vector2;
  struct Case {
    const char* name;
    Vector3 near;  // where the set stood, in the area's space
    float runYaw;  // the modules' turn in the kitchen room
    std::vector<KitchenArea::WallSide> sides;
    int side;  // the side the run stands against
    float middle;  // the run's middle along that side, or below 0 when it only has to lie on it
  };
  const std::vector<KitchenArea::WallSide> square = SquareRoom(10);
  const Case cases[] = {
      {"beyond the left wall", {-0.4f, 0.05f, 4}, 0, square, 3, 6},
      {"beyond the far wall, the run turned", {5, 0.05f, 10.3f}, 180, square, 2, 5},
      {"in the near wall", {7, 0.05f, -0.05f}, 90, square, 0, 7},
      {"off the right wall by a corner", {10.6f, 0.05f, 9.9f}, 0, square, 1, -1},
      {"beyond a corner, nearer the near wall", {-0.2f, 0.05f, -0.5f}, 270, square, 0, -1},
      {"at a side shorter than the run", {1, 0.05f, -0.3f}, 0, {{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)}}, 0, 0.5f},
      {"beyond a wall at thirty degrees to the axes", {4.48f, 0.05f, 2.24f}, 90,
       {{Vector2(0, 0), Vector2(8.660254f, 5), Vector2(-0.5f, 0.8660254f)}}, 0, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kitchenOffsets.clear();
    kitchenTurns.clear();
    Serialization::KitchenAreaData placed = MakeKitchen(c.runYaw);
    const Vector3 setFrom = placed.mainComplexObject.localPosition;
    ASSERT_TRUE(KitchenArea::PlaceGarnitureAgainstWall(placed, c.sides, c.near));
    const KitchenArea::WallSide& side = c.sides[c.side];
    const Vector2 along = Vector2::Normalize(side.b - side.a);
    const float length = (side.b - side.a).Magnitude();
    EXPECT_NEAR(placed.mainComplexObject.localPosition.y, setFrom.y, kEps) << "the height kept";
    // Every module's box: its front into the room, its corners on the room's side of the wall.
    float back = 1e9f, from = 1e9f, to = -1e9f;
    int modules = 0;
    for (const Serialization::ObjectData& wrapped : placed.mainComplexObject.innerObjects) {
      const auto module = wrapped.ToBoxObjectData();
      ASSERT_NE(module, nullptr);
      ++modules;
      const Vector3 front = module->localRotation * Vector3::Forward();
      EXPECT_NEAR(front.x, side.inward.x, 1e-3f) << "module " << modules << " faces the room";
      EXPECT_NEAR(front.z, side.inward.y, 1e-3f) << "module " << modules;
      for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f}) {
          const Vector3 corner =
              module->localPosition + module->localRotation * Vector3(module->boxScale.x * sx, 0, module->boxScale.z * sz);
          const Vector2 p = Vector2(corner.x, corner.z) - side.a;
          back = std::min(back, Vector2::Dot(p, side.inward));
          from = std::min(from, Vector2::Dot(p, along));
          to = std::max(to, Vector2::Dot(p, along));
        }
    }
    EXPECT_EQ(modules, 3);
    EXPECT_NEAR(back, 0, kEps) << "the run's back against the wall";
    if (c.middle >= 0) {
      EXPECT_NEAR((from + to) / 2, c.middle, kEps) << "the run's middle along the wall";
    }
    if (to - from <= length) {
      EXPECT_GE(from, -kEps) << "the run within the wall's length";
      EXPECT_LE(to, length + kEps);
    }
    // Made in the room, the modules stand where their records say.
    ComplexObject* kitchen = KitchenArea::DeserializeGarniture(placed, *room);
    ASSERT_NE(kitchen, nullptr);
    Frame();
    const std::vector<RoomObject*> members = kitchen->AllObjects();
    ASSERT_EQ(members.size(), 3u);
    for (RoomObject* m : members) {
      const Vector3 forward = room->GetTransform().InverseTransformDirection(m->GetTransform().GetForward());
      EXPECT_NEAR(forward.x, side.inward.x, 1e-3f) << "shown facing the room";
      EXPECT_NEAR(forward.z, side.inward.y, 1e-3f);
    }
    kitchenRoom->DestroyBoxObjects();
    if (ComplexObject* set = kitchenRoom->MainCO()) engine::Object::DestroyImmediate(&set->GetSceneObject());
    kitchenRoom->mainComplexObject.Reset();
    engine::Object::DestroyImmediate(&kitchen->GetSceneObject());
    Frame();
  }
}

// Without a set or without a wall the record is left as it was.
TEST_F(KitchenPlacement, WithoutASetOrAWallTheKitchenIsLeftAsItWas) {
  Serialization::KitchenAreaData none;
  EXPECT_FALSE(KitchenArea::PlaceGarnitureAgainstWall(none, SquareRoom(10), Vector3(1, 0, 1)));
  EXPECT_FALSE(none.HasMainComplexObject());
  Serialization::KitchenAreaData record = MakeKitchen(0);
  const std::string before = engine::JsonUtility::ToJson(record);
  EXPECT_FALSE(KitchenArea::PlaceGarnitureAgainstWall(record, {}, Vector3(1, 0, 1)));
  const KitchenArea::WallSide point[] = {{engine::Vector2(2, 2), engine::Vector2(2, 2), engine::Vector2(0, 1)}};
  EXPECT_FALSE(KitchenArea::PlaceGarnitureAgainstWall(record, point, Vector3(1, 0, 1))) << "a side of no length";
  EXPECT_EQ(engine::JsonUtility::ToJson(record), before);
}

// A run of modules turned to face a wall that is not square to the plan's axes: what stands of
// it is taken box by box as each model is turned, so that shifted onto that wall every module's
// back lies flush on it (the world's axis-aligned boxes would leave the run standing off it).
TEST_F(KitchenPlacement, ARunTurnedToAWallNotSquareToTheAxesFitsItFlush) {
  using engine::Vector2;
  for (const float wallDegrees : {0.0f, 30.0f, 45.0f, 117.0f}) {
    SCOPED_TRACE(wallDegrees);
    const float a = wallDegrees * engine::Mathf::kDeg2Rad;
    const Vector2 along(std::cos(a), std::sin(a));
    const Vector2 inward(-along.y, along.x);
    const KitchenArea::WallSide side{Vector2(1, 1), Vector2(1, 1) + along * 8.0f, inward};
    // The modules face into the room, side by side, half a metre off the wall.
    const float yaw = std::atan2(inward.x, inward.y) * engine::Mathf::kRad2Deg;
    ComplexObject* set = room->CreateNewComplexObject(19);
    std::vector<SceneObject*> models;
    float offset = 2;
    for (float width : {0.6f, 0.4f, 0.6f}) {
      RoomObject* m = room->CreateNewRoomObject(0.85f, 0.56f, width, nullptr, RoomObjectPlacement::Floor, 16);
      ASSERT_TRUE(set->AttachRoomObject(m, true));
      SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
      m->AttachSkinGO(model);
      model->GetTransform().SetLocalScale(Vector3(width, 0.85f, 0.56f));
      const Vector2 at = side.a + along * (offset + width / 2) + inward * 0.5f;
      m->GetTransform().SetPositionAndRotation(Vector3(at.x, 0.425f, at.y), engine::Quaternion::Euler(0, yaw, 0));
      models.push_back(model);
      offset += width;
    }
    const std::vector<Vector2> footprint = KitchenArea::SeenFootprint(*set, nullptr);
    ASSERT_EQ(footprint.size(), 3u * 8u) << "every corner of every model's box";
    const Vector2 shift = KitchenArea::ShiftAgainstWall(side, footprint, side.a + along * 2.8f);
    for (SceneObject* model : models) {
      // The model's own corners, shifted: the nearest on the wall, its back face (four corners) flush.
      float nearest = 1e9f;
      int onTheWall = 0;
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
          for (float z : {-0.5f, 0.5f}) {
            const Vector3 c = model->GetTransform().TransformPoint(Vector3(x, y, z));
            const float off = Vector2::Dot(Vector2(c.x, c.z) + shift - side.a, inward);
            nearest = std::min(nearest, off);
            onTheWall += std::abs(off) < 1e-3f;
          }
      EXPECT_NEAR(nearest, 0, 1e-3f) << "the module's back on the wall";
      EXPECT_EQ(onTheWall, 4) << "its whole back flush on the wall";
    }
    engine::Object::DestroyImmediate(&set->GetSceneObject());
    Frame();
  }
}

// A footprint shifted onto a side: its back on the side, its middle along the side as near the
// point as the side's length lets it (the side's middle when the footprint is the longer), for
// sides every way.
TEST(KitchenWallShift, AFootprintIsShiftedWithItsBackOntoTheSideAndAlongItAsNearThePointAsItFits) {
  using engine::Vector2;
  struct Case {
    const char* name;
    KitchenArea::WallSide side;
    std::vector<Vector2> footprint;
    Vector2 near;
    Vector2 shift;
  };
  const std::vector<Vector2> square = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};  // 2 along x, 1 deep
  const Case cases[] = {
      {"beside the point", {{0, 5}, {10, 5}, {0, -1}}, square, {6, 7}, {5, 4}},
      {"held at the side's end", {{0, 5}, {10, 5}, {0, -1}}, square, {9.8f, 7}, {8, 4}},
      {"held at the side's start", {{0, 5}, {10, 5}, {0, -1}}, square, {-3, 7}, {0, 4}},
      {"a side shorter than the run", {{0, 0}, {1, 0}, {0, 1}}, square, {3, -1}, {-0.5f, 0}},
      {"a side running down x = 4, the run across it", {{4, 10}, {4, 0}, {-1, 0}}, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, {5, 3}, {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 shift = KitchenArea::ShiftAgainstWall(c.side, c.footprint, c.near);
    EXPECT_NEAR(shift.x, c.shift.x, 1e-4f);
    EXPECT_NEAR(shift.y, c.shift.y, 1e-4f);
  }
  const KitchenArea::WallSide side{{0, 0}, {1, 0}, {0, 1}};
  EXPECT_EQ(KitchenArea::ShiftAgainstWall(side, {}, Vector2(0, 0)), Vector2::Zero()) << "nothing to shift";
  const KitchenArea::WallSide sides[] = {{{0, 0}, {10, 0}, {0, 1}}, {{0, 3}, {10, 3}, {0, -1}}, {{5, 5}, {5, 5}, {0, 1}}};
  EXPECT_EQ(KitchenArea::NearestWallSide(sides, Vector2(4, 2)), &sides[1]);
  EXPECT_EQ(KitchenArea::NearestWallSide(sides, Vector2(-1, -1)), &sides[0]);
  EXPECT_EQ(KitchenArea::NearestWallSide(std::span(sides).subspan(2), Vector2(5, 5)), nullptr) << "a side of no length";
}

}  // namespace

}  // namespace constructors_kitchen_kitchen_placement_test_file
