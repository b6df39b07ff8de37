// Tests of toggling related targets and groups, carried objects, lifting of rotating targets,
// the click targets and copies of an authored tween system.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/animation/AnimationTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::AnimationFixture;
using TargetPtr = std::shared_ptr<AnimationTarget>;

// A toggle is followed here from the clicked object to the parts that move. SetTarget names the
// clicked object, and the next Toggle moves the matching target together with those tied to it by
// group or hierarchy; without a named object every target flips. Carried objects and rotating
// targets change their parent during a motion, so parents are checked both right after the call
// and again after Frames. The last tests cover the lookups and a copied model, whose parts must
// move apart from the original's.
class TweenToggleTest : public AnimationFixture {};

TEST_F(TweenToggleTest, ClickingADoorOfAGroupMovesTheGroupAndItsHierarchyNeighbours) {
  TargetPtr a1 = Door(model, "A1", 0), a2 = Door(model, "A2", 1), b1 = Door(model, "B1", 2), free = Door(model, "free", 3);
  a1->animationGroup = a2->animationGroup = "A";
  b1->animationGroup = "B";
  // A flap hanging on door A1: its child, not in a group.
  engine::SceneObject* flapHinge = Child(&a1->target->GetSceneObject(), "flap", {0, 0.5f, 0});
  auto flap = std::make_shared<AnimationTarget>(&flapHinge->GetTransform(), AnimationType::Rotate);
  flap->changeValue = {90, 0, 0};
  // Without this flag a rotating target is moved out of its parent for the length of its motion,
  // and the flap would no longer follow door A1.
  flap->notChangeRootWhileAnimation = true;  // it turns with its door
  TweenAnimation* tween = Authored(Child(model, "holder"), {a1, a2, b1, free, flap}, false);
  tween->SetTarget(&a2->target->GetSceneObject());
  tween->Toggle();
  Frames();
  EXPECT_TRUE(a1->IsOpened());
  EXPECT_TRUE(a2->IsOpened());
  EXPECT_TRUE(b1->IsClosed());
  EXPECT_TRUE(free->IsClosed());
  EXPECT_TRUE(flap->IsClosed());  // it has no group, and its parent A1 is not the clicked door
  // The flap: its parent A1 moves, and so does A2, whose group has the flap's parent.
  tween->SetTarget(flapHinge);
  // Each part flips from its own state: A1 and A2 were opened by the first toggle and now close,
  // while the flap opens in the same call.
  tween->Toggle();
  Frames();
  EXPECT_TRUE(flap->IsOpened());
  EXPECT_TRUE(a1->IsClosed());
  EXPECT_TRUE(a2->IsClosed());
  EXPECT_TRUE(b1->IsClosed());
  EXPECT_TRUE(free->IsClosed());
}

TEST_F(TweenToggleTest, ToggleWithoutATargetFlipsEveryTargetItsOwnWay) {
  TargetPtr a = Door(model, "a", 0), b = Door(model, "b", 1);
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, b}, false);
  // Opening only the first door makes the two states differ. A toggle that sent all parts in one
  // direction would then leave both doors alike, which the final checks would catch.
  tween->SetTarget(&a->target->GetSceneObject());
  tween->Toggle();
  Frames();
  tween->Toggle();  // a closes, b opens
  Frames();
  EXPECT_TRUE(a->IsClosed());
  EXPECT_TRUE(b->IsOpened());
}

TEST_F(TweenToggleTest, ToggleMidwayTurnsBackFromWhereThePartIs) {
  TargetPtr a = Door(model, "a", 0);
  TweenAnimation* tween = Authored(Child(model, "holder"), {a}, false);
  int opened = 0;
  tween->onOpened.Add([&] { ++opened; });
  tween->Toggle();
  // Four frames stop the door somewhere between 0 and 90 degrees, and the check for more than 10
  // makes sure there is a real way back.
  Frames(4);
  const float midway = a->target->GetLocalEulerAngles().y;
  EXPECT_GT(midway, 10);
  tween->Toggle();
  // One step is enough to see the turn. Had the closing started from the full 90 degrees, the
  // angle after one frame would lie above the midway value.
  world.Step(testing::kFrame);
  EXPECT_LT(a->target->GetLocalEulerAngles().y, midway);
  Frames();
  EXPECT_TRUE(a->IsClosed());
  EXPECT_EQ(opened, 0);  // the killed opening never completed
}

