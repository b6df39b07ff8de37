// The material editor's item: numbers typed with either separator, one undo point per burst of
// edits, and a texture choice as one undoable change of the surface and its related surfaces.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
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
#include "engine/ui/Dropdown.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "materials/editor/DefaultMaterialPreset.h"
#include "materials/textures/TextureCopier.h"
#include "tests/support/LogCapture.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/materials/MaterialContainer.h"

namespace {

using namespace DuduverudIzeriv;

// Keeps the commands the item pushes in their order and runs none of them, so a test can count
// undo points and call UnExecute and Execute itself. The shared pointers keep a command alive for
// as long as the test needs it.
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
  // A comma counts as a decimal point, blanks around the number are skipped and the digit before
  // the separator may be missing. Two separators, an exponent, a lone minus and a number of eight
  // digits are refused.
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"1,5", true, 1.5f},  {"1.5", true, 1.5f}, {"-0,25", true, -0.25f}, {" 2 ", true, 2.0f},
               {"3", true, 3.0f},    {",5", true, 0.5f},  {"", false, 0},          {"abc", false, 0},
               {"1,2,3", false, 0},  {"1e3", false, 0},   {"-", false, 0},         {"99999999", false, 0}};
  for (const Case& c : cases) {
    // No case yields -7, so finding it afterwards proves that a refused text leaves the output
    // untouched. Callers can pass the value they want to keep.
    float value = -7;
    EXPECT_EQ(ParseUserNumber(c.text, value), c.ok) << c.text;
    EXPECT_FLOAT_EQ(value, c.ok ? c.value : -7.0f) << c.text;
  }
}

// Gives a test one item and three grey surfaces, the first with the other two as its related
// materials, and records the undo points the item pushes.
class CustomMaterialItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds this fixture's address, so TearDown must clear the provider before the
    // fixture is destroyed.
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    // The loop variable is a reference to the pointer, so the assignment below fills the array
    // itself.
    for (auto*& mc : containers) {
      engine::Material* material = engine::Material::Create(engine::Shader::Find("Standard"));
      // Grey and not white, so a colour whitened by a texture can be told from one that was given
      // back.
      material->SetColor(engine::Color(0.7f, 0.7f, 0.7f, 1));
      mc = new MaterialContainer(material);
      owned.emplace_back(mc);
    }
    containers[0]->AddRelatedMaterials(std::vector<MaterialContainer*>{containers[1], containers[2]});
    item = engine::SceneObject::Create("Item")->AddComponent<CustomMaterialItem>();
  }
  void TearDown() override { Provider<IObjectCommands>::Set(nullptr); }

  // Declared first, so it is constructed before the recorded commands and the surfaces and
  // destroyed after them.
  engine::World world;
  RecordingCommands commands;
  MaterialContainer* containers[3] = {};
  // Ownership is kept apart from the array, so a test can destroy the surfaces early with clear().
  // The pointers in the array dangle after that.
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
  // This is 45 frames after the first edit but 25 after the last. The ten frames that follow do
  // bring the undo point, so a wait counted from the first edit would have ended already: each
  // edit starts it anew.
  world.StepFrames(25);
  EXPECT_TRUE(commands.commands.empty()) << "0.5 s have not passed since the last edit";
  world.StepFrames(10);
  ASSERT_EQ(commands.commands.size(), 1u);
  EXPECT_FLOAT_EQ(containers[0]->textureScaleX, 3.5f);
  EXPECT_FLOAT_EQ(containers[0]->textureScaleY, 2.0f);
  commands.commands[0]->UnExecute();
  // Undo goes back to the state before the burst, 1 by 1, and not to the 2.5 typed on the way.
  // Both axes belong to the one point.
  EXPECT_FLOAT_EQ(containers[0]->textureScaleX, 1.0f);
  EXPECT_FLOAT_EQ(containers[0]->textureScaleY, 1.0f);
  commands.commands[0]->Execute();
  EXPECT_FLOAT_EQ(containers[0]->textureScaleX, 3.5f);
}

