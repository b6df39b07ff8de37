// The facade layout: a row or a column of facade places from the layout's origin, each back face
// on the layout's plane, children without a layout element left alone, and the group anchored
// in front of its room object.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "constructors/facades/FacadeAttacmentData.h"
#include "constructors/facades/FacadeLayout.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"

// This file's own names, apart from the other files compiled in its unit.
namespace constructors_facade_layout_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Facade::FacadeAttacmentData;
using Facade::FacadeLayout;
using Facade::FacadeLayoutAnchor;
using Facade::FacadeLayoutDirection;

constexpr float kEps = 1e-4f;

void Near(const Vector3& a, const Vector3& b, const std::string& what = {}) {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// The tests hang places of known size under one layout, let UpdateFacadePositions() line them up
// and check the local positions. SetPositionByAnchor() is a separate second step that moves the
// whole group and measures the children where they stand, so it has to come after the first.
class FacadeLayoutTest : public ::testing::Test {
 protected:
  FacadeLayoutTest() { layout = SceneObject::Create("Layout")->AddComponent<FacadeLayout>(); }

  // The scale is the size of the child. The 20-degree turn is there so that a layout which failed
  // to straighten its children would be noticed.
  FacadeAttacmentData* Child(const std::string& name, const Vector3& scale) {
    SceneObject* go = SceneObject::Create(name);
    go->GetTransform().SetParent(&layout->GetTransform(), false);
    go->GetTransform().SetLocalScale(scale);
    go->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 20, 0));
    return go->AddComponent<FacadeAttacmentData>();
  }

  engine::World world;
  FacadeLayout* layout = nullptr;
};

TEST_F(FacadeLayoutTest, WithoutElementsTheBoundsAreZeroAndNothingMoves) {
  // A child without a layout element: it neither counts in the bounds nor gets moved, even when it
  // is the only one.
  SceneObject* plain = SceneObject::Create("Plain");
  plain->GetTransform().SetParent(&layout->GetTransform(), false);
  plain->GetTransform().SetLocalPosition({1, 2, 3});
  const engine::Bounds b = layout->GetChildsBounds();
  Near(b.center, Vector3::Zero());
  Near(b.size(), Vector3::Zero());
  layout->UpdateFacadePositions();
  Near(plain->GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
}

TEST_F(FacadeLayoutTest, ARowStartsAtTheOriginWithItsBackFacesOnTheLayoutsPlane) {
  layout->m_fSpacing = 0.01f;
  FacadeAttacmentData* a = Child("A", {0.4f, 0.7f, 0.02f});
  // Stands between A and B in the child order, so B would land too far along if it took up space
  // or an extra spacing.
  SceneObject* plain = SceneObject::Create("Plain");
  plain->GetTransform().SetParent(&layout->GetTransform(), false);
  plain->GetTransform().SetLocalPosition({5, 5, 5});
  FacadeAttacmentData* b = Child("B", {0.6f, 0.7f, 0.02f});
  EXPECT_EQ(layout->GetChildElements().size(), 2u);
  layout->UpdateFacadePositions();
  // Half the width (0.2) puts the left edge of the row at the origin, and half the thickness
  // (0.01) puts the back face at z = 0.
  Near(a->GetTransform().GetLocalPosition(), Vector3(0.2f, 0, 0.01f), "first");
  // The width of A, one spacing and half the width of B: 0.4 + 0.01 + 0.3 = 0.71.
  Near(b->GetTransform().GetLocalPosition(), Vector3(0.4f + 0.01f + 0.3f, 0, 0.01f), "second");
  Near(plain->GetTransform().GetLocalPosition(), Vector3(5, 5, 5), "no element");
  // The turn given in Child() must be gone; the absolute value accepts either sign of the
  // quaternion.
  EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(a->GetTransform().GetLocalRotation(), engine::Quaternion::Identity())),
              1.0f, kEps);
  const engine::Bounds all = layout->GetChildsBounds();
  EXPECT_NEAR(all.min().z, 0.0f, kEps);
  // Spacing counts only between children: 0.4 + 0.01 + 0.6 = 1.01.
  EXPECT_NEAR(all.size().x, 1.01f, kEps);
}

