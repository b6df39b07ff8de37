// Tests of handles fitted to facades: handle slots shortening the facades around a handle,
// overhang handles on the top edge of every facade that follow rebuilt facade objects, and the
// facade nearest to a handle.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "furniture/parts/Handles.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using testing::FacadePoint;
using testing_support::ExpectNear;

// Checks how handles and facades change each other: a slot or an overhang handle writes a negative
// top or bottom offset into a facade point, and undoing the handle has to give that offset back.
// Each test opens its own World before making objects and builds facades with Point, which pairs a
// point 0.4 wide and 0.3 high with a separate, unparented facade object at the same world
// position. Handles are expected under that second object, and the point's onUpdate event tells
// them when another object replaces it.
FacadePoint* Point(const char* name, const engine::Vector3& position, engine::Transform* parent = nullptr) {
  engine::SceneObject* go = engine::SceneObject::Create(name);
  if (parent) go->GetTransform().SetParent(parent, false);
  go->GetTransform().SetLocalPosition(position);
  go->GetTransform().SetLocalScale({0.4f, 0.3f, 0.02f});
  auto* point = go->AddComponent<FacadePoint>();
  engine::SceneObject* facadeObject = engine::SceneObject::Create(std::string(name) + " object");
  facadeObject->GetTransform().SetPosition(go->GetTransform().GetPosition());
  point->facadeObject = &facadeObject->GetTransform();
  return point;
}

TEST(HandlesTest, AHandleSlotShortensTheFacadesAroundItAndGivesBackOnlyItsOwnOffsets) {
  engine::World world;
  FacadePoint* above = Point("Верхний", {0, 0.4f, 0});
  FacadePoint* below = Point("Нижний", {0, 0, 0});
  HandleSlot slot;
  slot.topFacade = above;
  slot.bottomFacade = below;
  slot.ApplyOffset();
  EXPECT_FLOAT_EQ(above->bottom, -0.025f);
  EXPECT_FLOAT_EQ(below->top, -0.025f);
  EXPECT_TRUE(above->enableOffset);
  EXPECT_TRUE(below->enableOffset);
  slot.ResetOffset();
  EXPECT_FLOAT_EQ(above->bottom, 0);
  EXPECT_FLOAT_EQ(below->top, 0);
  EXPECT_FALSE(above->enableOffset);

  // Applied again so that both facades hold -0.025 before one is altered. The reset is judged per
  // facade: below now holds -0.04 and keeps it with its offset switched on, while above still
  // holds the slot's value and returns to 0.
  slot.ApplyOffset();
  below->top = -0.04f;  // changed by something else
  slot.ResetOffset();
  EXPECT_FLOAT_EQ(below->top, -0.04f);
  EXPECT_TRUE(below->enableOffset);
  EXPECT_FLOAT_EQ(above->bottom, 0);

  HandleSlot zero;
  zero.topFacade = above;
  // No bottom facade is set, so the slot has to cope with having only one. The top facade's bottom
  // equals the slot's own offset of 0, so a reset that went by equality alone would switch
  // enableOffset off.
  zero.SetBottomAndTopOffset(0, 0);
  above->bottom = 0;
  zero.ResetOffset();
  EXPECT_TRUE(above->enableOffset);  // a zero offset never resets anything
}

