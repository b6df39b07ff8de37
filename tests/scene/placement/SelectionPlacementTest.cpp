// Objects selected together placed as one: wherever the placement puts the selection's box, and
// however the room corrects it afterwards, the members keep their places in the box.
#include <gtest/gtest.h>

#include "scene/room/SelectionComplexObject.h"
#include "tests/scene/placement/PlacementFixture.h"

namespace placement_test {
namespace {

class SelectionPlacement : public PlacementTest {
 protected:
  SelectionPlacement() {
    selection = area->CreateNewRoomObject<SelectionComplexObject>();
    selection->SetMainLayer(2);  // never in the objects' casts, as the editor's own
    left = Object({1, 1, 1}, {2, 0.5f, 5});
    right = Object({1, 1, 1}, {4, 0.5f, 5});
    selection->AttachRoomObjects({left, right});
    selection->OnChangeSelection(true);
    selection->FindClosestFloor();
  }
  // Each member stands where it stood in the box before the placement.
  void ExpectMembersInTheBox() const {
    const Vector3 box = selection->GetTransform().GetPosition();
    ExpectNear(left->GetTransform().GetPosition(), box + Vector3(-1, 0, 0));
    ExpectNear(right->GetTransform().GetPosition(), box + Vector3(1, 0, 0));
  }
  SelectionComplexObject* selection = nullptr;
  RoomObject* left = nullptr;
  RoomObject* right = nullptr;
};

TEST_F(SelectionPlacement, TheMembersFollowTheBoxAsTheRoomCorrectsItFrameAfterFrame) {
  struct Case {
    const char* name;
    Vector3 point, normal;
    bool roof;
  };
  const Case cases[] = {
      {"on the floor inside the room", {6, 0, 6}, Vector3::Up(), false},
      {"on the floor past the right wall", {13, 0, 6}, Vector3::Up(), false},
      // A pointer over a wall's top: the floor's level under the wall, the wall's normal.
      {"over the front wall's top", {5, 0.001f, -2}, Vector3(0, 0, 1), false},
      {"under the ceiling past the left wall", {-3, 3, 5}, Vector3::Down(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int frame = 0; frame < 3; ++frame) {  // a drag places it again each frame
      if (c.roof)
        selection->PlaceToRoof(c.point, c.normal);
      else
        selection->PlaceToFloor(c.point, c.normal);
      ExpectMembersInTheBox();
    }
    const Vector3 box = selection->GetTransform().GetPosition();
    EXPECT_GE(box.x, 0.0f);
    EXPECT_LE(box.x, 10.0f);
    EXPECT_GE(box.z, 0.0f);
    // The box fitted again to its members stays where the placement left it.
    selection->UpdateBounds();
    ExpectNear(selection->GetTransform().GetPosition(), box);
  }
}

}  // namespace
}  // namespace placement_test
