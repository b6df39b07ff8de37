// Tests of options shown by child objects of the model: local parts with the 26 mm fallback,
// local groups with the option meaning none, a local choice superseding a load, removal that
// hides local parts and destroys loaded ones, and the first-frame readiness.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
using testing::Group;
using testing::PartOf;
using testing_support::ExpectNear;

// The active state is a parameter because the tests depend on which child is visible before the
// first choice is made.
SceneObject* Child(SceneObject& parent, const std::string& name, bool active) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  o->SetActive(active);
  return o;
}

// The three options cover the three ways a choice can go: 38 mm has a local part of the same name,
// 26 mm is served by the 27 mm one, and 40 mm has none and must be loaded.
class ChangeblePartLocalTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;
  testing::Placed p;
  FurnitureChangeblePart* tops = nullptr;
  SceneObject* top27 = nullptr;
  SceneObject* top38 = nullptr;
  BundlesLoader* loader = nullptr;

  void SetUp() override {
    item.additionalParts = {Group("Столешницы", {"Столешница 26 мм", "Столешница 38 мм", "Столешница 40 мм"})};
    p = testing::Place(item);
    tops = testing::AddChangeable(*p.object, "Столешницы");
    // The 27 mm top starts out visible and the 38 mm one hidden, as if the model had been shipped
    // with the first of them on show.
    top27 = Child(tops->GetSceneObject(), "Столешница 27 мм", true);
    top38 = Child(tops->GetSceneObject(), "Столешница 38 мм", false);
    tops->localParts = {top27, top38};
    // Rebuilds the controller's list, which was made before this part existed; Choose goes through
    // the controller and would not find the group otherwise.
    p.fc->changeblesParts.clear();
    p.fc->InitChangableParts();
    loader = BundlesLoader::Instance();
  }
  void Choose(const std::string& name) { p.fc->SetAdditionalParts(PartOf(item, "Столешницы", name), true); }
};

TEST_F(ChangeblePartLocalTest, ALocalPartNamedLikeTheOptionIsShownWithoutALoad) {
  struct Case {
    const char* option;
    SceneObject* shown;
  };
  // "Столешница 26 мм" has no local part of its own: the 27 mm one stands for it.
  const std::vector<Case> cases = {{"Столешница 38 мм", top38}, {"Столешница 26 мм", top27}};
  // The 38 mm option comes first on purpose: it differs from the top visible at the start, so both
  // rounds have to switch something on and something off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Choose(c.option);
    SceneObject* expected = c.shown;
    EXPECT_EQ(tops->model.Get(), expected);
    EXPECT_TRUE(expected->ActiveSelf());
    for (SceneObject* other : {top27, top38})
      if (other != expected) {
        EXPECT_FALSE(other->ActiveSelf());
      }
    EXPECT_TRUE(tops->usedLocal);
    EXPECT_TRUE(loader->QueuedBundles().empty());
    // The name reported is that of the chosen option, not of the object shown. For 26 mm it stays
    // "Столешница 26 мм" although the 27 mm object is visible.
    EXPECT_EQ(tops->GetModelName(), c.option);
  }
}

TEST_F(ChangeblePartLocalTest, AnOptionWithoutALocalPartIsLoadedAndALocalChoiceDropsThatLoad) {
  Choose("Столешница 40 мм");
  // The queue key is the group name and the option name joined by a slash. The delivery below has
  // to use the same text.
  EXPECT_EQ(loader->QueuedBundles(), (std::vector<std::string>{"Столешницы/Столешница 40 мм"}));
  Choose("Столешница 38 мм");
  // The bundle arrives after another option was chosen. The part must drop it, or the late 40 mm
  // top would replace the 38 mm one.
  loader->DeliverBundle("Столешницы/Столешница 40 мм", testing::Template("Столешница 40 мм"));
  world.StepFrames(1);
  EXPECT_EQ(tops->model.Get(), top38);
  EXPECT_TRUE(top38->ActiveSelf());
  // No instance of the late template may be left under the root, not even a hidden one.
  EXPECT_EQ(tops->root->GetChildCount(), 0u);
  // Nothing is loading for the choice shown, so the piece is ready.
  EXPECT_TRUE(tops->LoadedAndReady());
  EXPECT_TRUE(p.fc->IsReady());
}

