// The editor makes the own room objects of part models in the room of its plan manager.

#include <algorithm>

#include "furniture/parts/IPartModelServices.h"
#include "plan/PlanArea.h"
#include "scene/objects/AttachedRoomObject.h"
#include "tests/editor/EditorFixture.h"

namespace editor_test {
namespace {

constexpr int kFloorWallOtherObjects = 1 | 2 | 4;

class AttachedPartRoomObjectTest : public EditorTest {};

TEST_F(AttachedPartRoomObjectTest, APartModelGetsItsRoomObjectInThePlansRoomAroundTheModel) {
  auto* area = plan->GetSceneObject().AddComponent<PlanArea>();
  plan->planArea = area;
  IAttachedRoomObjectFactory* factory = Provider<IAttachedRoomObjectFactory>::Get();
  ASSERT_NE(factory, nullptr);

  SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
  model->GetTransform().SetPosition({4, 5, 6});
  IFurnitureRoomObject* made = factory->CreateNewAttachedRoomObject(model, kFloorWallOtherObjects);
  auto* aro = dynamic_cast<AttachedRoomObject*>(made);
  ASSERT_NE(aro, nullptr);
  EXPECT_TRUE(model->GetTransform().IsChildOf(aro->GetTransform()));
  const std::vector<RoomObject*> listed = area->RoomObjects();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), aro), 0);  // a part's room object is not a listed piece
}

TEST_F(AttachedPartRoomObjectTest, WithoutAPlanRoomNothingIsMade) {
  IAttachedRoomObjectFactory* factory = Provider<IAttachedRoomObjectFactory>::Get();
  ASSERT_NE(factory, nullptr);
  SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
  EXPECT_EQ(factory->CreateNewAttachedRoomObject(model, kFloorWallOtherObjects), nullptr);
  EXPECT_EQ(model->GetTransform().GetParent(), nullptr);  // the model is left as it was
}

}  // namespace
}  // namespace editor_test
