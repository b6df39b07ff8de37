// A furniture model whose nodes carry a glow animation, a particles animation and a position
// helper in the bundle (the readers the start scene registers): a placed copy has them working on
// its own parts, and a record that is no component fails the bundle with the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/render/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/AnimationComponentReaders.h"
#include "furniture/animation/MaterialAnimation.h"
#include "furniture/animation/ObjectAnimationPositionHelper.h"
#include "furniture/animation/ParticlesAnimation.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// The three records all go on the oven's root and name other nodes as their targets. As with any
// field replaced by a test, the ones left alone still load.
struct OvenModel {
  // The door's entry leaves toggleEmission out on purpose: the test expects a missing switch to
  // read as false.
  std::string glow = R"({"targets": [{"target": "Подсветка", "toggleEmission": true}, {"target": "Дверца"}]})";
  std::string particles = "{}";
  // Both values are node names, resolved to transforms of the model and then, in a placed copy, to
  // the copy's own.
  std::string helper = R"({"targetPosition": "Место", "animationTarget": "Дверца"})";
};

// An oven: a door, a light behind it and the place in front where a figure stands to open it.
engine::AssetBundle* LoadOven(const OvenModel& m, std::string& error) {
  testing_support::GlbWriter glb;
  // The names of the door, light and place added under this root must match those in the records,
  // or the load fails with "no object".
  const int root = glb.AddGroup("Духовой шкаф");
  testing_support::GlbBox door;
  door.node = "Дверца";
  door.material = "Стекло";
  door.size[0] = 0.6f, door.size[1] = 0.5f, door.size[2] = 0.02f;
  glb.AddBox(door, 0, root);
  testing_support::GlbBox light;
  light.node = "Подсветка";
  light.material = "Лампа";
  light.size[0] = 0.05f, light.size[1] = 0.05f, light.size[2] = 0.05f;
  glb.AddBox(light, 0, root);
  testing_support::GlbBox place;
  place.node = "Место";
  place.material = "Пол";
  // This shifts the box, yet the placement test expects the node's position to stay at the root's,
  // without the 0.6.
  place.center[2] = 0.6f;
  place.size[0] = 0.1f, place.size[1] = 0.01f, place.size[2] = 0.1f;
  glb.AddBox(place, 0, root);
  glb.AddComponent(root, "DuduverudIzeriv.MaterialAnimation", m.glow);
  glb.AddComponent(root, "DuduverudIzeriv.ParticlesAnimation", m.particles);
  glb.AddComponent(root, "DuduverudIzeriv.ObjectAnimationPositionHelper", m.helper);
  // Kept in a local because the span passed on does not own the bytes; they stay valid until the
  // load has returned.
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "oven_android", &error);
}

class AnimationComponentsFromModel : public ::testing::Test {
 protected:
  // Registration comes before any LoadOven call, as the records are read during the load.
  AnimationComponentsFromModel() { RegisterAnimationComponentReaders(); }
  // No test here steps the world: the components are checked right after the copy is instantiated.
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(AnimationComponentsFromModel, APlacedCopyGlowsAndStandsWithItsOwnParts) {
  std::string error;
  // The empty braces take every default record, which is the oven that must load.
  engine::AssetBundle* bundle = LoadOven({}, error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
  // The parts are found by name under the copy, and their addresses are what the references are
  // compared with below. A reference still pointing into the model would have the right name but
  // another address.
  engine::Transform* door = copy->GetTransform().Find("Дверца");
  engine::Transform* light = copy->GetTransform().Find("Подсветка");
  engine::Transform* place = copy->GetTransform().Find("Место");
  ASSERT_TRUE(door && light && place);

  auto* glow = copy->GetComponent<MaterialAnimation>();
  ASSERT_NE(glow, nullptr);
  // Targets keep the order of the record: index 0 is the light, index 1 the door.
  ASSERT_EQ(glow->Targets.size(), 2u);
  EXPECT_EQ(glow->Targets[0].Target.Get(), &light->GetSceneObject()) << "the copy's own light, not the model's";
  EXPECT_TRUE(glow->Targets[0].ToggleEmission);
  EXPECT_EQ(glow->Targets[1].Target.Get(), &door->GetSceneObject());
  EXPECT_FALSE(glow->Targets[1].ToggleEmission) << "a target glows only when its record says so";
  // The list handed out must hold both targets, also the door that does not glow.
  const std::vector<engine::SceneObject*> targets = glow->GetTargets();
  EXPECT_EQ(targets, (std::vector<engine::SceneObject*>{&light->GetSceneObject(), &door->GetSceneObject()}));
  // The pointer is taken once, before Open, so the checks after Open and Close read the keyword on
  // the same material.
  engine::Material* lamp = light->GetSceneObject().GetComponent<engine::Renderer>()->GetMaterial();
  ASSERT_NE(lamp, nullptr);
  // Checked first, so that a keyword missing later points to the animation and not to a material
  // without emission.
  ASSERT_TRUE(lamp->HasProperty("_EmissionColor"));
  glow->Open();
  EXPECT_TRUE(lamp->IsKeywordEnabled("_EMISSION")) << "open: the light glows";
  glow->Close();
  EXPECT_FALSE(lamp->IsKeywordEnabled("_EMISSION"));

  EXPECT_NE(copy->GetComponent<ParticlesAnimation>(), nullptr);

  auto* helper = copy->GetComponent<ObjectAnimationPositionHelper>();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->TargetPositionTransform.Get(), place) << "the copy's own place";
  EXPECT_EQ(helper->AnimationTarget.Get(), door);
  // The copy is moved after instantiation, so a position stored at load time would show up as a
  // wrong x or z. The expected point is (2, 3) in x and z; the height is not checked.
  copy->GetTransform().SetPosition({2, 0, 3});
  const engine::Vector3 at = helper->TargetPosition();
  EXPECT_NEAR(at.x, 2, 1e-4f) << "where a figure stands moves with the copy";
  EXPECT_NEAR(at.z, 3, 1e-4f);
}

// One record is spoiled per case, and the whole bundle must be refused: no oven is returned with
// the bad component merely left out.
TEST_F(AnimationComponentsFromModel, ARecordThatIsNoComponentFailsTheBundleWithTheReason) {
  const struct {
    const char* what;
    OvenModel model;
    // Searched for inside the message, so a case states only the part that tells its failure from
    // the others.
    const char* reason;
  } cases[] = {
      {"glow text is a list", {.glow = "[]"}, "not an object"},
      {"glow targets not a list", {.glow = R"({"targets": {}})"}, "targets is not a list"},
      {"a target not an object", {.glow = R"({"targets": ["Дверца"]})"}, "a target is not an object"},
      {"a target without a name", {.glow = R"({"targets": [{"toggleEmission": true}]})"}, "names no object"},
      {"a target the model lacks", {.glow = R"({"targets": [{"target": "Гриль"}]})"}, "no object Гриль"},
      {"a glow switch that is a word", {.glow = R"({"targets": [{"target": "Дверца", "toggleEmission": "да"}]})"},
       "toggleEmission is not true or false"},
      {"particles text is no JSON", {.particles = "{"}, ""},
      {"a place named by a number", {.helper = R"({"targetPosition": 3})"}, "targetPosition is not a name"},
      {"a carrier the model lacks", {.helper = R"({"animationTarget": "Полка"})"}, "no object Полка"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh string for each case keeps an old reason from matching.
    std::string error;
    EXPECT_EQ(LoadOven(c.model, error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The search above succeeds in any text when the reason is empty, so this check is what
    // demands a message in every case.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