TEST(HandlesTest, OverhangHandlesSitOnTheTopEdgeOfEveryFacadeAndFollowItsFacadeObject) {
  engine::World world;
  engine::SceneObject* cabinet = engine::SceneObject::Create("Шкаф");
  std::vector<IFacadeAttachment*> facades;
  std::vector<FacadePoint*> points;
  for (int i = 0; i < 3; ++i) {
    points.push_back(Point("Фасад", {0, 0.4f * i, 0}, &cabinet->GetTransform()));
    facades.push_back(points.back());
  }
  FurnitureChangeblePart* group = FurnitureChangeblePart::CreateOverhangHandles(&cabinet->GetTransform(), &facades);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetSceneObject().GetName(), "OverhangHandles");
  EXPECT_EQ(group->GetModelGroupName(), "Накладные ручки");
  EXPECT_EQ(group->partsForHideOnRelay, (std::vector<std::string>{"Ручки для ящиков", "Ручки для дверок", "Врезные ручки"}));
  ASSERT_EQ(group->multipleParts.size(), 3u);
  ASSERT_TRUE(group->overhangHandles);
  ASSERT_EQ(group->overhangHandles->handles.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(points[i]->top, -0.01f);
    EXPECT_TRUE(points[i]->enableOffset);
    // Read in world space, since the handle hangs under the facade object and not under the
    // cabinet. For i = 1 the facade's centre is at 0.4, its full top edge at 0.55 and the handle
    // at 0.54.
    engine::Transform* handle = group->multipleParts[i].root.Get();
    // The top edge of a facade 0.3 high made 1 cm shorter at its top.
    ExpectNear(handle->GetPosition(), {0, 0.4f * i + 0.15f - 0.01f, 0});
    EXPECT_EQ(handle->GetParent(), points[i]->facadeObject.Get());
  }

  // A rebuilt facade object takes the handle along; destroying it sends the handle back.
  HandleObject* first = group->overhangHandles->handles[0].Get();
  engine::SceneObject* rebuilt = engine::SceneObject::Create("Новый фасад");
  // Only the event is raised here: the point's facadeObject field still names the old object, so
  // the handle has to take its new parent from the event's argument.
  points[0]->onUpdate.Invoke(&rebuilt->GetTransform());
  EXPECT_EQ(first->GetTransform().GetParent(), &rebuilt->GetTransform());
  first->DetachFromCurrentFacade(&rebuilt->GetTransform());
  EXPECT_EQ(first->GetTransform().GetParent(), &group->GetTransform());

  // Emptying gives the facades their tops back; a destroyed handle resets its facade too.
  group->SetEmptyModel();
  EXPECT_FLOAT_EQ(points[0]->top, 0);
  // Puts the offsets back after the emptying, so that the 0 expected further down can only come
  // from destroying the handle.
  group->overhangHandles->UpdateHandles();
  EXPECT_FLOAT_EQ(points[1]->top, -0.01f);
  engine::Object::DestroyImmediate(group->overhangHandles->handles[1].Get());
  EXPECT_FLOAT_EQ(points[1]->top, 0);
  // Nothing is asserted after this call. It passes by not failing, as a handler left on the event
  // would run for a destroyed handle.
  points[1]->onUpdate.Invoke(&rebuilt->GetTransform());  // no longer subscribed
}

TEST(HandlesTest, WithoutFacadesNoOverhangHandlesAreMade) {
  engine::World world;
  engine::SceneObject* cabinet = engine::SceneObject::Create("Шкаф");
  testing_support::LogCapture log;
  EXPECT_EQ(FurnitureChangeblePart::CreateOverhangHandles(&cabinet->GetTransform(), nullptr), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No facades Шкаф"));
}

TEST(HandlesTest, TheNearestFacadeToAHandleAndTheFirstOnATie) {
  engine::World world;
  Furniture item;
  testing::Placed p = testing::Place(item);
  Point("Левый", {-0.5f, 0, 0}, &p.object->GetTransform());
  FacadePoint* right = Point("Правый", {0.5f, 0, 0}, &p.object->GetTransform());
  FurnitureChangeblePart* part = testing::AddChangeable(*p.object, "Ручки");
  part->rootFurnitureController = p.fc;
  engine::SceneObject* handle = engine::SceneObject::Create("Ручка");
  // About 0.12 from the right facade and 0.96 from the left one.
  handle->GetTransform().SetPosition({0.45f, 0.1f, 0.05f});
  EXPECT_EQ(part->FindFacadeForHandle(handle->GetTransform()), right);
  // Now both facades are 0.5 away, and the left one, made first, has to win. Reading its side also
  // shows that a tie still yields a facade and not null.
  handle->GetTransform().SetPosition({0, 0, 0});
  EXPECT_EQ(part->FindFacadeForHandle(handle->GetTransform())->GetSide(), IFacadeAttachment::Side::Unknown);
  EXPECT_NE(part->FindFacadeForHandle(handle->GetTransform()), right);
}

}  // namespace
}  // namespace DuduverudIzeriv
