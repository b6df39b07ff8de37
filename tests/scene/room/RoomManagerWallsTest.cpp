/*
 * Checks the walls, floor slab, roof slab and plinths that a RoomManager builds round its area,
 * with their places, sizes, materials and lifetime. The fixture makes a manager for a room 4 m
 * wide, 3 m high and 6 m long; most tests then call CreateRoom and look at the scene objects the
 * manager holds. Changes made through the manager have to reach the area, the walls and the
 * attached furniture items together. ClearRoom and CreateRoom are run in turn to show that a room
 * can be taken down and built again, also from a saved record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using Dim = RoomManager::Wall::Dimension;

class RoomManagerWalls : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[] = {"BoxObject", "AreaBound", "ConstructingObject", "Plinth", "ComplexObject"};
    // Gives the layers 20 to 24 their names in this order. The tests rely on it: walls are
    // expected on 21, plinths on 23 and complex objects on 24.
    for (int i = 0; i < 5; ++i) engine::LayerMask::SetLayerName(20 + i, names[i]);
    SceneObject* go = SceneObject::Create("Room");
    // The object stays inactive while the component is added and filled in, so it becomes active
    // with its sizes and materials already set. ClearRoom later goes back to this starting width.
    go->SetActive(false);
    manager = go->AddComponent<RoomManager>();
    manager->height = 3;
    manager->width = 4;
    manager->length = 6;
    manager->wallsMaterial = engine::Material::Create(engine::Shader::Find("Standard"));
    manager->wallsMaterial->SetName("Walls");
    manager->floorMaterial = engine::Material::Create(engine::Shader::Find("Standard"));
    go->SetActive(true);
  }
  void TearDown() override {
    // Layer names are set through static calls and do not belong to the world, so they are emptied
    // here to keep them from reaching other tests.
    for (int i = 20; i < 25; ++i) engine::LayerMask::SetLayerName(i, "");
  }
  // The enum value doubles as the index into walls: Forward, Left, Back, Right. It needs a created
  // room, since the list is empty before CreateRoom and after ClearRoom.
  SceneObject* WallObject(Dim d) { return manager->walls[static_cast<int>(d)]->wallGO.Get(); }
  // Gives null for an object without a furniture controller, so a caller that is not sure of one
  // must check the result.
  const Furniture* ItemOf(SceneObject* go) {
    const FurnitureController* fc = go->GetComponent<FurnitureController>();
    return fc ? fc->furnitureModel : nullptr;
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomManager* manager = nullptr;
};

TEST_F(RoomManagerWalls, WallsAndSlabsStandJustOutsideTheRoom) {
  manager->CreateRoom();
  ASSERT_NE(manager->Room(), nullptr);
  ASSERT_EQ(manager->walls.size(), 4u);
  struct Case {
    Dim d;
    Vector3 position, scale, direction;
  };
  // Each wall's centre lies half its thickness outside the room: the forward wall at 6 + 0.15 / 2
  // = 6.075, the left one at -0.075. Every wall is turned so that its local z points outwards, and
  // its x scale is therefore the run of the wall: 4 for Forward and Back, 6 for Left and Right.
  const Case cases[] = {{Dim::Forward, Vector3(2, 1.5f, 6.075f), Vector3(4, 3, 0.15f), Vector3(0, 0, 1)},
                        {Dim::Left, Vector3(-0.075f, 1.5f, 3), Vector3(6, 3, 0.15f), Vector3(-1, 0, 0)},
                        {Dim::Back, Vector3(2, 1.5f, -0.075f), Vector3(4, 3, 0.15f), Vector3(0, 0, -1)},
                        {Dim::Right, Vector3(4.075f, 1.5f, 3), Vector3(6, 3, 0.15f), Vector3(1, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.d));
    const RoomManager::Wall& wall = *manager->walls[static_cast<int>(c.d)];
    EXPECT_EQ(wall.dimension, c.d);
    ExpectNear(wall.direction, c.direction);
    SceneObject* go = wall.wallGO.Get();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->CompareTag("wall"));
    EXPECT_EQ(go->GetLayer(), 21);
    ExpectNear(go->GetTransform().GetLocalPosition(), c.position);
    ExpectNear(go->GetTransform().GetLocalScale(), c.scale);
    ExpectNear(go->GetTransform().GetForward(), c.direction);
    const Furniture* item = ItemOf(go);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "Стена");
    EXPECT_FLOAT_EQ(item->size.width, c.scale.x);
    EXPECT_FLOAT_EQ(item->size.height, 3);
    // Plinths: square bars of 0.07 m along the room-side top and bottom edges.
    for (SceneObject* plinth : {wall.topPlinth.Get(), wall.bottomPlinth.Get()}) {
      ASSERT_NE(plinth, nullptr);
      EXPECT_EQ(plinth->GetLayer(), 23);
      ExpectNear(plinth->GetTransform().GetLocalScale(), Vector3(c.scale.x, 0.07f, 0.07f));
      EXPECT_EQ(ItemOf(plinth)->name, "Плинтус");
    }
    // From the wall's centre, 0.075 back against its direction reaches the room-side face, and 1.5
    // up reaches the top edge. For the forward wall that is (2, 3, 6), with the bottom plinth at
    // (2, 0, 6).
    ExpectNear(wall.topPlinth->GetTransform().GetLocalPosition(), c.position - c.direction * 0.075f + Vector3(0, 1.5f, 0));
    ExpectNear(wall.bottomPlinth->GetTransform().GetLocalPosition(),
               c.position - c.direction * 0.075f - Vector3(0, 1.5f, 0));
  }
  SceneObject* floor = manager->floor.Get();
  SceneObject* roof = manager->roof.Get();
  ASSERT_TRUE(floor && roof);
  EXPECT_TRUE(floor->CompareTag("floor"));
  EXPECT_TRUE(roof->CompareTag("roof"));
  ExpectNear(floor->GetTransform().GetLocalPosition(), Vector3(2, -0.075f, 3));
  ExpectNear(roof->GetTransform().GetLocalPosition(), Vector3(2, 3.075f, 3));
  // The slabs are a little larger than the room, by the thickness times the unit vector of the
  // room's size. The length of (4, 3, 6) is about 7.81, so x grows by 0.512 * 0.15 to about 4.077
  // and z by 0.768 * 0.15 to about 6.115.
  const Vector3 n = Vector3(4, 3, 6).Normalized();
  ExpectNear(floor->GetTransform().GetLocalScale(), Vector3(4 + n.x * 0.15f, 0.15f, 6 + n.z * 0.15f));
  EXPECT_EQ(ItemOf(floor)->name, "Пол");
  EXPECT_EQ(ItemOf(roof)->name, "Потолок");
  EXPECT_EQ(roof->GetComponent<engine::Renderer>()->GetShadowCastingMode(), engine::ShadowCastingMode::Off);
  // A second CreateRoom keeps the room it has.
  RoomArea* area = manager->Room();
  manager->CreateRoom();
  EXPECT_EQ(manager->Room(), area);
  EXPECT_EQ(manager->walls.size(), 4u);
}

// Height 1 is raised to 2, width 80 is cut to 50, and length 7 is within its range. The area's
// bounds, the wall objects and their furniture items must all show the limited values, not the
// ones asked for.
TEST_F(RoomManagerWalls, SizeChangesAreClampedAndTheWallsFollow) {
  manager->CreateRoom();
  manager->ChangeHeight(1);
  manager->ChangeWidth(80);
  manager->ChangeLenght(7);
  EXPECT_EQ(manager->height, 2);
  EXPECT_EQ(manager->width, 50);
  const engine::Bounds& b = manager->Room()->Bounds();
  ExpectNear(b.size(), Vector3(50, 2, 7));
  ExpectNear(WallObject(Dim::Forward)->GetTransform().GetLocalScale(), Vector3(50, 2, 0.15f));
  ExpectNear(WallObject(Dim::Right)->GetTransform().GetLocalPosition(), Vector3(50.075f, 1, 3.5f));
  EXPECT_FLOAT_EQ(ItemOf(WallObject(Dim::Right))->size.width, 7);

  manager->ChangeWallsWidth(0.3f);
  // Only the centre moves outwards with the thickness, to 7 + 0.3 / 2 = 7.15, so the room-side
  // face stays at 7.
  ExpectNear(WallObject(Dim::Forward)->GetTransform().GetLocalPosition(), Vector3(25, 1, 7.15f));
  EXPECT_FLOAT_EQ(manager->Room()->wallsWidth, 0.15f);  // new windows keep the area's thickness

  manager->ShowHideWalls(false);
  for (const auto& wall : manager->walls) {
    EXPECT_FALSE(wall->wallGO->ActiveSelf());
    // Plinths are switched apart from the walls, so hiding the walls leaves them active.
    EXPECT_TRUE(wall->topPlinth->ActiveSelf());
  }
}

TEST_F(RoomManagerWalls, ClearRoomThenCreateRoomGivesANewEmptyRoomOfTheStartSize) {
  manager->CreateRoom();
  RoomArea* first = manager->Room();
  first->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 20);
  // Handles are kept instead of plain pointers because they can still be asked, after the objects
  // are destroyed, whether their target exists.
  std::vector<engine::Handle<SceneObject>> old;
  for (const auto& wall : manager->walls) {
    old.push_back(wall->wallGO);
    old.push_back(wall->topPlinth);
  }
  old.push_back(manager->floor);
  manager->ChangeWidth(9);

  manager->ClearRoom();
  EXPECT_EQ(manager->Room(), nullptr);
  EXPECT_TRUE(manager->walls.empty());
  EXPECT_FALSE(manager->floor.Exists());
  for (const auto& h : old) EXPECT_FALSE(h.Exists());
  // The width goes back from 9 to the starting 4, so the next CreateRoom does not take over the
  // changed size.
  EXPECT_EQ(manager->width, 4);

  manager->CreateRoom();
  ASSERT_NE(manager->Room(), nullptr);
  EXPECT_TRUE(manager->Room()->RoomObjects().empty());
  ExpectNear(manager->Room()->Bounds().size(), Vector3(4, 3, 6));
  EXPECT_EQ(manager->walls.size(), 4u);
  EXPECT_TRUE(manager->floor.Exists() && manager->roof.Exists());
}

// The four wall materials are linked to one another, so each container counts the other three as
// related. The second argument of SetColor decides whether a change follows these links.
TEST_F(RoomManagerWalls, AColourChangeOnOneWallWithRelatedMaterialsReachesTheOtherThree) {
  manager->CreateRoom();
  std::vector<MaterialContainer*> first;
  for (const auto& wall : manager->walls) {
    const std::vector<MaterialContainer*> mats = wall->wallFC->GetMaterials(false);
    ASSERT_EQ(mats.size(), 1u);
    EXPECT_EQ(mats[0]->RelatedMaterialsContainersCount(), 3);
    first.push_back(mats[0]);
  }
  // Starts from wall 1 and not wall 0, which shows that the links work from a wall other than the
  // first.
  first[1]->SetColor(Color(0.2f, 0.4f, 0.6f, 1), true);
  for (const auto& wall : manager->walls)
    EXPECT_EQ(wall->wallRenderer->GetMaterial()->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
  // Without applying to related materials only that wall changes.
  first[2]->SetColor(Color(1, 0, 0, 1), false);
  EXPECT_EQ(manager->walls[2]->wallRenderer->GetMaterial()->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(manager->walls[0]->wallRenderer->GetMaterial()->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(RoomManagerWalls, TheRoomRecordCarriesEachWallsAndTheFloorsMaterialBackIntoANewRoom) {
  manager->CreateRoom();
  // This reference points into the walls list, which ClearRoom empties, so it must not be used
  // after that call.
  RoomManager::Wall& left = *manager->walls[1];
  // Without the false the red would spread to the other walls, and the check that wall 0 is still
  // white could not hold.
  left.wallFC->GetFirstMaterial()->SetColor(Color(1, 0, 0, 1), false);
  manager->floor->GetComponent<SurfaceController>()->GetFirstMaterial()->SetColor(Color(0, 0, 1, 1), false);
  const auto data = std::dynamic_pointer_cast<Serialization::RoomAreaData>(manager->Serialize());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->wallMaterials.size(), 4u);
  EXPECT_FLOAT_EQ(data->wallMaterials[1].albedoColorG, 0);
  EXPECT_FLOAT_EQ(data->wallMaterials[0].albedoColorG, 1);
  EXPECT_FLOAT_EQ(data->floorMaterial.albedoColorB, 1);
  EXPECT_FLOAT_EQ(data->floorMaterial.albedoColorR, 0);

  const std::string json = engine::JsonUtility::ToJson(*data);
  manager->ClearRoom();
  manager->DeserializeFromJson(json);
  // No catalogs are provided, so the restoration takes the timed wait, and about 1.33 s of frames
  // carries it past the end. DeserializeFromJson has to build the room by itself here, since
  // ClearRoom removed it.
  world.StepFrames(80, 1.0f / 60.0f);
  ASSERT_EQ(manager->walls.size(), 4u);
  EXPECT_EQ(manager->walls[1]->wallRenderer->GetMaterial()->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(manager->walls[0]->wallRenderer->GetMaterial()->GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(manager->floor->GetComponent<engine::Renderer>()->GetMaterial()->GetColor(), Color(0, 0, 1, 1));
}

// The setters have two effects that must agree: they change the renderers of all four walls or of
// the floor, and they store the value in currentWallsMaterial or currentFloorMaterial.
TEST_F(RoomManagerWalls, WallAndFloorSettersChangeTheRenderersAndRecordTheValue) {
  manager->CreateRoom();
  manager->ChangeWallsColor(Color(0, 1, 0, 1));
  manager->ChangeWallsTiling(engine::Vector2(2, 3));
  manager->ChangeFloorColor(Color(0, 0, 1, 1));
  for (const auto& wall : manager->walls) {
    EXPECT_EQ(wall->wallRenderer->GetMaterial()->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(wall->wallRenderer->GetMaterial()->GetMainTextureScale(), engine::Vector2(2, 3));
  }
  EXPECT_EQ(manager->floor->GetComponent<engine::Renderer>()->GetMaterial()->GetColor(), Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(manager->currentWallsMaterial.albedoColorG, 1);
  EXPECT_FLOAT_EQ(manager->currentWallsMaterial.textureScaleY, 3);
  EXPECT_FLOAT_EQ(manager->currentFloorMaterial.albedoColorB, 1);
  engine::Material* other = engine::Material::Create(engine::Shader::Find("Diffuse"));
  manager->ChangeWallsMaterial(other);
  EXPECT_EQ(manager->WallsMaterial().Get(), other);
  // Compared by pointer: the walls share the very material that was handed in, not copies of it.
  for (const auto& wall : manager->walls) EXPECT_EQ(wall->wallRenderer->GetSharedMaterial(), other);
}

// One static call drives two switches in opposite senses: true turns object binding off and sets
// DisableCollisions, false brings both back.
TEST_F(RoomManagerWalls, BindingSwitchesReachTheSettingsAndCollisions) {
  ASSERT_EQ(RoomManager::ObjectsBindingSettings(), &manager->objectsBindingSettings);
  RoomManager::DisableObjectsCollisionsAndObjectsBinding(true);
  EXPECT_FALSE(manager->objectsBindingSettings.enabled);
  EXPECT_TRUE(RoomManager::DisableCollisions());
  RoomManager::DisableObjectsCollisionsAndObjectsBinding(false);
  EXPECT_TRUE(manager->objectsBindingSettings.enabled);
  EXPECT_FALSE(RoomManager::DisableCollisions());
  EXPECT_EQ(manager->ComplexObjectLayer(), 24);
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  // The static settings pointer leads into the manager's own member, so it must be null once the
  // manager is destroyed or it would dangle.
  EXPECT_EQ(RoomManager::ObjectsBindingSettings(), nullptr);
}

}  // namespace