TEST_F(ChangeblePartLocalTest, RemovalHidesALocalPartAndKeepsIt) {
  Choose("Столешница 38 мм");
  tops->SetEmptyModel();
  EXPECT_FALSE(top38->ActiveSelf());
  // A local part belongs to the piece, so removal only switches it off. Destroying it would make
  // the option impossible to show again.
  EXPECT_TRUE(tops->model.Exists());
  Choose("Столешница 26 мм");
  EXPECT_TRUE(top27->ActiveSelf());
}

TEST_F(ChangeblePartLocalTest, WithoutAMainModelRemovalHidesTheLastActiveLocalPart) {
  // Both local parts are now visible and no main model is set, so removal has to pick one by
  // itself. It takes the last active one in the list, here the 38 mm top, and leaves the other.
  top38->SetActive(true);
  tops->DestroyModel();
  EXPECT_TRUE(tops->usedLocal);
  EXPECT_TRUE(top27->ActiveSelf());
  EXPECT_FALSE(top38->ActiveSelf());
}

TEST_F(ChangeblePartLocalTest, RemovalDestroysALoadedModelAndForgetsTheKeptPose) {
  // Without local parts the option has to be loaded, which brings the test to the branch where
  // removal destroys the model.
  tops->localParts.clear();
  Choose("Столешница 40 мм");
  loader->DeliverBundle("Столешницы/Столешница 40 мм", testing::Template("Столешница 40 мм"));
  ASSERT_TRUE(tops->model);
  // Values unlike zero, so that the reset is visible. If the pose were kept, the next model would
  // take over the position and scale of the one removed.
  tops->localPosition = {1, 2, 3};
  tops->localScale = {1, 1, 1};
  tops->DestroyModel();
  EXPECT_FALSE(tops->model);
  ExpectNear(tops->localPosition, {});
  ExpectNear(tops->localScale, {});
  EXPECT_TRUE(tops->currentPartEmpty);
}

// Here an option shows a whole set of objects at once. The chrome set is visible at the start and
// the wood set, named after the 27 mm top, is hidden.
class ChangeblePartGroupsTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;
  testing::Placed p;
  FurnitureChangeblePart* legs = nullptr;
  std::vector<SceneObject*> chrome, wood;
  BundlesLoader* loader = nullptr;

  void SetUp() override {
    item.additionalParts = {Group("Ножки", {"Хром", "Столешница 26 мм", "Отсутствует", "Пластик"})};
    p = testing::Place(item);
    legs = testing::AddChangeable(*p.object, "Ножки");
    MultipleLocalParts a{"Хром", {}}, b{"Столешница 27 мм", {}};
    for (int i = 0; i < 2; ++i) {
      chrome.push_back(Child(legs->GetSceneObject(), "Хром " + std::to_string(i), true));
      wood.push_back(Child(legs->GetSceneObject(), "Дерево " + std::to_string(i), false));
      a.localParts.emplace_back(chrome.back());
      b.localParts.emplace_back(wood.back());
    }
    // Assigned only after the loop, because the list takes copies of both sets and would miss
    // objects added to them later.
    legs->multipleLocalParts = {a, b};
    p.fc->changeblesParts.clear();
    p.fc->InitChangableParts();
    loader = BundlesLoader::Instance();
  }
  // Calls the part directly instead of going through the controller, with -1 as the default anchor
  // so that no anchor is chosen.
  void Choose(const std::string& name) { legs->SetModel(name, "Ножки/" + name, p.fc, &PartOf(item, "Ножки", name), -1); }
  // Checks that every object has the given state. Passing false asks for all to be hidden, which
  // is stricter than "not all are visible".
  static bool AllActive(const std::vector<SceneObject*>& objects, bool active) {
    for (SceneObject* o : objects)
      if (o->ActiveSelf() != active) return false;
    return true;
  }
};

