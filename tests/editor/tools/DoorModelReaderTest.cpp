// A door model of a wall opening brings its door component in the bundle: the editor's installer
// teaches the bundles to read it, each copy placed from the model has its own, and a record that
// is not the component's fails the bundle with the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "editor/tools/DoorAnimationController.h"
#include "editor/tools/DoorAnimationControllerReader.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

engine::AssetBundle* LoadDoor(const std::string& json, std::string& error) {
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Door");
  testing_support::GlbBox leaf;
  leaf.node = "Полотно";
  leaf.material = "Дерево";
  leaf.size[0] = 0.8f, leaf.size[1] = 2.0f, leaf.size[2] = 0.04f;
  glb.AddBox(leaf, 0, root);
  glb.AddComponent(root, "DuduverudIzeriv.DoorAnimationController", json);
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "door_android", &error);
}

class DoorModelReader : public ::testing::Test {
 protected:
  DoorModelReader() { RegisterDoorAnimationControllerReader(); }
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(DoorModelReader, EachCopyOfTheModelHasItsDoorWithTheModelsTags) {
  const struct {
    const char* json;
    const char* player;
    const char* character;
  } cases[] = {{"{}", "Player", "Character"}, {R"({"characterTag": "Avatar"})", "Player", "Avatar"},
               {R"({"palyerTag": "Walker", "characterTag": "Guest"})", "Walker", "Guest"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    engine::AssetBundle* bundle = LoadDoor(c.json, error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
    ASSERT_NE(model, nullptr);
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
    auto* door = copy->GetComponent<DoorAnimationController>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->palyerTag, c.player);
    EXPECT_EQ(door->characterTag, c.character);
    EXPECT_NE(door, model->GetComponent<DoorAnimationController>());
    door->Open();  // a door without a moving part stays as it is
  }
}

TEST_F(DoorModelReader, ARecordThatIsNotTheDoorsFailsTheBundleWithTheReason) {
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {{"[]", "not an object"}, {R"({"palyerTag": 7})", "palyerTag is not text"},
               {R"({"characterTag": ["Guest"]})", "characterTag is not text"}, {"{", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_EQ(LoadDoor(c.json, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