TEST_F(CustomMaterialItemTest, APendingUndoPointOfASurfaceThatWentAwayIsDropped) {
  item->SetCustomMaterial(containers[0], nullptr);
  EXPECT_TRUE(item->ChangeOffsetX("0,5"));
  // The surface goes away while its undo point is still waiting. When the wait ends, the item has
  // to notice this and drop the point, since a command for it would refer to a destroyed surface.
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
  // No frame has been stepped: a texture choice is pushed at once and does not wait half a second
  // as typed numbers do.
  ASSERT_EQ(commands.commands.size(), 1u);
  for (MaterialContainer* mc : containers) EXPECT_EQ(mc->GetTextureContainer(), &entry);
  commands.commands[0]->UnExecute();
  for (MaterialContainer* mc : containers) {
    EXPECT_EQ(mc->GetTextureContainer(), nullptr);
    // Taking a texture also changes the surface's colour, so the command has to remember both.
    // Giving back the texture alone would leave these surfaces white.
    EXPECT_NEAR(mc->albedoColorR, 0.7f, 1e-4f) << "the colour comes back, not whitened";
  }
  commands.commands[0]->Execute();
  for (MaterialContainer* mc : containers) EXPECT_EQ(mc->GetTextureContainer(), &entry);
}

TEST_F(CustomMaterialItemTest, WithTheGroupOffOnlyTheSurfaceItselfChanges) {
  // ToggleGroup is not called here, so the test also fixes that a newly bound item starts with the
  // group off.
  item->SetCustomMaterial(containers[0], nullptr);
  TextureContainer entry("file:///tiles.png");
  entry.texture = engine::Texture2D::Create(4, 4);
  item->UpdateTexture(&entry);
  EXPECT_EQ(containers[0]->GetTextureContainer(), &entry);
  EXPECT_EQ(containers[1]->GetTextureContainer(), nullptr);
  TextureContainer broken("file:///broken.png");
  // The flag alone makes the item refuse the entry, and it does so before pushing anything: the
  // count below stays at the one command of the good image.
  broken.loadingError = true;
  item->UpdateTexture(&broken);
  EXPECT_EQ(containers[0]->GetTextureContainer(), &entry) << "an image that could not be read changes nothing";
  EXPECT_EQ(commands.commands.size(), 1u);
}

TEST(CustomMaterialsPanel, TrimsInstanceNamesOnly) {
  EXPECT_EQ(CustomMaterialsPanel::TrimMaterialName("Wall (Instance)"), "Wall");
  EXPECT_EQ(CustomMaterialsPanel::TrimMaterialName("Wall (1)"), "Wall (1)");
  // Repeated suffixes go one and all, together with the blanks before them. A number in brackets
  // stays, since it belongs to the name.
  EXPECT_EQ(CustomMaterialsPanel::TrimMaterialName("Wall  (Instance) (Instance)"), "Wall");
}

// A material without a name (the room's walls, floor and ceiling have none) is listed by its
// place in the list, never as a blank line.
TEST(CustomMaterialsPanel, ListsAMaterialWithoutANameByItsPlace) {
  // The index counts from 0 and the listed place from 1, so index 2 gives 3. The name is trimmed
  // before it is tested for being empty: " (Instance)" has nothing left and is listed by its
  // place.
  struct Case {
    const char* name;
    std::size_t index;
    const char* listed;
  };
  const Case cases[] = {{"", 0, "Материал 1"},          {"  ", 2, "Материал 3"},   {" (Instance)", 1, "Материал 2"},
                        {"Wall (Instance)", 0, "Wall"}, {"Обивка", 4, "Обивка"}};
  for (const Case& c : cases) EXPECT_EQ(CustomMaterialsPanel::ListedMaterialName(c.name, c.index), c.listed) << c.name;

  engine::World world;
  engine::SceneObject& o = *engine::SceneObject::Create("Panel");
  auto* panel = o.AddComponent<CustomMaterialsPanel>();
  panel->materialItem = o.AddComponent<CustomMaterialItem>();
  panel->materialsDropdawn = engine::SceneObject::Create("Dropdown")->AddComponent<engine::ui::Dropdown>();
  MaterialContainer wall(engine::Material::Create(engine::Shader::Find("Standard")));
  wall.materialName = "";
  MaterialContainer plinth(engine::Material::Create(engine::Shader::Find("Standard")));
  plinth.materialName = "Плинтус";
  panel->InitMaterialPanel({&wall, &plinth});
  ASSERT_EQ(panel->materialsDropdawn->options.size(), 2u);
  EXPECT_EQ(panel->materialsDropdawn->options[0].text, "Материал 1");
  // The nameless wall takes up place 1, and the named material after it keeps its own name.
  EXPECT_EQ(panel->materialsDropdawn->options[1].text, "Плинтус");
}

}  // namespace