TEST_F(FacadeLayoutTest, AColumnRunsDownwardsFromTheOrigin) {
  layout->m_direction = FacadeLayoutDirection::Vertical;
  FacadeAttacmentData* a = Child("A", {0.4f, 0.7f, 0.02f});
  FacadeAttacmentData* b = Child("B", {0.4f, 0.3f, 0.02f});
  layout->UpdateFacadePositions();
  // Each child hangs from the end of the one before: A is centred at -0.7 / 2, B at -0.7 - 0.3 / 2
  // = -0.85. The spacing is left at its default, which adds nothing. Across the column the
  // children stay centred on x = 0.
  Near(a->GetTransform().GetLocalPosition(), Vector3(0, -0.35f, 0.01f));
  Near(b->GetTransform().GetLocalPosition(), Vector3(0, -0.7f - 0.15f, 0.01f));
}

TEST_F(FacadeLayoutTest, AGroupOutsideAnyRoomObjectStaysWhereItIs) {
  Child("A", {0.4f, 0.7f, 0.02f});
  layout->GetTransform().SetPosition({1, 1, 1});
  EXPECT_EQ(layout->GetParentRoomObject(), nullptr);
  // With no room object to anchor to, the call returns without moving the group.
  layout->SetPositionByAnchor();
  Near(layout->GetTransform().GetPosition(), Vector3(1, 1, 1));
}

TEST_F(FacadeLayoutTest, AnchoredGroupsTouchTheFrontOfTheirRoomObject) {
  auto* room = SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 10, 10, nullptr, false, 0.1f);
  RoomObject* ro = room->CreateNewRoomObject(0.8f, 0.5f, 1.0f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
  layout->GetTransform().SetParent(&ro->GetTransform(), false);
  Child("A", {0.4f, 0.7f, 0.02f});
  Child("B", {0.6f, 0.7f, 0.02f});
  // Lines the children up first, since anchoring depends on the bounds of the whole group.
  layout->UpdateFacadePositions();
  ASSERT_EQ(layout->GetParentRoomObject(), ro);
  layout->SetPositionByAnchor();
  // The children's upper centre on their back face lands on the object's upper centre in front.
  const engine::Bounds c = layout->GetChildsBounds();
  // Both points are brought to world space before comparing, because the two bounds are local to
  // different transforms. The smallest z is the group's back, the largest z the object's front.
  const Vector3 back = layout->GetTransform().TransformPoint(Vector3(c.center.x, c.max().y, c.min().z));
  const engine::Bounds r = ro->LocalBounds();
  Near(back, ro->GetTransform().TransformPoint(Vector3(r.center.x, r.max().y, r.max().z)));
  // A layout nested in another is not anchored to the furniture.
  auto* inner = SceneObject::Create("Inner")->AddComponent<FacadeLayout>();
  inner->GetTransform().SetParent(&layout->GetTransform(), false);
  // The room object is still further up the tree, but the enclosing layout comes first, so only
  // the outer group is moved by the anchor.
  EXPECT_EQ(inner->GetParentRoomObject(), nullptr);
}

TEST(FacadeLayoutAnchors, EveryAnchorLiesOnTheFrontFaceWithTheLeftOnPlusX) {
  // Centre and size are chosen so that the box runs from (0, 0, 0) to (2, 4, 6). Low, middle and
  // high are then 0, 1, 2 in x and 0, 2, 4 in y, and a mixed-up axis shows at once.
  const engine::Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  struct Row {
    FacadeLayoutAnchor anchor;
    Vector3 point;
  };
  // The last row casts a number that is no anchor; the result is then the zero vector and not a
  // point on the front face.
  for (const Row& r :
       {Row{FacadeLayoutAnchor::UpperLeft, {2, 4, 6}}, Row{FacadeLayoutAnchor::UpperCenter, {1, 4, 6}},
        Row{FacadeLayoutAnchor::UpperRight, {0, 4, 6}}, Row{FacadeLayoutAnchor::MiddleLeft, {2, 2, 6}},
        Row{FacadeLayoutAnchor::MiddleCenter, {1, 2, 6}}, Row{FacadeLayoutAnchor::MiddleRight, {0, 2, 6}},
        Row{FacadeLayoutAnchor::LowerLeft, {2, 0, 6}}, Row{FacadeLayoutAnchor::LowerCenter, {1, 0, 6}},
        Row{FacadeLayoutAnchor::LowerRight, {0, 0, 6}}, Row{static_cast<FacadeLayoutAnchor>(42), {0, 0, 0}}})
    Near(FacadeLayout::GetAnchorLocalPosition(b, r.anchor), r.point, std::to_string(static_cast<int>(r.anchor)));
}

}  // namespace

}  // namespace constructors_facade_layout_test_file
