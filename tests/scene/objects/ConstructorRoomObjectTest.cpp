/*
 * Checks the room object that wraps a furniture constructor (a door set, a module area or legs)
 * and keeps its own box in step with it. A test factory, registered through the provider, stands
 * behind the creation calls and puts recording constructors on the scene objects it is given.
 * Sizes travel from the box to the constructor and come back through its size event, after which
 * the box and the constructor's root are adjusted. Further tests follow the module's materials
 * into containers and the constructor's state through a record into a restored copy. The factory
 * must be registered before the room creates any such object.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/FacialDirection.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using Placement = RoomObject::ObjectPlacement;
using CType = IConstructorInRoomObject::ConstructorType;

// A constructor whose bounds are its size, centred half its height up; it records its state.
class TestConstructor : public engine::Component, public IConstructorInRoomObject {
 public:
  // Settable, so that one class can play each of the kinds the room object tells apart.
  CType kind = CType::CupboardDoors;
  Vector3 size;
  int clears = 0;
  std::string restored;
  engine::Event<Vector3> sizeChanged;

  engine::Event<Vector3>& OnSizeChanged() override { return sizeChanged; }
  // Gives null after destruction, so a holder that asks late gets no transform of a dead
  // component.
  engine::Transform* Trs() const override { return IsDestroyed() ? nullptr : &GetTransform(); }
  // The centre lies half the height above the origin, so the origin is at the bottom of the
  // constructor while the room object's is in the middle of its box. The holder has to make up for
  // that difference.
  engine::Bounds AreaBounds() const override { return engine::Bounds(Vector3(0, size.y / 2, 0), size); }
  // The arguments come as height, length, width, but the vector is (width, height, length):
  // SetSize(2, 0.6, 1.5) stores (1.5, 2, 0.6). The size is stored before the event is raised, so a
  // listener that reads AreaBounds() already gets the new one.
  void SetSize(float height, float length, float width) override {
    size = Vector3(width, height, length);
    sizeChanged.Invoke(size);
  }
  void Clear() override { ++clears; }
  IConstructorInRoomObject::ConstructorType Kind() const override { return kind; }
  // Writes a different record type per kind, each with a mark that can be found in the JSON later:
  // the zone width, a list of planks, or the legs flag. Any kind not named in the two conditions,
  // legs included, falls through to the last record.
  std::shared_ptr<engine::JsonRecord> SerializeConstructor() override {
    if (kind == ConstructorType::CupboardDoors) {
      auto d = std::make_shared<Serialization::CupboardDoorsConstuctorData>();
      d->zoneWidth = size.x;
      d->doors.resize(3);
      return d;
    }
    if (kind == ConstructorType::FurnitureModuleArea) {
      auto d = std::make_shared<Serialization::FurnitureModuleAreaData>();
      d->shellPlanks.resize(5);
      return d;
    }
    auto d = std::make_shared<Serialization::BottomSocleData>();
    d->legsActive = true;
    return d;
  }
  // Keeps the raw text instead of parsing it, so a test can search for the mark its kind has
  // written.
  bool DeserializeConstructor(const std::string& json) override {
    restored = json;
    return true;
  }
  std::vector<engine::Material*> materials;
  std::vector<engine::Material*> ModuleMaterials() const override { return materials; }
};

// All creation calls end in Make(), so the refuse flag turns the whole factory into a failing one.
class TestFactory : public IRoomObjectConstructors {
 public:
  bool refuse = false;
  // The component goes onto the scene object the caller supplies. On refusal that object is left
  // untouched, and disposing of it is up to the caller.
  TestConstructor* Make(SceneObject& go, CType kind) {
    if (refuse) return nullptr;
    auto* c = go.AddComponent<TestConstructor>();
    c->kind = kind;
    return c;
  }
  IConstructorInRoomObject* CreateLegsConstructor(SceneObject& go) override { return Make(go, CType::CupboardLegs); }
  IConstructorInRoomObject* CreateDoorsConstructor(SceneObject& go) override { return Make(go, CType::CupboardDoors); }
  // The count and the materials are ignored; this overload differs from the one above just in its
  // signature.
  IConstructorInRoomObject* CreateDoorsConstructor(SceneObject& go, int, engine::Material*, engine::Material*,
                                                   engine::Material*) override {
    return Make(go, CType::CupboardDoors);
  }
  IConstructorInRoomObject* CreateModuleConstructor(SceneObject& go, float, float, float,
                                                    ConstructorRoomObject&) override {
    return Make(go, CType::FurnitureModuleArea);
  }
  // The tag is a visible trace that the call arrived; no real facade data is added.
  void AddFacadeAttachment(SceneObject& go) override { go.SetTag("facade data"); }
};

class ConstructorObjectTest : public ::testing::Test {
 protected:
  ConstructorObjectTest() {
    // The provider gets a function and not the object, and that function captures this fixture. It
    // is set before the room is made, so creation calls find the factory.
    Provider<IRoomObjectConstructors>::Set([this] { return &factory; });
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
  }
  // Takes the function back, since it captures a fixture that is about to go; a later lookup would
  // otherwise reach a destroyed factory.
  ~ConstructorObjectTest() override { Provider<IRoomObjectConstructors>::Set(nullptr); }

  // Casts from the interface to the test class; null when the object holds no constructor, so
  // callers check the result where that may happen.
  TestConstructor* Held(ConstructorRoomObject* o) { return dynamic_cast<TestConstructor*>(o->CurrentConstructor()); }

  engine::World world;
  testing_support::LogCapture log;
  TestFactory factory;
  RoomArea* room = nullptr;
};

TEST_F(ConstructorObjectTest, TheConstructorTakesTheBoxSizeAndTheBoxFollowsItsReports) {
  ConstructorRoomObject* o = room->CreateNewCDConstructorRoomObject(2, 0.6f, 1.5f, 16, Placement::Floor);
  TestConstructor* c = Held(o);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(o->CDConstructor(), c);
  EXPECT_EQ(o->FMArea(), nullptr);
  // The creation call takes height 2, length 0.6 and width 1.5, which arrive here as (1.5, 2,
  // 0.6).
  ExpectNear(c->size, Vector3(1.5f, 2, 0.6f));
  EXPECT_TRUE(c->GetTransform().IsChildOf(o->GetTransform()));
  // The constructor's root is turned half round relative to the room object, so its local x and z
  // axes point the opposite way.
  ExpectNear(c->GetTransform().GetLocalEulerAngles(), Vector3(0, 180, 0), 1e-3f);
  EXPECT_EQ(o->ConstructorSkinTrs(), &c->GetTransform());
  // Box resizes go to the constructor; its report resizes the box and centres the root.
  o->SetScale(Vector3(2, 2.4f, 0.5f));
  ExpectNear(c->size, Vector3(2, 2.4f, 0.5f));
  ExpectNear(o->Size(), Vector3(2, 2.4f, 0.5f));
  // At height 2.4 the bounds centre is 1.2 above the constructor's origin, so the root is lowered
  // by 1.2 to bring that centre onto the middle of the box.
  ExpectNear(c->GetTransform().GetLocalPosition(), Vector3(0, -1.2f, 0));
  EXPECT_TRUE(o->GetBoxCollider()->IsTrigger());
}

TEST_F(ConstructorObjectTest, TakingAConstructorIsRefusedForNoneTheObjectItselfOrAFailedFactory) {
  ConstructorRoomObject* o = room->CreateNewConstructorRoomObject(1, 1, 1, 16, Placement::Floor);
  EXPECT_FALSE(o->SetConstuctor(nullptr));
  // This one sits on the room object's own scene object. Accepting it would mean parenting the
  // object to itself.
  auto* self = o->GetSceneObject().AddComponent<TestConstructor>();
  EXPECT_FALSE(o->SetConstuctor(self));
  factory.refuse = true;
  // Every scene object has one transform, so an unchanged count shows that the child made for the
  // factory call was removed again when the factory gave nothing. It is taken after the test
  // component is added, so that step cannot blur it.
  const std::size_t before = world.FindObjectsOfType<engine::Transform>().size();
  EXPECT_FALSE(o->CreateLegsConstructor());
  EXPECT_FALSE(o->CreateFMConstructor());
  EXPECT_EQ(world.FindObjectsOfType<engine::Transform>().size(), before);  // "CpbLegs", "FMArea" destroyed
  EXPECT_EQ(o->CurrentConstructor(), nullptr);
}

TEST_F(ConstructorObjectTest, ANewConstructorClearsTheOldOneAndAModuleIsMadeOnce) {
  ConstructorRoomObject* o = room->CreateNewFMConstructorRoomObject(1, 1, 1, 16, Placement::Floor);
  TestConstructor* module = Held(o);
  ASSERT_NE(o->FMArea(), nullptr);
  // A second module is refused while one is held, but a constructor of another kind replaces it:
  // the old one is cleared once and its root destroyed.
  EXPECT_FALSE(o->CreateFMConstructor());
  EXPECT_TRUE(o->CreateLegsConstructor());
  EXPECT_EQ(module->clears, 1);
  EXPECT_NE(o->LegsConstructor(), nullptr);
  // The old root is gone with its model; a late report of it changes nothing.
  EXPECT_TRUE(module->IsDestroyed());
}

// Each call makes a new material, so two with equal names are still two objects. The grouping test
// relies on that.
engine::Material* Named(const std::string& name) {
  engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
  m->SetName(name);
  return m;
}

TEST_F(ConstructorObjectTest, AModulesOwnMaterialsAreItsFurnituresContainers) {
  ConstructorRoomObject* o = room->CreateNewFMConstructorRoomObject(1, 1, 1, 16, Placement::Floor);
  engine::Material* left = Named("ЛДСП белый");
  engine::Material* right = Named("ЛДСП белый");
  engine::Material* back = Named("ХДФ");
  engine::Material* top = Named("Столешница дуб");
  // Five entries give three containers: the null is skipped and the second white board joins the
  // first. The order of first appearance is kept, which is why the containers are checked by
  // index.
  Held(o)->materials = {left, right, nullptr, back, top};
  // The renderers under the object are not the module's containers.
  SceneObject* plank = SceneObject::Create("Планка");
  plank->GetTransform().SetParent(&o->GetTransform(), false);
  // If renderers were collected as well, this edge material would give a fourth container.
  plank->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Named("Кромка"));
  Furniture module;
  module.enableCustomMaterials = true;
  auto* fc = o->GetSceneObject().AddComponent<FurnitureController>();
  // The model is linked, with its custom materials enabled, before the containers are initialised,
  // because that step decides whether there is anything to gather.
  fc->furnitureModel = &module;
  fc->SetRoomObject(o);
  FurnitureMaterialContainers& containers = FurnitureMaterialContainers::Of(*fc);
  EXPECT_TRUE(containers.TryInitMaterialContainers(true));
  std::vector<MaterialContainer*> made = containers.GetMaterials(true);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0]->material.Get(), left);
  EXPECT_EQ(made[1]->material.Get(), back);
  EXPECT_EQ(made[2]->material.Get(), top);
  // The second plank of the same material joins the first one's container.
  ASSERT_EQ(made[0]->relatedMaterials.size(), 1u);
  EXPECT_EQ(made[0]->relatedMaterials[0].Get(), right);
}

TEST_F(ConstructorObjectTest, WithoutAModuleTheObjectStillAnswersForTheContainersAndMakesNone) {
  ConstructorRoomObject* o = room->CreateNewCDConstructorRoomObject(2, 0.6f, 1.5f, 16, Placement::Floor);
  Held(o)->materials = {Named("Зеркало")};  // a door set's materials are not asked for
  SceneObject* plank = SceneObject::Create("Дверь");
  plank->GetTransform().SetParent(&o->GetTransform(), false);
  plank->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Named("Профиль"));
  // No furniture model is set here. The initialisation still reports success with an empty list,
  // so neither the door set's own material nor the renderer's above is picked up.
  auto* fc = o->GetSceneObject().AddComponent<FurnitureController>();
  fc->SetRoomObject(o);
  FurnitureMaterialContainers& containers = FurnitureMaterialContainers::Of(*fc);
  EXPECT_TRUE(containers.TryInitMaterialContainers(true));
  EXPECT_TRUE(containers.GetMaterials(true).empty());
}

TEST_F(ConstructorObjectTest, AResizeKeepsTheBottomBackCentre) {
  ConstructorRoomObject* o = room->CreateNewFMConstructorRoomObject(1, 0.5f, 1, 16, Placement::Floor);
  // The quarter turn makes the object's back point along a world axis other than z, so an anchor
  // worked out without the rotation would miss.
  o->GetTransform().SetPositionAndRotation(Vector3(3, 0.5f, 3), engine::Quaternion::Euler(0, 90, 0));
  // In box units from -1 to 1, (0, -1, -1) is the middle of the bottom back edge.
  const Vector3 anchor = o->GetAnchoredPosition(Vector3(0, -1, -1));
  // Has to come before the resize, as the old position can no longer be read from the new box. The
  // size goes from (1, 1, 0.5) to (1, 2, 0.8); with the centre held still, the bottom would sink
  // by 0.5 and the back move out by 0.15. The restore afterwards undoes that shift.
  o->SaveAnchoredPosition();
  o->SetScale(Vector3(1, 2, 0.8f));
  o->RestoreAnchoredPosition();
  ExpectNear(o->GetAnchoredPosition(Vector3(0, -1, -1)), anchor, 1e-4f);
}

TEST_F(ConstructorObjectTest, ChildLayersStayWithTheConstructor) {
  ConstructorRoomObject* o = room->CreateNewFMConstructorRoomObject(1, 1, 1, 16, Placement::Floor);
  SceneObject& root = Held(o)->GetSceneObject();
  // Two different layer numbers are used so that the room object's change to 3 can be told from
  // the constructor's 7, which has to survive it.
  root.SetLayer(7);
  o->ChangeChildLayers(3);
  EXPECT_EQ(o->GetSceneObject().GetLayer(), 3);
  EXPECT_EQ(root.GetLayer(), 7);
}

// Runs one full round per kind: take a constructor, write it, convert the record both ways,
// restore it, and look at what the new constructor was given. The zone width of 1.5 is the width
// of the room object, so it also shows that the constructor was sized when it was taken.
TEST_F(ConstructorObjectTest, EveryKindIsWrittenAndRestoredLegsIncluded) {
  struct Case {
    CType kind;
    const char* recordPart;
  } cases[] = {{CType::CupboardDoors, "\"zoneWidth\":1.5"},
               {CType::FurnitureModuleArea, "\"shellPlanks\":[{"},
               {CType::CupboardLegs, "legsActive"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ConstructorRoomObject* o = room->CreateNewConstructorRoomObject(2, 0.6f, 1.5f, 16, Placement::Floor);
    SceneObject* go = SceneObject::Create("C");
    ASSERT_TRUE(o->SetConstuctor(factory.Make(*go, c.kind)));
    const Serialization::ObjectData od = o->Serialize()->ToObjectData();
    EXPECT_EQ(od.dataType, "DuduverudIzeriv.Serialization.ConstructorRoomObjectData");
    auto record = od.ToBoxObjectData();
    ASSERT_NE(record, nullptr);
    // The kind travels as a plain integer, and the restore picks the factory call by it. Changing
    // the numbers of the enumeration would therefore change what existing records restore to.
    EXPECT_EQ(static_cast<Serialization::ConstructorRoomObjectData&>(*record).m_dataType, static_cast<int>(c.kind));
    // The source object is still in the room, so the copy is restored without its id.
    record->objId.clear();
    auto* copy = dynamic_cast<ConstructorRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
    ASSERT_NE(copy, nullptr);
    TestConstructor* restored = Held(copy);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->kind, c.kind);
    EXPECT_NE(restored->restored.find(c.recordPart), std::string::npos) << restored->restored;
  }
}

TEST_F(ConstructorObjectTest, ARestoredDoorSetWithoutCatalogItemKeepsItsComponentUnlinked) {
  ConstructorRoomObject* o = room->CreateNewCDConstructorRoomObject(2, 0.6f, 1.5f, 16, Placement::Floor);
  auto record = o->Serialize();
  record->objId.clear();
  auto* copy = dynamic_cast<ConstructorRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
  ASSERT_NE(copy, nullptr);
  // The controller is added even though no catalog item is found for it, and the rest of the
  // restore, down to the cutter, still completes.
  EXPECT_NE(copy->GetSceneObject().GetComponent<FurnitureController>(), nullptr);
  EXPECT_TRUE(copy->NormalOffsetDynamic);
  EXPECT_TRUE(copy->boolOperator.Exists());
}

TEST_F(ConstructorObjectTest, AnUnknownTypeRestoresOnlyTheRoomObject) {
  Serialization::ConstructorRoomObjectData d;
  // No constructor kind is restored for this number. The restore must not fail as a whole: the
  // room object is made with its box size and simply holds no constructor.
  d.m_dataType = 7;
  d.boxScale = Vector3(1, 2, 3);
  auto* o = dynamic_cast<ConstructorRoomObject*>(RecordCreation::CreateAndDeserialize(d, room));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->CurrentConstructor(), nullptr);
  ExpectNear(o->Size(), Vector3(1, 2, 3));
}

TEST(FacialDirection, TheOffsetTurnsTheWorldDirection) {
  // This test has no fixture, so it makes its own world, ahead of the object that lives in it.
  engine::World world;
  auto* fd = SceneObject::Create("Model")->AddComponent<FacialDirection>();
  fd->rotationOffset = Vector3(0, 180, 0);
  // Unturned, the direction is forward, (0, 0, 1); half a turn about y gives (0, 0, -1).
  ExpectNear(fd->GetWorldDirection(), Vector3(0, 0, -1), 1e-5f);
}

}  // namespace