/* The rows of surface values, copy and paste, icons, presets */

namespace {

using namespace DuduverudIzeriv;

class MaterialRowsTest : public CustomMaterialItemTest {
 protected:
  // Binds the first surface, the one with related materials. A failed assertion in here ends this
  // helper alone; the test that called it goes on.
  void Bind() {
    item->SetCustomMaterial(containers[0], nullptr);
    ASSERT_TRUE(item->groupToggleShown);
  }
};

// Each edit with the group on reaches the related surfaces, with it off only the surface; a burst
// is one undo point that gives every reached surface back.
TEST_F(MaterialRowsTest, EachRowEditsTheSurfaceOrTheGroupAndUndoGivesEveryReachedSurfaceBack) {
  // An entry pairs an edit with the reader of its result. Four readers look at the material's
  // shader values, so they also prove that the edit got through the container to what is drawn;
  // the angle is read from the container.
  struct Case {
    const char* name;
    std::function<void(CustomMaterialItem&)> edit;
    std::function<float(const MaterialContainer&)> read;
    float edited;
  } cases[] = {
      {"metallic", [](CustomMaterialItem& i) { i.ChangeMetallicValue(0.8f); },
       [](const MaterialContainer& mc) { return mc.material->GetFloat("_Metallic"); }, 0.8f},
      {"smoothness", [](CustomMaterialItem& i) { i.ChangeSmoothnessValue(0.9f); },
       [](const MaterialContainer& mc) { return mc.material->GetFloat("_Glossiness"); }, 0.9f},
      {"transparency", [](CustomMaterialItem& i) { i.ChangeTranparent(0.4f); },
       [](const MaterialContainer& mc) { return mc.material->GetColor().a; }, 0.4f},
      {"emission", [](CustomMaterialItem& i) { i.SetEmissionColor(engine::Color(0.6f, 0.2f, 0.1f, 1)); },
       [](const MaterialContainer& mc) { return mc.material->GetColor("_EmissionColor").r; }, 0.6f},
      {"angle", [](CustomMaterialItem& i) { i.SetAngle("45,5"); },
       [](const MaterialContainer& mc) { return mc.textureAngle; }, 45.5f},
  };
  for (const Case& c : cases)
    for (bool group : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (group ? " group" : " alone"));
      // The surfaces and the recorder are shared by the ten rounds, so the last round's command
      // has to go before this one counts its own.
      commands.commands.clear();
      Bind();
      item->ToggleGroup(group);
      // Read before the edit, these are the values that undo must restore and that the related
      // surfaces must keep while the group is off.
      const float before[3] = {c.read(*containers[0]), c.read(*containers[1]), c.read(*containers[2])};
      c.edit(*item);
      EXPECT_NEAR(c.read(*containers[0]), c.edited, 1e-4f);
      for (int r = 1; r < 3; ++r) EXPECT_NEAR(c.read(*containers[r]), group ? c.edited : before[r], 1e-4f);
      // Past the half second, so the waiting edit has become a command.
      world.StepFrames(35);
      ASSERT_EQ(commands.commands.size(), 1u);
      commands.commands[0]->UnExecute();
      for (int r = 0; r < 3; ++r) EXPECT_NEAR(c.read(*containers[r]), before[r], 1e-4f) << r;
      commands.commands[0]->Execute();
      // Redo has to reach the same surfaces as the edit did: all three with the group on, the
      // first alone with it off.
      for (int r = 0; r < 3; ++r) EXPECT_NEAR(c.read(*containers[r]), r == 0 || group ? c.edited : before[r], 1e-4f);
      // Puts the starting values back, so that the next round does not begin with the edited ones
      // and pass without a change.
      commands.commands[0]->UnExecute();
    }
}

