/*
 * Puts one room object through its placement switches, flips, floor changes and the adoption of a
 * furniture component. The fixture builds a world with a BoxArea and a single object in it, and
 * the tests set that object's fields directly before asking its methods for an answer. FakeFloor
 * plays the floor whose add can be refused or made to throw, so the tests can see which floor the
 * object is left in.
 */
#include <memory>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/box/BoxArea.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;
using testing_support::ExpectNear;
using testing_support::LogCapture;

// A floor that may refuse new objects or throw.
class FakeFloor : public IRoomObjectsFloor {
 public:
  bool refuse = false;
  bool throwOnAdd = false;
  std::set<const RoomObject*> objects;

  // The throw is tried before the refusal. A second add of the same object answers false, exactly
  // like a refusal, because insert reports whether the set grew.
  bool AddRoomObject(RoomObject* ro) override {
    if (throwOnAdd) throw std::runtime_error("floor broken");
    if (refuse) return false;
    return objects.insert(ro).second;
  }
  bool RemoveRoomObject(RoomObject* ro) override { return objects.erase(ro) > 0; }
  bool ContainsRoomObject(const RoomObject* ro) const override { return objects.count(ro) > 0; }
};

class RoomObjectModel : public ::testing::Test {
 protected:
  void SetUp() override {
    area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    area->Init(3, 6, 4, nullptr, false, false);
    ro = area->CreateNewRoomObject();
  }
  // The switch is static and would otherwise stay on for later tests if an assertion or exception
  // cut this one short.
  void TearDown() override { RoomObject::s_disableCollisions = false; }

  engine::World world;
  LogCapture log;
  BoxArea* area = nullptr;
  RoomObject* ro = nullptr;
};

// Three separate switches make Placement() answer Floor although the placement field was set to 5:
// the static one, the furniture model's and the object's own. The previous switch is turned off
// before the next is tried, so that one switch alone must account for the answer.
TEST_F(RoomObjectModel, CollisionSwitchesTakeOtherObjectsOutOfThePlacement) {
  ro->placement = static_cast<Placement>(5);
  EXPECT_EQ(ro->Placement(), static_cast<Placement>(5));
  RoomObject::s_disableCollisions = true;
  EXPECT_EQ(ro->Placement(), Placement::Floor);
  RoomObject::s_disableCollisions = false;

  Furniture item;
  item.disableCollision = true;
  ro->furnitureController->furnitureModel = &item;
  EXPECT_TRUE(ro->DisableObjsCollisions());
  EXPECT_EQ(ro->Placement(), Placement::Floor);
  item.disableCollision = false;
  ro->SetEnableObjectsCollisions(false);
  EXPECT_EQ(ro->Placement(), Placement::Floor);
  EXPECT_TRUE(ro->HasFloorPlacement());
  EXPECT_FALSE(ro->HasWallPlacement());
}

// Either condition is enough: row one has Roof as its placement and was last on the floor, row
// three was last on the roof and has Floor as its placement. The value 9 differs from plain Roof,
// so with Floor as the last placement it does not count.
TEST_F(RoomObjectModel, OnRoofWhenLastPutThereOrOnlyAllowedThere) {
  struct Case {
    Placement placement, last;
    bool onRoof;
  } cases[] = {
      {Placement::Roof, Placement::Floor, true},
      {static_cast<Placement>(9), Placement::Floor, false},
      {Placement::Floor, Placement::Roof, true},
      {Placement::Wall, Placement::Wall, false},
  };
  for (const Case& c : cases) {
    ro->placement = c.placement;
    ro->lastPlacement = c.last;
    EXPECT_EQ(ro->IsObjectOnRoof(), c.onRoof) << static_cast<int>(c.placement) << "/" << static_cast<int>(c.last);
  }
}

