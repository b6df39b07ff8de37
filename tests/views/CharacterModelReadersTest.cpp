// The walking parts of a figure's model read from its bundle's component texts: the values given,
// the defaults for the fields left out, and texts that describe no such part refused with nothing
// added to the object.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/Animator.h"
#include "views/CharacterController.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/CharacterModelReaders.h"
#include "views/presence/CharacterPathfindingInput.h"
#include "views/presence/HumanoidIKAnimationController.h"

namespace {

using namespace DuduverudIzeriv;

// The readers share one shape: they take the object to extend, the component's text and a string
// for the error, and return whether the part was added. The world is a member, so it exists before
// a test creates its first object and until the test is over.
class CharacterModelReaders : public ::testing::Test {
 protected:
  engine::World world;
  // An inactive object, as a bundle's template is while its components are read.
  engine::SceneObject* Model() {
    engine::SceneObject* go = engine::SceneObject::Create("Figure");
    go->SetActive(false);
    return go;
  }
};

TEST_F(CharacterModelReaders, TheControllerTakesItsCapsuleAndLeavesTheRestAtTheDefaults) {
  engine::SceneObject* go = Model();
  std::string error;
  // Only four fields are given. The remaining three have to keep their defaults, so a partial text
  // is valid and must not zero what it leaves out.
  ASSERT_TRUE(ReadCharacterController(*go, R"({"height": 1.78, "radius": 0.25, "center": [0, 0.89, 0.01], "stepOffset": 0.2})",
                                      error))
      << error;
  const CharacterController* cc = go->GetComponent<CharacterController>();
  ASSERT_NE(cc, nullptr);
  EXPECT_FLOAT_EQ(cc->height, 1.78f);
  EXPECT_FLOAT_EQ(cc->radius, 0.25f);
  EXPECT_FLOAT_EQ(cc->center.y, 0.89f);
  EXPECT_FLOAT_EQ(cc->center.z, 0.01f);
  EXPECT_FLOAT_EQ(cc->stepOffset, 0.2f);
  // The defaults are taken from a freshly constructed controller instead of being written as
  // numbers, so this test still holds if they change.
  const CharacterController defaults;
  EXPECT_FLOAT_EQ(cc->skinWidth, defaults.skinWidth);
  EXPECT_FLOAT_EQ(cc->slopeLimit, defaults.slopeLimit);
  EXPECT_FLOAT_EQ(cc->minMoveDistance, defaults.minMoveDistance);
}

TEST_F(CharacterModelReaders, TheWalkingControllerAndTheClickInputTakeTheirSettings) {
  engine::SceneObject* go = Model();
  std::string error;
  ASSERT_TRUE(ReadCharacterControllerMovement(*go, R"({"moveSpeed": 1.4, "rotateSpeed": 360})", error)) << error;
  // Both readers work on the same object, one after the other, and neither may disturb the part
  // the other has added.
  ASSERT_TRUE(ReadCharacterPathfindingInput(*go, R"({"stopThreshold": 0.2, "m_pathfinding": false})", error)) << error;
  const CharacterControllerMovement* movement = go->GetComponent<CharacterControllerMovement>();
  ASSERT_NE(movement, nullptr);
  EXPECT_FLOAT_EQ(movement->moveSpeed, 1.4f);
  EXPECT_FLOAT_EQ(movement->rotateSpeed, 360);
  const CharacterPathfindingInput* input = go->GetComponent<CharacterPathfindingInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_FLOAT_EQ(input->stopThreshold, 0.2f);
  EXPECT_FALSE(input->m_pathfinding);

  engine::SceneObject* plain = Model();
  // An empty object is a valid text and gives a part with default settings only. The speeds 3 and
  // 900 are written out here, so a change of those defaults has to be made in this test as well.
  ASSERT_TRUE(ReadCharacterControllerMovement(*plain, "{}", error)) << error;
  ASSERT_TRUE(ReadCharacterPathfindingInput(*plain, "{}", error)) << error;
  EXPECT_FLOAT_EQ(plain->GetComponent<CharacterControllerMovement>()->moveSpeed, 3);
  EXPECT_FLOAT_EQ(plain->GetComponent<CharacterControllerMovement>()->rotateSpeed, 900);
  EXPECT_TRUE(plain->GetComponent<CharacterPathfindingInput>()->m_pathfinding);
}

TEST_F(CharacterModelReaders, ATextThatDescribesNoSuchPartIsRefusedAndAddsNothing) {
  using Reader = std::function<bool(engine::SceneObject&, const std::string&, std::string&)>;
  // Storing the reader as a std::function lets one table cover all of them, and the description
  // names the failing row in the test's output.
  struct Case {
    const char* what;
    Reader read;
    const char* json;
  };
  // The rows go from broken JSON and a wrong outermost type to wrong field types and impossible
  // values. One bad element spoils the whole text: ["SitDown", ""] is refused although its first
  // name is good. A radius of 0.6 fails for a height of 1 because a capsule's radius can't exceed
  // half its height, here 0.5.
  const Case cases[] = {
      {"not JSON", ReadCharacterController, "{height"},
      {"not an object", ReadCharacterController, "[1.8]"},
      {"a height that is text", ReadCharacterController, R"({"height": "1.8"})"},
      {"a centre of two numbers", ReadCharacterController, R"({"center": [0, 1]})"},
      {"a centre with text", ReadCharacterController, R"({"center": [0, "1", 0]})"},
      {"no height", ReadCharacterController, R"({"height": 0})"},
      {"a negative radius", ReadCharacterController, R"({"radius": -0.3})"},
      {"a radius above half the height", ReadCharacterController, R"({"height": 1, "radius": 0.6})"},
      {"a speed that is text", ReadCharacterControllerMovement, R"({"moveSpeed": "fast"})"},
      {"a movement that is a number", ReadCharacterControllerMovement, "3"},
      {"pathfinding as a number", ReadCharacterPathfindingInput, R"({"m_pathfinding": 1})"},
      {"a threshold in a list", ReadCharacterPathfindingInput, R"({"stopThreshold": [0.1]})"},
      {"triggers as one name", ReadAnimator, R"({"triggers": "SitDown"})"},
      {"an empty trigger name", ReadAnimator, R"({"triggers": ["SitDown", ""]})"},
      {"a bool that is a number", ReadAnimator, R"({"bools": [1]})"},
      {"a clip without a length", ReadAnimator, R"({"clips": [["SitDown"]]})"},
      {"a clip of no length", ReadAnimator, R"({"clips": [["SitDown", 0]]})"},
      {"a clip length that is text", ReadAnimator, R"({"clips": [["SitDown", "1"]]})"},
      {"an animator that is a list", ReadAnimator, "[]"},
      {"an animation driver that is text", ReadCharacterAnimation, R"("driver")"},
      {"an IK part that is not JSON", ReadHumanoidIKAnimationController, "{ik"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a new object, so a part wrongly added by one row can't show up in the next.
    engine::SceneObject* go = Model();
    std::string error;
    EXPECT_FALSE(c.read(*go, c.json, error));
    // A refusal has to come with a message; returning false alone is not enough.
    EXPECT_FALSE(error.empty());
    // All six parts are looked for after every row, whichever reader ran. A reader that adds its
    // component before it has finished checking the text would be caught here.
    EXPECT_EQ(go->GetComponent<CharacterController>(), nullptr);
    EXPECT_EQ(go->GetComponent<CharacterControllerMovement>(), nullptr);
    EXPECT_EQ(go->GetComponent<CharacterPathfindingInput>(), nullptr);
    EXPECT_EQ(go->GetComponent<Animator>(), nullptr);
    EXPECT_EQ(go->GetComponent<CharacterAnimation>(), nullptr);
    EXPECT_EQ(go->GetComponent<HumanoidIKAnimationController>(), nullptr);
  }
}

TEST_F(CharacterModelReaders, TheAnimatorTakesItsStatesAndClips) {
  engine::SceneObject* go = Model();
  std::string error;
  // The clips are listed in a different order from the triggers, and the checks below expect the
  // order of the clip list to be kept.
  ASSERT_TRUE(ReadAnimator(*go, R"({"triggers": ["SitDown", "UpFromChair"], "bools": ["Walk"],
                                    "clips": [["UpFromChair", 0.6], ["SitDown", 0.5]]})",
                           error))
      << error;
  // For these two parts an empty object is enough, while the table above shows that a bare string
  // or broken JSON is not.
  ASSERT_TRUE(ReadCharacterAnimation(*go, "{}", error)) << error;
  ASSERT_TRUE(ReadHumanoidIKAnimationController(*go, "{}", error)) << error;
  Animator* animator = go->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(animator->AnimationClips().size(), 2u);
  EXPECT_EQ(animator->AnimationClips()[0].name, "UpFromChair");
  EXPECT_FLOAT_EQ(animator->AnimationClips()[0].length, 0.6f);
  EXPECT_NE(go->GetComponent<CharacterAnimation>(), nullptr);
  EXPECT_NE(go->GetComponent<HumanoidIKAnimationController>(), nullptr);
  // A trigger leads to its state, a bool holds its own and falls back to "Idle".
  go->SetActive(true);
  // Setting the trigger only records it; the state is read after a frame has run. That frame of
  // 0.02 s is far shorter than the clip's 0.5 s, so the state can't have played out yet.
  animator->SetTrigger("SitDown");
  world.Step(0.02f);
  EXPECT_EQ(animator->CurrentStateName(), "SitDown");
  // Back to "Idle" by hand, so that the change to "Walk" starts from rest and not from the sitting
  // state. The text never lists "Idle": the animator has it without being told.
  animator->Play("Idle");
  animator->SetBool("Walk", true);
  world.Step(0.02f);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  // The bool held its state for as long as it was true. Clearing it is enough to leave "Walk",
  // with no trigger or Play call needed.
  animator->SetBool("Walk", false);
  world.Step(0.02f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
