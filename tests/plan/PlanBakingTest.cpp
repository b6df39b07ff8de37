// The plan's selection object, a selection carried as linked-objects text, and baking the plan's
// furniture and floors into combined meshes.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/JsonError.h"
#include "engine/physics/Primitive.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "scene/box/LinkedObjects.h"
#include "scene/room/SelectionComplexObject.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::SceneObject;

class PlanBaking : public PlanFixture {
 protected:
  // Places a 0.5 m cube as a floor object on layer 16 and moves it afterwards, in its parent's
  // space. The object joins the area's saved objects, which is why the last test counts one after
  // a single call.
  RoomObject* Chair(const engine::Vector3& at) {
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    RoomObject* ro = area->CreateNewRoomObject(0.5f, 0.5f, 0.5f, model, RoomObject::ObjectPlacement::Floor, 16);
    ro->GetTransform().SetLocalPosition(at);
    return ro;
  }
  // Looks at direct children and compares whole names, so a match deeper in the tree does not
  // count.
  static bool HasChild(const SceneObject* root, const std::string& name) {
    for (std::size_t i = 0; i < root->GetTransform().GetChildCount(); ++i)
      if (root->GetTransform().GetChild(i)->GetSceneObject().GetName() == name) return true;
    return false;
  }
};

TEST_F(PlanBaking, TheSelectionObjectIsMadeOnce) {
  SelectionComplexObject* selection = area->CreateSelectionComplexObject(18);
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(area->selectionCO.Get(), selection);
  EXPECT_EQ(selection->MainLayer(), 18);
  EXPECT_FALSE(selection->GetSceneObject().ActiveSelf());
  // The placement is compared as a number, so reordering the enum's values would fail here even if
  // the code still compiled.
  EXPECT_EQ(static_cast<int>(selection->placement), 3);
  FurnitureController* fc = selection->furnitureController.Get();
  ASSERT_NE(fc, nullptr);
  ASSERT_NE(fc->GetFurniture(), nullptr);
  EXPECT_EQ(fc->GetFurniture()->name, "Группа объектов");
  EXPECT_EQ(fc->GetFurniture()->type, FurnitureType::Complex);
  EXPECT_TRUE(area->BoxObjects().empty());  // not one of the saved objects
  // A try block is used instead of EXPECT_THROW because the message text is checked too.
  // ADD_FAILURE does not end the test, so the check that the first selection object is still in
  // place runs either way.
  try {
    area->CreateSelectionComplexObject(18);
    ADD_FAILURE() << "a second selection object was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Selection Complex Object already created");
  }
  EXPECT_EQ(area->selectionCO.Get(), selection);
}

TEST_F(PlanBaking, ASelectionTravelsAsLinkedObjectsText) {
  EXPECT_EQ(area->SerializeLinkedObjectsFromSelection(), "");  // no selection object yet
  SelectionComplexObject* selection = area->CreateSelectionComplexObject(18);
  RoomObject* a = Chair({1, 0, 1});
  EXPECT_EQ(area->SerializeLinkedObjectsFromSelection(), "");  // nothing selected
  selection->AttachRoomObject(a);
  selection->AttachRoomObject(Chair({2, 0, 1}));
  const std::string json = area->SerializeLinkedObjectsFromSelection();
  ASSERT_FALSE(json.empty());
  // Counted once both chairs exist, so the later "+ 2" measures just the objects built from the
  // text.
  const std::size_t before = area->BoxObjects().size();
  const auto data = area->DeserializeLinkedObjectsFromJSON(json);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->DeserailizedObjects().size(), 2u);
  EXPECT_EQ(area->BoxObjects().size(), before + 2);
  // The text breaks off after the key. The parse error must leave the area as it was, hence the
  // second count with the same expected number.
  EXPECT_THROW(area->DeserializeLinkedObjectsFromJSON("{\"linkedObjects\":"), engine::JsonError);
  EXPECT_EQ(area->BoxObjects().size(), before + 2);
}

TEST_F(PlanBaking, WallsWithoutFurnitureBakeToWallsOnlyAndCeilingsStayOut) {
  EXPECT_EQ(area->BakeAllToMesh(), nullptr);  // an empty plan has nothing to bake
  Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3), Vector2(0, 3)});
  Step();
  SceneObject* baked = area->BakeAllToMesh();
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->GetName(), "BakedPlan");
  // One child means the walls alone: with no furniture there is no empty "BakedObjects" beside
  // them, which matches the null that BakeObjectsToMesh returns below.
  EXPECT_EQ(baked->GetTransform().GetChildCount(), 1u);
  EXPECT_TRUE(HasChild(baked, "BakedWalls"));
  EXPECT_EQ(area->BakeObjectsToMesh(), nullptr);

  // A ceiling that loses its tag is baked with the walls: so the tagged one was left out.
  SceneObject* walls = area->BakeWallsToMesh();
  // Vertex totals are compared because the baked result carries no mark of which surfaces went
  // into it. The sum runs over the mesh filters found under the baked root.
  std::size_t vertices = 0;
  for (const auto* mf : walls->GetComponentsInChildren<engine::MeshFilter>(true)) vertices += mf->GetSharedMesh()->GetVertexCount();
  PlanRoomMono* mono = floor->Rooms()[0]->RoomMono();
  // The tag is the one thing changed between the two bakes, so a larger second total can come only
  // from the ceiling.
  mono->Ceil().GO()->SetTag("Untagged");  // now it counts as a wall surface
  SceneObject* withCeiling = area->BakeWallsToMesh();
  std::size_t more = 0;
  for (const auto* mf : withCeiling->GetComponentsInChildren<engine::MeshFilter>(true)) more += mf->GetSharedMesh()->GetVertexCount();
  EXPECT_GT(more, vertices);
}

TEST_F(PlanBaking, FurnitureAndWallsBakeSideBySideAndThePlanStays) {
  Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  Chair({1, 0, 1});
  Step();
  SceneObject* baked = area->BakeAllToMesh();
  ASSERT_NE(baked, nullptr);
  EXPECT_TRUE(HasChild(baked, "BakedObjects"));
  EXPECT_TRUE(HasChild(baked, "BakedWalls"));
  // Baking builds new objects beside the plan: the three walls of the triangle and the one chair
  // are still registered afterwards.
  EXPECT_EQ(floor->WallsCount(), 3);
  EXPECT_EQ(area->BoxObjects().size(), 1u);
}

}  // namespace
}  // namespace plan_testing