TEST_F(MaterialRowsTest, ThreeSliderMovesWithinHalfASecondAreOneUndoPointAndRebindingKeepsItOnTheOldSurface) {
  Bind();
  item->ChangeSmoothnessValue(0.2f);
  world.StepFrames(10);
  item->ChangeSmoothnessValue(0.3f);
  world.StepFrames(10);
  item->ChangeSmoothnessValue(0.4f);
  // As with typed numbers, the wait runs from the last move: 45 frames after the first one there
  // is still no point.
  world.StepFrames(25);
  EXPECT_TRUE(commands.commands.empty());
  world.StepFrames(10);
  ASSERT_EQ(commands.commands.size(), 1u);

  item->ChangeMetallicValue(0.7f);
  // Binding another surface ends the wait early. Were the point left waiting, it would be taken
  // from the new surface and the edit of the old one could not be undone.
  item->SetCustomMaterial(containers[1], nullptr);  // before the half second is over
  ASSERT_EQ(commands.commands.size(), 2u) << "the pending point is pushed for the surface it belongs to";
  commands.commands[1]->UnExecute();
  EXPECT_NEAR(containers[0]->material->GetFloat("_Metallic"), 0.0f, 1e-4f);
  // Long enough for a wait that was not cancelled to end, so a second push of the same edit would
  // show here.
  world.StepFrames(40);
  EXPECT_EQ(commands.commands.size(), 2u) << "nothing changed on the new surface";
}

TEST_F(MaterialRowsTest, AnUnreadableAngleCountsAsZeroAndMirroringIsNoUndoPointThatLaterOnesTakeBack) {
  Bind();
  item->SetAngle("30");
  // Differs from the tiling inputs, where an unreadable text keeps the old number: the angle goes
  // from 30 to 0.
  item->SetAngle("abc");
  EXPECT_FLOAT_EQ(containers[0]->textureAngle, 0.0f);
  world.StepFrames(40);
  // Removes the undo point of the two angle edits, so that whatever is recorded from here on would
  // come from the mirroring.
  commands.commands.clear();
  item->FlipX();
  world.StepFrames(40);
  EXPECT_TRUE(commands.commands.empty());
  EXPECT_EQ(containers[0]->textureOrientationX, -1);
  item->ChangeMetallicValue(0.5f);
  world.StepFrames(40);
  ASSERT_EQ(commands.commands.size(), 1u);
  // The metallic point must start from the state after the flip. With an older starting state, its
  // undo would turn the orientation back to 1 along with the metallic value.
  commands.commands[0]->UnExecute();
  EXPECT_EQ(containers[0]->textureOrientationX, -1) << "undoing the metallic edit keeps the mirroring";
}

TEST_F(MaterialRowsTest, RowsFollowTheMaterialsProperties) {
  Bind();
  EXPECT_TRUE(item->MetallicShown());
  EXPECT_TRUE(item->SmoothnessShown());
  EXPECT_TRUE(item->EmissionShown());
  EXPECT_TRUE(item->PresetShown());
  // This shader has no metallic, smoothness or emission values, so their rows must go when the
  // item is bound to it. The rows are decided anew at each binding, not once at the start.
  MaterialContainer plain(engine::Material::Create(engine::Shader::Find("Diffuse")));
  item->SetCustomMaterial(&plain, nullptr);
  EXPECT_FALSE(item->MetallicShown());
  EXPECT_FALSE(item->SmoothnessShown());
  EXPECT_FALSE(item->EmissionShown());
  EXPECT_FALSE(item->PresetShown());
  EXPECT_FALSE(item->groupToggleShown) << "no related surfaces";
}

TEST_F(MaterialRowsTest, TheIconIsTheTexturesLowerLeftCornerOfAtMost256Pixels) {
  // Each side is cut to 256 on its own and nothing is scaled: 300 by 200 gives 256 by 200, which
  // does not keep the proportions of the texture, and a small texture is shown whole.
  struct Case {
    int w, h;
    float iw, ih;
  } cases[] = {{1024, 512, 256, 256}, {100, 60, 100, 60}, {300, 200, 256, 200}};
  Bind();
  for (const Case& c : cases) {
    engine::Texture2D* t = engine::Texture2D::Create(c.w, c.h);
    item->UpdateIcon(t);
    ASSERT_NE(item->IconSprite(), nullptr);
    const engine::Rect r = item->IconSprite()->GetRect();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, c.iw) << c.w;
    EXPECT_EQ(r.height, c.ih) << c.h;
    EXPECT_EQ(item->IconSprite()->GetPivot(), engine::Vector2(0, 0));
  }
  // Null is a valid call that clears the icon: both the sprite and the remembered texture must go.
  item->UpdateIcon(nullptr);
  EXPECT_EQ(item->IconSprite(), nullptr);
  EXPECT_FALSE(item->currentIconTexture.Exists());
}