TEST_F(TweenToggleTest, ACarriedHandleMovesWithTheDoorAndReturnsAfterClosing) {
  TargetPtr a = Door(model, "a", 0), b = Door(model, "b", 2);
  // The handle gets a parent of its own, so that returning to the former parent can be told apart
  // from landing under the model or staying on the door.
  engine::SceneObject* handles = Child(model, "Ручки");
  engine::SceneObject* handle = Child(handles, "Ручка", {0.4f, 0, 0.02f});
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, b}, false);
  // The nearest hinge wins: the handle at x 0.4 is about 0.65 from the hinge of a and 1.35 from
  // that of b.
  tween->AssignChildToAnimation(&handle->GetTransform());
  EXPECT_EQ(a->tempChild, &handle->GetTransform());
  EXPECT_FALSE(b->tempChild.Exists());
  const engine::Vector3 closedAt = handle->GetTransform().GetPosition();
  tween->Open();
  // No frame has run yet, so the handle must change its parent within Open itself, before the door
  // starts to turn.
  EXPECT_EQ(handle->GetTransform().GetParent(), a->target.Get());
  Frames();
  // A quarter turn at about 0.65 from the hinge moves the handle by roughly 0.9, well over the
  // limit of 0.1.
  EXPECT_GT(engine::Vector3::Distance(handle->GetTransform().GetPosition(), closedAt), 0.1f);
  EXPECT_EQ(handle->GetTransform().GetParent(), a->target.Get());  // carried while open
  tween->Close();
  Frames();
  EXPECT_EQ(handle->GetTransform().GetParent(), &handles->GetTransform());
  EXPECT_NEAR(engine::Vector3::Distance(handle->GetTransform().GetPosition(), closedAt), 0, 1e-4f);
  // The carried object also toggles its door when clicked.
  tween->SetTarget(handle);
  tween->Toggle();
  Frames();
  EXPECT_TRUE(a->IsOpened());
  EXPECT_TRUE(b->IsClosed());
}

TEST_F(TweenToggleTest, ANearerChildTakesTheSlotAndTheFormerOneIsPlacedAgain) {
  // The distances noted below put the hinge of a at x -0.25 and that of b at 1.75.
  TargetPtr a = Door(model, "a", 0), b = Door(model, "b", 2);
  engine::SceneObject* far = Child(model, "far", {0.5f, 0, 0});   // 0.75 from a's hinge, 1.25 from b's
  engine::SceneObject* near = Child(model, "near", {-0.2f, 0, 0});  // 0.05 from a's hinge
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, b}, false);
  tween->AssignChildToAnimation(&far->GetTransform());
  EXPECT_EQ(a->tempChild, &far->GetTransform());
  // At 0.05 the new child beats the 0.75 of the former one and takes the slot. The displaced child
  // is then placed again and ends on b, although b is farther away.
  tween->AssignChildToAnimation(&near->GetTransform());
  EXPECT_EQ(a->tempChild, &near->GetTransform());
  EXPECT_EQ(b->tempChild, &far->GetTransform());
  EXPECT_FALSE(a->tempChild2.Exists());  // far became a's second child, then b's first: cleared
  tween->ReleaseChild(&far->GetTransform());
  EXPECT_FALSE(b->tempChild.Exists());
  // This overload names the door instead of searching for the nearest one. It returns false when
  // the given transform belongs to no target, as with the model below.
  EXPECT_TRUE(tween->AssignChildToAnimation(&far->GetTransform(), b->target.Get()));
  EXPECT_EQ(b->tempChild, &far->GetTransform());
  EXPECT_FALSE(tween->AssignChildToAnimation(&far->GetTransform(), &model->GetTransform()));
}