TEST_F(ChangeblePartGroupsTest, TheGroupNamedLikeTheOptionReplacesTheShownOne) {
  Choose("Столешница 26 мм");  // stands for the 27 mm group
  EXPECT_TRUE(AllActive(wood, true));
  EXPECT_TRUE(AllActive(chrome, false));
  // Index 1 is the second set, the one named for 27 mm, so the 26 mm fallback applies to sets as
  // well as to single local parts.
  EXPECT_EQ(legs->currentMultipleLocalParts, 1);
  // A shown set counts as one piece, although it switches two objects.
  EXPECT_EQ(legs->GetPartsAmount(), 1);
  Choose("Хром");
  EXPECT_TRUE(AllActive(chrome, true));
  EXPECT_TRUE(AllActive(wood, false));
  EXPECT_TRUE(loader->QueuedBundles().empty());
}

TEST_F(ChangeblePartGroupsTest, TheOptionMeaningNoneHidesTheShownGroupInAnyLetterCase) {
  // The second spelling is in Cyrillic capitals, so the comparison has to fold letter case beyond
  // ASCII.
  for (const char* none : {"Отсутствует", "ОТСУТСТВУЕТ"}) {
    SCOPED_TRACE(none);
    // Shown again in each round, so there is a visible set to hide; otherwise the second round
    // would pass without doing anything.
    Choose("Хром");
    // There is no bundle path and no option record to go with this name. The part must recognise
    // it before trying to load, which the empty queue confirms.
    legs->SetModel(none, "", p.fc, nullptr, -1);
    EXPECT_TRUE(AllActive(chrome, false));
    EXPECT_TRUE(AllActive(wood, false));
    EXPECT_TRUE(loader->QueuedBundles().empty());
    EXPECT_EQ(legs->GetPartsAmount(), 0);
  }
}

TEST_F(ChangeblePartGroupsTest, AnOptionWithoutAGroupIsLoadedAndRemovalHidesTheShownGroup) {
  Choose("Пластик");
  EXPECT_EQ(loader->QueuedBundles(), (std::vector<std::string>{"Ножки/Пластик"}));
  // The old set stays visible while the replacement is loading, so the piece does not stand
  // without legs in the meantime.
  EXPECT_TRUE(AllActive(chrome, true));
  legs->DestroyModel();
  EXPECT_TRUE(AllActive(chrome, false));
}

TEST_F(ChangeblePartGroupsTest, TheGroupIsReadyFromItsFirstFrameAndSlotsKeepTheirRotation) {
  SceneObject* slotRoot = Child(legs->GetSceneObject(), "Слот", true);
  SceneObject* slotModel = Child(*slotRoot, "Ножка", true);
  slotModel->GetTransform().SetLocalEulerAngles({0, 90, 0});
  SceneObject* host = SceneObject::Create("Группа");
  // Kept inactive while the slot is added, so that the part starts up with the slot already in
  // place and can read the model's rotation from it.
  host->SetActive(false);
  auto* fresh = host->AddComponent<FurnitureChangeblePart>();
  fresh->AddChangeblePart(slotModel, &slotRoot->GetTransform());
  host->SetActive(true);
  // Activation alone is not enough: even with nothing to load, the part reports ready only once a
  // frame has passed.
  EXPECT_FALSE(fresh->LoadedAndReady());
  world.StepFrames(1);
  EXPECT_TRUE(fresh->LoadedAndReady());
  // The rotation given to the slot's model beforehand is taken over into the slot's record, so
  // later placement can start from it instead of from zero.
  ExpectNear(fresh->multipleParts[0].eulerAngles, {0, 90, 0});
}

}  // namespace
}  // namespace DuduverudIzeriv