TEST_F(MaterialRowsTest, APastedMaterialIsOneUndoableChangeAndTheBufferOutlivesItsSource) {
  // The item is not handed the copier; it finds the one in the scene by itself.
  auto* copier = engine::SceneObject::Create("Copier")->AddComponent<TextureCopier>();
  Bind();
  item->PasteMaterial();
  EXPECT_TRUE(commands.commands.empty()) << "an empty buffer pastes nothing";

  auto source = std::make_unique<MaterialContainer>(engine::Material::Create(engine::Shader::Find("Standard")));
  TextureContainer entry("file:///stone.png");
  entry.texture = engine::Texture2D::Create(8, 8);
  source->SetTextureContainer(&entry, false);
  source->SetColor(engine::Color(0.2f, 0.5f, 0.3f, 1), false);
  source->SetMetallic(0.6f, false);
  item->SetCustomMaterial(source.get(), nullptr);
  item->CopyMaterial();
  ASSERT_TRUE(copier->HasBuffer());
  // The source is destroyed between copying and pasting, while the item is still bound to it. The
  // buffer must not depend on the container, and the binding below must cope with an old surface
  // that is gone.
  source.reset();

  item->SetCustomMaterial(containers[0], nullptr);
  item->ToggleGroup(false);
  item->PasteMaterial();
  EXPECT_EQ(containers[0]->GetTextureContainer(), &entry);
  EXPECT_NEAR(containers[0]->albedoColorG, 0.5f, 1e-4f);
  EXPECT_NEAR(containers[0]->metallic, 0.6f, 1e-4f);
  EXPECT_EQ(containers[1]->GetTextureContainer(), nullptr) << "group off";
  // Texture, colour and metallic value arrive in a single command, pushed at once, so one undo
  // takes the whole paste back.
  ASSERT_EQ(commands.commands.size(), 1u);
  commands.commands[0]->UnExecute();
  EXPECT_EQ(containers[0]->GetTextureContainer(), nullptr);
  EXPECT_NEAR(containers[0]->albedoColorG, 0.7f, 1e-4f);
  EXPECT_NEAR(containers[0]->metallic, 0.0f, 1e-4f);
}

TEST_F(MaterialRowsTest, ThePasteTakesTheCopiedMaterialsValuesAtThePasteNotAtTheCopy) {
  engine::SceneObject::Create("Copier")->AddComponent<TextureCopier>();
  Bind();
  auto source = std::make_unique<MaterialContainer>(engine::Material::Create(engine::Shader::Find("Standard")));
  source->SetMetallic(0.2f, false);
  item->SetCustomMaterial(source.get(), nullptr);
  item->CopyMaterial();
  // Changed after the copy, so 0.2 at the paste would mean that the buffer held copied values. A
  // copy is thus not a snapshot: later edits of the source come along.
  source->SetMetallic(0.8f, false);
  item->SetCustomMaterial(containers[0], nullptr);
  item->ToggleGroup(false);
  item->PasteMaterial();
  EXPECT_NEAR(containers[0]->metallic, 0.8f, 1e-4f) << "the buffer holds the material itself";
}

TEST_F(MaterialRowsTest, ASecondCopierInTheSceneIsRefused) {
  // Has to exist before the second copier is added, as it can count only what is logged during its
  // life.
  testing_support::LogCapture log;
  auto* first = engine::SceneObject::Create("Copier")->AddComponent<TextureCopier>();
  engine::SceneObject::Create("Copier2")->AddComponent<TextureCopier>();
  EXPECT_EQ(log.Count(engine::LogType::Exception, "Scene already have one MonoSingleton DuduverudIzeriv.TextureCopier"), 1);
  // The refused copier must not take the place of the first, or a buffer already filled would be
  // lost to the items that look for the instance.
  EXPECT_EQ(TextureCopier::Instance(), first);
}

// A surface component as the copier finds it on a clicked object.
struct TestSurface : engine::Component, IMaterialExtractor {
  MaterialContainer* mc = nullptr;
  MaterialContainer* ExtractMaterialContainer() override { return mc; }
  // The other answers are empty on purpose: a copy that succeeds can have come through the
  // container alone.
  engine::Texture* ExtractTexture() override { return nullptr; }
  engine::Color ExtractColor() override { return {}; }
  TextureContainer* ExtractTextureContainer() override { return nullptr; }
};

