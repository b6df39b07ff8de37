// The textures road through the program itself (its start scene, headless, on a data folder with
// two PNGs in "Textures/"): the textures toolbar button opens the advanced panel, the user picks
// the room, presses walls and picks a tile of "Локальные текстуры"; every wall of the room shows
// the texture, and one Ctrl+Z takes the whole change back. The same panel's "Материал" opens the
// material editor for the walls: a colour, one taken by the eyedropper, a typed tiling and a slider
// each reach every wall and each is one Ctrl+Z; a saved colour joins "UserColors".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/ColorsCollection.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/textures/TexturesLocal.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/WallPartMono.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/WallController.h"
#include "tests/support/CheckerPng.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_textures_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// A script that clicks the middle of a UI object found by its path under the textures canvas.
std::string Click(const std::string& path) { return testing_support::ClickUnder("TexturesCanvas", path); }

// Reads the wall controllers of the first room on the plan's current floor, in the order of its
// wall parts. With no plan manager or no room the list comes back empty, so a caller has to check
// its size before taking front() or trusting a loop over it.
std::vector<WallController*> RoomWalls() {
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  std::vector<WallController*> walls;
  if (!plan) return walls;
  const auto rooms = plan->Area()->CurrentFloor()->Rooms();
  if (rooms.empty()) return walls;
  // Parts that are null or carry no controller are left out, so callers can dereference the
  // entries without a check of their own.
  for (WallPartMono* part : rooms.front()->WallParts())
    if (part && part->FC()) walls.push_back(part->FC());
  return walls;
}

