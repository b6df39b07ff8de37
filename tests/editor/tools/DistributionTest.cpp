// The distribution group: the row's steps, the clones made through the first object's record,
// and lists that hold destroyed entries.
#include "editor/tools/RODistributionGroup.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/VectorExpect.h"

namespace editor_test {
namespace {

using Objects = RODistributionGroup::Objects;

class DistributionTest : public EditorTest {
 protected:
  DistributionTest() {
    group = SceneObject::Create("Row")->AddComponent<RODistributionGroup>();
    // The position is off the origin on both floor axes, so a row that starts at the group can be
    // told from one that starts at the origin.
    group->GetTransform().SetPosition({2, 0, 1});
  }
  RODistributionGroup* group = nullptr;
};

TEST_F(DistributionTest, AnEmptyListStaysEmpty) {
  group->UpdateAligment();
  EXPECT_TRUE(group->m_objects.empty());
  // A count of 3 adds nothing to an empty list, since there is no first object to clone.
  EXPECT_TRUE(RODistributionGroup::UpdateAligment({}, {1, 0, 0}, 0.1f, 3, {}).empty());
}

TEST_F(DistributionTest, OneObjectIsClonedThroughItsRecordUpToTheCountInItsRoom) {
  RoomObject* first = Box("chair", {0, 0, 0}, 0.5f);
  group->m_objects = {first};
  group->UpdateAligment();
  // The group's count is left at its default, which gives three: the first object and two clones.
  ASSERT_EQ(group->m_objects.size(), 3u);
  EXPECT_EQ(group->m_objects[0].Get(), first);
  for (const auto& o : group->m_objects) {
    ASSERT_TRUE(o.Exists());
    EXPECT_EQ(o->ParentArea(), room);
    EXPECT_NEAR(o->WidthFD(), 0.5f, 1e-4f);
  }
  // A clone takes over the size and the room of the first object but not its unique name.
  EXPECT_NE(group->m_objects[1]->UniqueName(), first->UniqueName());
}

TEST_F(DistributionTest, EachStepIsTheWidthOfTheObjectJustPlacedPlusTheSpacing) {
  // Outside any room area the objects are moved by their world position only.
  struct Case {
    std::vector<float> widths;
    float spacing;
  };
  for (const Case& c : {Case{{1, 1, 1}, 0.1f}, Case{{0.5f, 2, 1}, 0.25f}, Case{{1.5f}, 0}}) {
    Objects objects;
    for (float w : c.widths) {
      RoomObject* ro = SceneObject::Create("free")->AddComponent<RoomObject>();
      ro->SetScale(1, 1, w);
      objects.emplace_back(ro);
    }
    // The direction has length 2, yet the steps are not doubled: only its heading counts. For
    // widths 0.5, 2, 1 and spacing 0.25 the objects stand at x = 0, -0.75 and -3. The count of 0
    // neither adds clones nor drops objects.
    const Objects row = RODistributionGroup::UpdateAligment({0, 1, 0}, {-2, 0, 0}, c.spacing, 0, objects);
    ASSERT_EQ(row.size(), c.widths.size());
    float x = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      testing_support::ExpectNear(row[i]->WPos(), {x, 1, 0}, 1e-4f);
      x -= row[i]->WidthFD() + c.spacing;
    }
  }
}

TEST_F(DistributionTest, MoreObjectsThanTheCountAreAllPlaced) {
  Objects objects;
  for (int i = 0; i < 4; ++i) objects.emplace_back(Box("b" + std::to_string(i), {0, 0, 0}, 0.5f));
  // The count is a lower bound to fill up to, not a limit: four objects with a count of 3 all stay
  // in the row.
  const Objects row = RODistributionGroup::UpdateAligment({0, 0, 0}, {1, 0, 0}, 0.1f, 3, objects);
  EXPECT_EQ(row.size(), 4u);
}

TEST_F(DistributionTest, DestroyedEntriesAreDroppedFromTheGroupsList) {
  RoomObject* a = Box("a", {0, 0, 0}, 0.5f);
  RoomObject* gone = Box("gone", {0, 0, 0}, 0.5f);
  RoomObject* b = Box("b", {0, 0, 0}, 0.5f);
  group->m_objects = {a, gone, b};
  // Two matches the number of objects still alive, so no clone is made to fill the destroyed one's
  // place and the list has to shrink from three to two.
  group->count = 2;
  engine::Object::DestroyImmediate(&gone->GetSceneObject());
  group->UpdateAligment();
  ASSERT_EQ(group->m_objects.size(), 2u);
  EXPECT_EQ(group->m_objects[0].Get(), a);
  EXPECT_EQ(group->m_objects[1].Get(), b);
}

TEST_F(DistributionTest, AHorizontalRowInARoomGoesToTheGroupsLeftOnTheFloor) {
  RoomObject* a = Box("a", {0, 1, 0}, 0.5f);
  RoomObject* b = Box("b", {0, 1, 0}, 0.5f);
  group->m_objects = {a, b};
  group->count = 2;
  group->UpdateAligment();
  const Vector3 pa = a->GetTransform().GetPosition(), pb = b->GetTransform().GetPosition();
  // The row starts at the group's own x = 2 and z = 1, whatever the objects' earlier positions
  // were.
  EXPECT_NEAR(pa.x, 2, 1e-3f);
  // The step is the width of 0.5 plus the group's default spacing of 0.1, taken towards negative
  // x, so the second object stands at 1.4.
  EXPECT_NEAR(pb.x - pa.x, -0.6f, 1e-3f);
  EXPECT_NEAR(pa.z, 1, 1e-3f);
}

}  // namespace
}  // namespace editor_test