TEST_F(MaterialRowsTest, AnArmedCopierCopiesTheClickedSurfaceIntoItsItemOnce) {
  auto* copier = engine::SceneObject::Create("Copier")->AddComponent<TextureCopier>();
  engine::SceneObject& wall = *engine::SceneObject::Create("Wall");
  engine::SceneObject& part = *engine::SceneObject::Create("Part");
  // The surface component sits on the wall and a click lands on its part, so the copier has to
  // search up through the parents.
  part.GetTransform().SetParent(&wall.GetTransform());
  auto source = std::make_unique<MaterialContainer>(engine::Material::Create(engine::Shader::Find("Standard")));
  source->SetColor(engine::Color(0.1f, 0.2f, 0.9f, 1), false);
  wall.AddComponent<TestSurface>()->mc = source.get();
  engine::SceneObject& bare = *engine::SceneObject::Create("Bare");

  item->SetCustomMaterial(containers[0], nullptr);
  item->ToggleGroup(false);
  item->PickMaterial();
  EXPECT_FALSE(TextureCopier::active) << "armed at the end of the frame, not by the click that armed it";
  world.StepFrames(1);
  EXPECT_TRUE(TextureCopier::active);
  EXPECT_FALSE(copier->CopyFrom(&bare)) << "an object without a surface material";
  EXPECT_FALSE(TextureCopier::active) << "a click on nothing still ends the tool";
  EXPECT_EQ(copier->Target(), nullptr);
  // One arming serves one click, even a click that copied nothing, so the tool has to be armed
  // again here.
  item->PickMaterial();
  world.StepFrames(1);
  EXPECT_TRUE(copier->CopyFrom(&part)) << "found on the parent";
  EXPECT_FALSE(TextureCopier::active);
  // The target's blue was 0.7, so 0.9 can only be the source's: the copy goes straight into the
  // item that armed the tool, without a separate paste.
  EXPECT_NEAR(containers[0]->albedoColorB, 0.9f, 1e-4f);
  item->PickMaterial();
  world.StepFrames(1);
  item->GetSceneObject().SetActive(false);
  EXPECT_FALSE(TextureCopier::active) << "a hidden item stops being the target";
}

TEST_F(MaterialRowsTest, APresetSetsTheSurfaceValuesAndTheEmissionWindowTogglesForItsOwnRoute) {
  Bind();
  MaterialParamsValues preset;
  preset.albedoColor = engine::Color(0.3f, 0.3f, 0.3f, 1);
  preset.metallic = 0.9f;
  preset.smoothness = 0.1f;
  std::function<void(const MaterialParamsValues&)> answer;
  // Plays the part of the chooser window: it keeps the callback and returns, and the preset is
  // answered later, as when a user takes time to choose.
  item->presetChooser = [&](std::function<void(const MaterialParamsValues&)> a) { answer = std::move(a); };
  item->OnClickSelectPreset();
  ASSERT_TRUE(answer);
  answer(preset);
  EXPECT_NEAR(containers[0]->metallic, 0.9f, 1e-4f);
  EXPECT_NEAR(containers[0]->smoothness, 0.1f, 1e-4f);

  ColorPickerPanel* window = engine::SceneObject::Create("Window")->AddComponent<ColorPickerPanel>();
  item->colorPicker = window;
  item->SelectEmission();
  EXPECT_TRUE(window->IsShowen());
  // The suffix sets this route apart from the one of the surface colour, which goes by the bare
  // material name. By the name the item can tell whether a second press should hide the window or
  // take it over.
  EXPECT_EQ(window->currentRouterName, containers[0]->materialName + "_Emission");
  // Raises the window's event directly, in place of a pick by the user, to show that the route
  // leads to the emission colour.
  window->onChangeColor.Invoke(engine::Color(0, 1, 0, 1));
  EXPECT_NEAR(containers[0]->material->GetColor("_EmissionColor").g, 1.0f, 1e-4f);
  item->SelectEmission();
  EXPECT_FALSE(window->IsShowen()) << "the second press hides it";
}