// A zero component means no flip and gives scale 1, so (-1, 0, 1) becomes (-1, 1, 1). Flipping x
// back restores the scale of the start, but the orientation is then Right and not None, so it
// cannot be worked out from the scale alone.
TEST_F(RoomObjectModel, FlipScaleSetsSignsAndOrientation) {
  ro->ApplyFlipScale(Vector3(0, 0, 0));
  ExpectNear(ro->GetTransform().GetLocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(ro->orientation, RoomObject::ModuleOrientaion::None);
  ro->ApplyFlipScale(Vector3(-1, 0, 1));
  ExpectNear(ro->GetTransform().GetLocalScale(), Vector3(-1, 1, 1));
  EXPECT_EQ(ro->orientation, RoomObject::ModuleOrientaion::Left);
  ro->FlipX();
  ExpectNear(ro->GetTransform().GetLocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(ro->orientation, RoomObject::ModuleOrientaion::Right);
  ro->FlipZ();
  ExpectNear(ro->ScaleSigns(), Vector3(1, 1, -1));
}

TEST_F(RoomObjectModel, UniqueNameIsTheHyphenatedId) {
  EXPECT_EQ(ro->UniqueName(), ro->ObjectID().ToStringD());
  // 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(ro->UniqueName().size(), 36u);
}

TEST_F(RoomObjectModel, ReplacingTheFloorAddsBeforeItRemoves) {
  auto first = std::make_shared<FakeFloor>();
  auto second = std::make_shared<FakeFloor>();
  EXPECT_TRUE(ro->ReplaceParentFloor(first));
  EXPECT_TRUE(first->ContainsRoomObject(ro));

  // Already in the target floor: success, nothing logged.
  second->objects.insert(ro);
  // AddRoomObject would answer false here, since the set already holds the object, so this success
  // cannot rest on that answer alone.
  EXPECT_TRUE(ro->ReplaceParentFloor(second));
  EXPECT_FALSE(first->ContainsRoomObject(ro));
  EXPECT_EQ(ro->ParentFloor(), second);
  EXPECT_FALSE(log.Has(LogType::Error));

  // A refused add leaves the object where it was.
  first->refuse = true;
  EXPECT_FALSE(ro->ReplaceParentFloor(first));
  EXPECT_TRUE(log.Has(LogType::Error, "Fail to add room object to floor, already added"));
  EXPECT_TRUE(second->ContainsRoomObject(ro));
  EXPECT_EQ(ro->ParentFloor(), second);

  // A floor that throws does not throw out of the placement.
  first->refuse = false;
  first->throwOnAdd = true;
  // The inner check wants a false result, the outer one that the runtime_error does not escape.
  EXPECT_NO_THROW(EXPECT_FALSE(ro->ReplaceParentFloor(first)));
  EXPECT_EQ(ro->ParentFloor(), second);

  // Destroying the object takes it out of its floor.
  engine::Object::DestroyImmediate(&ro->GetSceneObject());
  EXPECT_TRUE(second->objects.empty());
}

// The test drops its own shared pointer, and the null answer shows that the object does not keep
// its floor alive. Destroying the object afterwards must cope with having no floor to leave.
TEST_F(RoomObjectModel, AGoneFloorIsForgotten) {
  auto floor = std::make_shared<FakeFloor>();
  ro->ReplaceParentFloor(floor);
  floor.reset();
  EXPECT_EQ(ro->ParentFloor(), nullptr);
  EXPECT_NO_THROW(engine::Object::DestroyImmediate(&ro->GetSceneObject()));
}

}  // namespace

// A new piece is selected before its model arrives; the furniture component adopted then (a
// model's own or the object's) hears that it is selected, and follows later changes once.
TEST_F(RoomObjectModel, AComponentAdoptedWhileSelectedIsToldItIsSelected) {
  for (const bool modelsOwn : {false, true}) {
    SCOPED_TRACE(modelsOwn ? "the model's own component" : "the object's own component");
    RoomObject* piece = area->CreateNewRoomObject();
    piece->OnChangeSelection(true);
    FurnitureController* fc = modelsOwn ? SceneObject::Create("Model")->AddComponent<FurnitureController>()
                                        : piece->furnitureController.Get();
    ASSERT_NE(fc, nullptr);
    int selects = 0, deselects = 0;
    // The counters are attached after the piece was selected and before the adoption, so the
    // single select they count is the one the adoption raises.
    fc->OnSelect.Add([&selects] { ++selects; });
    fc->OnDeselect.Add([&deselects] { ++deselects; });
    piece->AdoptFurnitureController(fc);
    EXPECT_TRUE(fc->IsSelected());
    EXPECT_EQ(selects, 1);
    piece->AdoptFurnitureController(fc);  // adopted again: nothing new
    EXPECT_EQ(selects, 1);
    piece->OnChangeSelection(false);
    EXPECT_FALSE(fc->IsSelected());
    // Had the second adoption subscribed the component again, the deselection could arrive here
    // twice.
    EXPECT_EQ(deselects, 1);
  }
  // Adopted while not selected: nothing is said.
  FurnitureController* fc = ro->furnitureController.Get();
  ASSERT_NE(fc, nullptr);
  int selects = 0;
  fc->OnSelect.Add([&selects] { ++selects; });
  ro->AdoptFurnitureController(fc);
  EXPECT_FALSE(fc->IsSelected());
  EXPECT_EQ(selects, 0);
}