// The walls are collected once, before the first click, and the same pointers are read after
// painting and after the undo. The checks go two ways: through the container's texture entry and
// through the share of the screen that changed.
TEST(TexturesRoad, ALocalTextureChosenForTheWallsPaintsEveryWallAsOneUndoableChange) {
  // Declared before the program so that it is destroyed after it: the folder has to outlive the
  // program that runs on it.
  testing_support::TempDir data;
  EXPECT_TRUE(testing_support::WriteBrickAndTilePictures(data.Path()));

  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  const std::vector<WallController*> walls = RoomWalls();
  // Stops the test here, because the loops over the walls below would pass without checking
  // anything if the list were empty.
  ASSERT_GE(walls.size(), 3u) << "the default room has its walls";
  // Taken before any click. It is the reference for both comparisons: the painted picture must
  // differ from it and the undone one must match it.
  const engine::Texture2D before = program.Shot();

  program.Play(Click("Текстуры"));
  TexturesPanelsManager* manager = TexturesPanelsManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->advancedTexturesPanel->IsShown()) << "the toolbar button opens the advanced panel";
  program.Play(Click("AdvancedTexturesPanel/Rooms/" + std::string("Комната 1")));
  program.Play(Click("AdvancedTexturesPanel/Стены"));
  TexturesItemsPanel* view = TexturesItemsPanel::Instance();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsShown()) << "walls open the textures panel for their material";
  EXPECT_FALSE(manager->advancedTexturesPanel->IsShown()) << "in the same slot";
  program.Play(Click("TexturesItemsPanel/Catalogs/Локальные текстуры"));
  ASSERT_EQ(view->currentCatalog, "Локальные текстуры");
  ASSERT_EQ(view->currentSubcatalog, "Текстуры");
  // The vectors are compared element by element, so the order of the tiles counts as well as their
  // names.
  EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Кирпич.png", "Плитка.png"}));
  program.Play(Click("TexturesItemsPanel/Tiles/Плитка.png"), 5);

  for (WallController* wall : walls)
    for (MaterialContainer* mc : wall->GetMaterials(false)) {
      // A fatal check, because the next line dereferences the entry.
      ASSERT_NE(mc->GetTextureContainer(), nullptr);
      EXPECT_NE(mc->GetTextureContainer()->url.find("Плитка.png"), std::string::npos);
    }
  const engine::Texture2D painted = program.Shot();
  // More than 5% of the picture has to change: of 1920 x 1080 = 2,073,600 pixels that is over
  // 103,680.
  EXPECT_GT(testing_support::ChangedShare(before, painted, 0, 0, 1920, 1080), 0.05f) << "the walls show the tiles";

  // Back in the room, one Ctrl+Z takes every wall back.
  program.Play(Click("TexturesItemsPanel/Назад"));
  EXPECT_TRUE(manager->advancedTexturesPanel->IsShown()) << "back returns to the advanced panel";
  // Z is tapped while Ctrl is still held. The chord is played once for all the walls: if each wall
  // had made an undo point of its own, the loop below would still find the tile on the others.
  program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n", 5);
  for (WallController* wall : walls)
    for (MaterialContainer* mc : wall->GetMaterials(false)) {
      const TextureContainer* entry = mc->GetTextureContainer();
      // A wall may have had no texture entry at all before the change, so a null entry counts as
      // undone, just like an entry with another picture.
      EXPECT_TRUE(!entry || entry->url.find("Плитка.png") == std::string::npos);
    }
  const engine::Texture2D undone = program.Shot();
  // A small difference is tolerated: under 1% of the picture, which is 20,736 pixels.
  EXPECT_LT(testing_support::ChangedShare(before, undone, 0, 0, 1920, 1080), 0.01f);
  // The three pictures are written only when this environment variable names a folder; an ordinary
  // run leaves nothing behind.
  if (const char* dump = std::getenv("TEXTURES_ROAD_SHOTS")) {
    // The first element fixes the list's type as a pair of a C string and an image pointer, and
    // the two braced ones are converted to it. Pointers keep the images from being copied.
    for (auto [name, image] : {std::pair{"before", &before}, {"painted", &painted}, {"undone", &undone}}) {
      // The encoded bytes need a named variable, since the string_view passed on below only points
      // into them.
      const auto png = image->EncodeToPNG();
      engine::WriteFileAtomic(std::filesystem::path(dump) / (std::string(name) + ".png"),
                              std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
  }
}

// Runs the program twice on one data folder. The first run adds the folder through the dialog and
// is destroyed at the end of the inner block; the second can know of it only from what the first
// one left behind.
TEST(TexturesRoad, AFolderOfPicturesAddedFromTheLocalCatalogOpensAsItsTabAndComesBackAtTheNextStart) {
  testing_support::TempDir data;
  EXPECT_TRUE(testing_support::WriteBrickAndTilePictures(data.Path()));
  // The last part of this path is also the name the tab is expected to have, so renaming the
  // folder means changing the tab checks in both runs.
  const std::filesystem::path folder = data.Path() / "Мои узоры";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(testing_support::WriteCheckerPng(folder / "Ромбы.png", engine::Color(0.2f, 0.7f, 0.2f, 1),
                                               engine::Color(0.9f, 0.9f, 0.2f, 1)));
  {
    // Lives only inside this block, so the first program is gone before the second is built.
    // Pointers taken from it, such as the panel's, must not be used after the block.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    program.Play(Click("Текстуры"));
    program.Play(Click("AdvancedTexturesPanel/Стены"));
    TexturesItemsPanel* view = TexturesItemsPanel::Instance();
    ASSERT_NE(view, nullptr);
    program.Play(Click("TexturesItemsPanel/Catalogs/Локальные текстуры"));
    ASSERT_EQ(view->currentCatalog, "Локальные текстуры");
    program.Play(Click("TexturesItemsPanel/Добавить каталог"));
    // The cast gives null both when no dialog is open and when the top one is of another kind, so
    // the one assertion covers both.
    auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
    ASSERT_NE(prompt, nullptr) << "the button asks for the folder";
    // The path is put into the prompt directly and confirmed by a call, not by scripted keys; the
    // clicks before it go through the input script.
    prompt->SetInputText(folder.string());
    prompt->PressAffirmative();
    program.Frames(3);
    EXPECT_EQ(view->currentSubcatalog, "Мои узоры") << "the folder's tab opens";
    EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Ромбы.png"}));
    if (const char* dump = std::getenv("TEXTURES_ROAD_SHOTS")) {
      const auto png = program.Shot(true).EncodeToPNG();
      engine::WriteFileAtomic(std::filesystem::path(dump) / "folder.png",
                              std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
  }
  // The next start on the same data folder lists the folder again.
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  program.Play(Click("Текстуры"));
  program.Play(Click("AdvancedTexturesPanel/Стены"));
  // Fetched anew, because this is the second program's panel.
  TexturesItemsPanel* view = TexturesItemsPanel::Instance();
  ASSERT_NE(view, nullptr);
  program.Play(Click("TexturesItemsPanel/Catalogs/Локальные текстуры"));
  // Here the tab has to be clicked, whereas in the first run it opened by itself once the folder
  // was added.
  program.Play(Click("TexturesItemsPanel/Subcatalogs/Мои узоры"));
  EXPECT_EQ(view->currentSubcatalog, "Мои узоры");
  EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Ромбы.png"}));
}

// A script that clicks a point of a UI object at (u, v) of its rectangle.
std::string ClickAt(const std::string& path, float u, float v) {
  engine::SceneObject* canvas = engine::SceneObject::Find("TexturesCanvas");
  engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
  // A wrong path is reported with its text and yields an empty script, so the test goes on to its
  // later checks instead of dereferencing null.
  EXPECT_NE(found, nullptr) << path;
  if (!found) return {};
  // The rectangle is read when the script is built, not when it is played. The object must already
  // be in place, and a click earlier in the same script must not move it.
  const engine::Rect r = engine::ui::RectTransform::Of(found->GetSceneObject())->GetScreenRect();
  // The fractions count from the rectangle's x and y and the result is cut to whole pixels: x =
  // 100, width = 200 and u = 0.75 give 250.
  const int x = static_cast<int>(r.x + r.width * u), y = static_cast<int>(r.y + r.height * v);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// Flattens the walls' materials into one list, wall by wall. The front entry is the first wall's
// first material, which the editor test expects to find as the editor's current one.
std::vector<MaterialContainer*> WallMaterials() {
  std::vector<MaterialContainer*> list;
  for (WallController* wall : RoomWalls())
    for (MaterialContainer* mc : wall->GetMaterials(false)) list.push_back(mc);
  return list;
}

// Makes four edits in a row, a picked colour, an eyedropper colour, a tiling and a metallic value,
// then undoes them in reverse. The order of the undo checks has to mirror the order of the edits.
TEST(TexturesRoad, TheMaterialEditorOfTheWallsChangesEveryWallOneUndoPointPerEdit) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  const std::vector<MaterialContainer*> walls = WallMaterials();
  ASSERT_GE(walls.size(), 3u);
  // Taken from the first wall only, yet compared with all of them after the undo, so the test
  // relies on the walls starting with equal values.
  const float tilingBefore = walls.front()->textureScaleX;
  const float metallicBefore = walls.front()->metallic;
  const engine::Texture2D before = program.Shot();

  program.Play(Click("Текстуры"));
  program.Play(Click("AdvancedTexturesPanel/Rooms/" + std::string("Комната 1")));
  program.Play(Click("AdvancedTexturesPanel/Материал"));
  engine::SceneObject* editor = engine::SceneObject::Find("CustomMaterialsPanel");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->ActiveInHierarchy()) << "the editor takes the right slot";
  TexturesPanelsManager* manager = TexturesPanelsManager::Instance();
  EXPECT_FALSE(manager->advancedTexturesPanel->IsShown());
  CustomMaterialItem* item = editor->GetComponent<CustomMaterialItem>();
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->currentMaterial.Get(), walls.front());
  EXPECT_TRUE(item->ApplyToGroup()) << "walls are edited together";

  // A colour from the colour window paints every wall.
  program.Play(Click("CustomMaterialsPanel/Color"));
  ColorPickerPanel* window = ColorPickerPanel::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->IsShowen());
  // Two clicks in one script, the hue first and then the saturation and brightness. The single
  // last undo of the test is expected to bring the picture back past both.
  program.Play(Click("ColorPickerPanel/ColorPicker/Hue") + ClickAt("ColorPickerPanel/ColorPicker/SaturationBrightness", 0.9f, 0.8f), 40);
  const engine::Color painted = walls.front()->material->GetColor();
  for (MaterialContainer* mc : walls) EXPECT_NEAR(mc->material->GetColor().g, painted.g, 1e-4f);
  // The sum is zero for any grey, as r, g and b are equal, while (0.8, 0.1, 0.1) gives 0.7.
  EXPECT_GT(std::fabs(painted.r - painted.b) + std::fabs(painted.g - painted.b), 0.2f) << "a saturated colour";
  // The colour is kept among the user's colours.
  program.Play(Click("ColorPickerPanel/Сохранить цвет"));
  // Searched as a substring, so other colours saved in the same setting do not matter.
  EXPECT_NE(engine::Settings::GetString("UserColors").find(ColorsCollection::ToHex(painted)), std::string::npos);

  // The eyedropper takes the colour of the screen under the next press onto the walls; the UI
  // takes no input meanwhile.
  const engine::Texture2D scene = program.Shot();
  // The same numbers serve to read the pixel and to place the press, so the screenshot and the
  // pointer must count from the same corner.
  const int px = 700, py = 160;
  const engine::Color under = scene.GetPixel(px, py);
  program.Play(Click("ColorPickerPanel/Пипетка"));
  ASSERT_EQ(engine::ui::EventSystem::Current(), nullptr) << "the UI is off while the eyedropper waits";
  program.Play("move " + std::to_string(px) + " " + std::to_string(py) + "\nwait 1\ndown 0\nwait 2\nup 0\n", 40);
  EXPECT_NE(engine::ui::EventSystem::Current(), nullptr);
  // Read from the last material, whereas the editor holds the first, so a pick that reached only
  // the edited wall fails here.
  const engine::Color picked = walls.back()->material->GetColor();
  EXPECT_NEAR(picked.r, under.r, 0.02f);
  EXPECT_NEAR(picked.g, under.g, 0.02f);
  EXPECT_NEAR(picked.b, under.b, 0.02f);
  program.Play(Click("ColorPickerPanel/Закрыть"), 40);
  const engine::Texture2D coloured = program.Shot();
  EXPECT_GT(testing_support::ChangedShare(before, coloured, 0, 0, 1920, 1080), 0.05f) << "the walls show the colour";

  // A typed tiling with a decimal comma, then a slider.
  program.Play(Click("CustomMaterialsPanel/Tiling/X") + "tap backspace\nwait 1\ntext 2,5\nwait 1\ntap return\n", 40);
  // The comma has to be read as the decimal sign: 2.5, neither 2 nor 25.
  for (MaterialContainer* mc : walls) EXPECT_FLOAT_EQ(mc->textureScaleX, 2.5f);
  ASSERT_TRUE(item->MetallicShown()) << "the walls' material has a metallic value";
  program.Play(ClickAt("CustomMaterialsPanel/Metallic/Slider", 0.75f, 0.5f), 40);
  // The click lands three quarters along the slider; values from 0.70 to 0.80 are accepted.
  for (MaterialContainer* mc : walls) EXPECT_NEAR(mc->metallic, 0.75f, 0.05f);

  // Each Ctrl+Z takes one edit back, on every wall.
  const std::string undo = "key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n";
  program.Play(undo, 5);
  for (MaterialContainer* mc : walls) {
    EXPECT_NEAR(mc->metallic, metallicBefore, 1e-4f);
    // The tiling still has its typed value, which shows that the first undo took back the slider's
    // edit alone.
    EXPECT_FLOAT_EQ(mc->textureScaleX, 2.5f);
  }
  program.Play(undo, 5);
  for (MaterialContainer* mc : walls) EXPECT_FLOAT_EQ(mc->textureScaleX, tilingBefore);
  program.Play(undo, 5);
  // The third undo returns to the colour of the colour window, not to the walls' first colour;
  // that one comes back with the fourth.
  EXPECT_NEAR(walls.front()->material->GetColor().g, painted.g, 1e-4f) << "the eyedropper's colour was its own point";
  program.Play(undo, 5);
  const engine::Texture2D undone = program.Shot();
  EXPECT_LT(testing_support::ChangedShare(before, undone, 0, 0, 1920, 1080), 0.01f) << "the colour is taken back too";
}

}  // namespace

}  // namespace app_textures_road_test_file