TEST(DefaultMaterialPreset, PicksTheShadersByItsFlags) {
  engine::World world;
  engine::Shader* standard = engine::Shader::Find("Standard");
  engine::Shader* unlit = engine::Shader::Find("Unlit/Color");
  struct Case {
    // The flags outrank a given mobile shader, and transparent wins over diffuse when both are
    // set. For PC the given shader or the Standard flag counts; with neither, the material keeps
    // what the mobile step left.
    bool diffuse, transparent, standardPc, withMobile, withPc;
    const char* mobile;  // after ApplyMobileShader
    const char* pc;      // after ApplyPCShader
  } cases[] = {
      {false, false, false, true, false, "Unlit/Color", "Unlit/Color"},
      {true, false, false, true, false, "Diffuse", "Diffuse"},
      {true, true, false, true, false, "Transparent", "Transparent"},
      {false, false, true, true, false, "Unlit/Color", "Standard"},
      {false, false, false, false, true, "Standard", "Unlit/Color"},
  };
  for (const Case& c : cases) {
    DefaultMaterialPreset p;
    p.name = "Wood";
    p.material = engine::Material::Create(standard);
    p.useDiffuse = c.diffuse;
    p.useTransparent = c.transparent;
    p.useStandardPCShader = c.standardPc;
    if (c.withMobile) p.mobileShader = unlit;
    if (c.withPc) p.pcShader = unlit;
    p.ApplyMobileShader();
    EXPECT_EQ(p.material->GetShader()->GetName(), c.mobile);
    // Applied to the same material right after the mobile step, so the last column shows the
    // result of both calls in this order.
    p.ApplyPCShader();
    EXPECT_EQ(p.material->GetShader()->GetName(), c.pc);
  }
  DefaultMaterialPreset empty;
  empty.name = "Glass";
  // With no shader set, the preset's own name serves as the shader's name. No shader is called
  // Glass, so mobile falls back to Diffuse and PC to Standard.
  EXPECT_EQ(empty.GetMobileShaderName(), "Glass");
  EXPECT_EQ(empty.GetMobileShader(), engine::Shader::Find("Diffuse"));
  EXPECT_EQ(empty.GetPCShaderName(), "Glass");
  EXPECT_EQ(empty.GetPCShader(), standard);
  // The same getter gave "Glass" two lines up. GetPCShader stores what it finds, so the name
  // depends on whether the shader has been asked for before.
  EXPECT_EQ(empty.GetPCShaderName(), "Standard") << "the found shader is kept";
}

TEST(CustomMaterialsPanel, ForwardsToTheGroupCallbacksOnlyWithTheGroupToggleOnAndHidesTheDropdownForNoMaterials) {
  engine::World world;
  engine::SceneObject& o = *engine::SceneObject::Create("Panel");
  auto* panel = o.AddComponent<CustomMaterialsPanel>();
  auto* item = o.AddComponent<CustomMaterialItem>();
  panel->materialItem = item;
  engine::SceneObject& dropdownObject = *engine::SceneObject::Create("Dropdown");
  panel->materialsDropdawn = dropdownObject.AddComponent<engine::ui::Dropdown>();
  engine::SceneObject& toggleObject = *engine::SceneObject::Create("Group");
  panel->groupToggle = toggleObject.AddComponent<engine::ui::Toggle>();

  // An empty list is a valid call: it hides the dropdown and leaves the item without a surface.
  panel->InitMaterialPanel({});
  EXPECT_FALSE(dropdownObject.ActiveSelf());
  EXPECT_FALSE(item->currentMaterial.Exists());

  MaterialContainer a(engine::Material::Create(engine::Shader::Find("Standard")));
  a.materialName = "Wall (Instance)";
  MaterialContainer b(engine::Material::Create(engine::Shader::Find("Standard")));
  b.materialName = "Skirting";
  panel->InitMaterialPanel({&a, &b});
  EXPECT_TRUE(dropdownObject.ActiveSelf());
  ASSERT_EQ(panel->materialsDropdawn->options.size(), 2u);
  EXPECT_EQ(panel->materialsDropdawn->options[0].text, "Wall");
  // The first material of the list is bound at once, without a choice in the dropdown.
  EXPECT_EQ(item->currentMaterial.Get(), &a);
  panel->materialsDropdawn->SetValue(1);
  EXPECT_EQ(item->currentMaterial.Get(), &b);

  int plain = 0, group = 0;
  // The third callback is the one for tiling; the others may be null as long as their values are
  // not edited.
  panel->SetCallbacks(nullptr, nullptr, [&](const engine::Vector2&) { ++plain; }, nullptr);
  panel->SetGroupCallbacks(nullptr, nullptr, [&](const engine::Vector2&) { ++group; }, nullptr);
  item->ChangeTilingX("2");
  // The toggle is looked at when an edit arrives, not when the callbacks are set. The second edit
  // goes to the group callback instead of the plain one, so both counts end at 1.
  panel->groupToggle->SetIsOn(true);
  item->ChangeTilingX("3");
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(group, 1);
}

}  // namespace