TEST_F(TweenToggleTest, ARotatingTargetIsLiftedThreeLevelsUpWhileMovingAndPutBackInPlace) {
  engine::SceneObject* level1 = Child(model, "корпус");
  engine::SceneObject* level2 = Child(level1, "секция");
  // The door is made between two shelves, so putting it back as the last child would give a wrong
  // index and fail.
  Child(level2, "полка");
  TargetPtr a = Door(level2, "a", 0);
  Child(level2, "полка 2");
  TweenAnimation* tween = Authored(Child(model, "holder"), {a}, false);
  engine::Transform& hinge = *a->target;
  const std::size_t index = hinge.GetSiblingIndex();
  tween->Open();
  // The chain is model, level1, level2, door. The door's parent is level2, whose grandparent is
  // the model.
  EXPECT_EQ(hinge.GetParent(), &model->GetTransform());  // the parent's grandparent
  Frames();
  EXPECT_EQ(hinge.GetParent(), &level2->GetTransform());
  EXPECT_EQ(hinge.GetSiblingIndex(), index);
  EXPECT_FALSE(a->parent.Exists());
  // The flag is set long after the set-up and still takes effect, so it is read at each play. The
  // parent is checked before any frame, because a lifted door would be back in place by the end
  // anyway.
  a->notChangeRootWhileAnimation = true;
  tween->Close();
  EXPECT_EQ(hinge.GetParent(), &level2->GetTransform());
}

TEST_F(TweenToggleTest, ClickTargetsAreTheMovingPartsThenTheirCarriedObjects) {
  TargetPtr a = Door(model, "a", 0), b = Door(model, "b", 1);
  // A target without a transform may stand in the list; it is left out of the click targets.
  auto empty = std::make_shared<AnimationTarget>();
  engine::SceneObject* handle = Child(model, "Ручка", {1, 0, 0});
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, empty, b}, false);
  tween->AssignChildToAnimation(&handle->GetTransform(), b->target.Get());
  const std::vector<engine::SceneObject*> expected{&a->target->GetSceneObject(), &b->target->GetSceneObject(), handle};
  EXPECT_EQ(tween->GetTargets(), expected);
  EXPECT_EQ(tween->GetAnimationTargetByChild(&handle->GetTransform()), b);
  EXPECT_EQ(tween->GetAnimationTargetForTransform(a->target.Get()), a);
  a->RootObject = model;
  EXPECT_EQ(tween->GetAnimationTargetByRootObject(model), a);
  // One target in the list has no transform, yet a null lookup must not match it.
  EXPECT_EQ(tween->GetAnimationTarget(nullptr), nullptr);
}

TEST_F(TweenToggleTest, ACopyOfTheModelAnimatesItsOwnParts) {
  TargetPtr a = Door(model, "a", 0);
  a->animationGroup = "A";
  // The component sits on the model itself here, so that copying the model copies the component
  // along with its parts.
  Authored(model, {a}, false);
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model, &room->GetTransform());
  auto* copied = copy->GetComponent<TweenAnimation>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->AuthoredTargets().size(), 1u);
  const TargetPtr& c = copied->AuthoredTargets()[0];
  // The copy needs a target object of its own. Sharing the pointer would make both components
  // drive one state and the original's door.
  EXPECT_NE(c, a);
  EXPECT_EQ(c->animationGroup, "A");
  ASSERT_TRUE(c->target.Exists());
  // The reference to the transform must point into the copied hierarchy, not back to the door it
  // was copied from.
  EXPECT_TRUE(c->target->IsChildOf(copy->GetTransform()));
  copied->Open();
  Frames();
  EXPECT_TRUE(c->IsOpened());
  EXPECT_TRUE(a->IsClosed());
}

}  // namespace
}  // namespace DuduverudIzeriv
