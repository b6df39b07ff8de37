// The material editor's item: numbers typed with either separator, one undo point per burst of
// edits, and a texture choice as one undoable change of the surface and its related surfaces.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/TextureContainer.h"
#include "core/base/Provider.h"
#include "core/undo/ICommnad.h"
#include "core/undo/IObjectCommands.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "scene/materials/MaterialContainer.h"

namespace {

using namespace DuduverudIzeriv;

struct RecordingCommands : IObjectCommands {
  void CreateCommand(engine::SceneObject*) override {}
  void DestroyCommand(engine::SceneObject*, const engine::Vector3&) override {}
  bool AddCommand(std::shared_ptr<ICommnad> command) override {
    commands.push_back(std::move(command));
    return true;
  }
  std::vector<std::shared_ptr<ICommnad>> commands;
};

TEST(ParseUserNumber, ReadsEitherSeparatorAndRefusesWhatIsNoNumber) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"1,5", true, 1.5f},  {"1.5", true, 1.5f}, {"-0,25", true, -0.25f}, {" 2 ", true, 2.0f},
               {"3", true, 3.0f},    {",5", true, 0.5f},  {"", false, 0},          {"abc", false, 0},
               {"1,2,3", false, 0},  {"1e3", false, 0},   {"-", false, 0},         {"99999999", false, 0}};
  for (const Case& c : cases) {
    float value = -7;
    EXPECT_EQ(ParseUserNumber(c.text, value), c.ok) << c.text;
    EXPECT_FLOAT_EQ(value, c.ok ? c.value : -7.0f) << c.text;
  }
}

class CustomMaterialItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    for (auto*& mc : containers) {
      engine::Material* material = engine::Material::Create(engine::Shader::Find("Standard"));
      material->SetColor(engine::Color(0.7f, 0.7f, 0.7f, 1));
      mc = new MaterialContainer(material);
      owned.emplace_back(mc);
    }
    containers[0]->AddRelatedMaterials(std::vector<MaterialContainer*>{containers[1], containers[2]});
    item = engine::SceneObject::Create("Item")->AddComponent<CustomMaterialItem>();
  }
  void TearDown() override { Provider<IObjectCommands>::Set(nullptr); }

  engine::World world;
  RecordingCommands commands;
  MaterialContainer* containers[3] = {};
  std::vector<std::unique_ptr<MaterialContainer>> owned;
  CustomMaterialItem* item = nullptr;
};

TEST_F(CustomMaterialItemTest, ABurstOfTilingEditsIsOneUndoPointHalfASecondAfterTheLast) {
  item->SetCustomMaterial(containers[0], nullptr);
  EXPECT_TRUE(item->ChangeTilingX("2,5"));
  world.StepFrames(10);
  EXPECT_TRUE(item->ChangeTilingX("3.5"));
  world.StepFrames(10);
  EXPECT_FALSE(item->ChangeTilingY("x")) << "no number changes nothing";
  EXPECT_TRUE(item->ChangeTilingY("2"));
  world.StepFrames(25);
  EXPECT_TRUE(commands.commands.empty()) << "0.5 s have not passed since the last edit";
  world.StepFrames(10);
  ASSERT_EQ(commands.commands.size(), 1u);
  EXPECT_FLOAT_EQ(containers[0]->textureScaleX, 3.5f);
  EXPECT_FLOAT_EQ(containers[0]->textureScaleY, 2.0f);
  commands.commands[0]->UnExecute();
  EXPECT_FLOAT_EQ(containers[0]->textureScaleX, 1.0f);
  EXPECT_FLOAT_EQ(containers[0]->textureScaleY, 1.0f);
  commands.commands[0]->Execute();
  EXPECT_FLOAT_EQ(containers[0]->textureScaleX, 3.5f);
}

TEST_F(CustomMaterialItemTest, APendingUndoPointOfASurfaceThatWentAwayIsDropped) {
  item->SetCustomMaterial(containers[0], nullptr);
  EXPECT_TRUE(item->ChangeOffsetX("0,5"));
  owned.clear();
  world.StepFrames(40);
  EXPECT_TRUE(commands.commands.empty());
  EXPECT_FALSE(item->SnapshotPending());
}

TEST_F(CustomMaterialItemTest, ATextureChoiceForTheGroupIsOneChangeThatUndoGivesBackExactly) {
  item->SetCustomMaterial(containers[0], nullptr);
  ASSERT_TRUE(item->groupToggleShown) << "the surface has related materials";
  item->ToggleGroup(true);
  engine::Texture2D* image = engine::Texture2D::Create(4, 4);
  TextureContainer entry("file:///tiles.png");
  entry.texture = image;
  item->UpdateTexture(&entry);
  ASSERT_EQ(commands.commands.size(), 1u);
  for (MaterialContainer* mc : containers) EXPECT_EQ(mc->GetTextureContainer(), &entry);
  commands.commands[0]->UnExecute();
  for (MaterialContainer* mc : containers) {
    EXPECT_EQ(mc->GetTextureContainer(), nullptr);
    EXPECT_NEAR(mc->albedoColorR, 0.7f, 1e-4f) << "the colour comes back, not whitened";
  }
  commands.commands[0]->Execute();
  for (MaterialContainer* mc : containers) EXPECT_EQ(mc->GetTextureContainer(), &entry);
}

TEST_F(CustomMaterialItemTest, WithTheGroupOffOnlyTheSurfaceItselfChanges) {
  item->SetCustomMaterial(containers[0], nullptr);
  TextureContainer entry("file:///tiles.png");
  entry.texture = engine::Texture2D::Create(4, 4);
  item->UpdateTexture(&entry);
  EXPECT_EQ(containers[0]->GetTextureContainer(), &entry);
  EXPECT_EQ(containers[1]->GetTextureContainer(), nullptr);
  TextureContainer broken("file:///broken.png");
  broken.loadingError = true;
  item->UpdateTexture(&broken);
  EXPECT_EQ(containers[0]->GetTextureContainer(), &entry) << "an image that could not be read changes nothing";
  EXPECT_EQ(commands.commands.size(), 1u);
}

TEST(CustomMaterialsPanel, TrimsInstanceNamesOnly) {
  EXPECT_EQ(CustomMaterialsPanel::TrimMaterialName("Wall (Instance)"), "Wall");
  EXPECT_EQ(CustomMaterialsPanel::TrimMaterialName("Wall (1)"), "Wall (1)");
  EXPECT_EQ(CustomMaterialsPanel::TrimMaterialName("Wall  (Instance) (Instance)"), "Wall");
}

}  // namespace
