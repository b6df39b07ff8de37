/*
 * Checks the small authoring helpers: gathering source text, deleting files by extension,
 * comparing theme colours, filling records, casting a box and logging component events. The tests
 * share no fixture; those that need scene objects make a World of their own first, and the file
 * tests lay out a temporary folder, point the component's paths at it and then look at the disk.
 * Deleting runs in two stages, a list of matches and then the removal, with a dialog in between
 * unless the direct call is used. The box cast needs frames to be stepped before its result can be
 * read.
 */
#include "content/tools/AuthoringTools.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "content/tools/UiRestylingTools.h"
#include "content/tools/WebCatalogRecords.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

// The parent folders come first because an ofstream does not create them. The stream is a
// temporary, so the file is closed and its text written out before the function returns.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(AuthoringTools, SourceTextIsGatheredFolderFilesFirstThenSubfoldersDepthFirst) {
  engine::World world;
  testing_support::TempDir dir;
  // b.cpp is written before a.h, yet the text starts with A: files are taken by name, not by
  // creation. Then follow x (C), x/y (D) and z (E), while notes.txt is passed over for its
  // extension.
  Write(dir.Path() / "src/b.cpp", "B");
  Write(dir.Path() / "src/a.h", "A");
  Write(dir.Path() / "src/notes.txt", "no");
  Write(dir.Path() / "src/x/c.cpp", "C");
  Write(dir.Path() / "src/x/y/d.h", "D");
  Write(dir.Path() / "src/z/e.cpp", "E");
  auto* parser = engine::SceneObject::Create("Parser")->AddComponent<ParseSharpFiles>();
  parser->dirPath = (dir.Path() / "src").string();
  // The folder out/deep does not exist yet, so saving has to create it.
  parser->savePath = (dir.Path() / "out/deep/all.txt").string();
  testing_support::LogCapture log;
  parser->StartParse();
  EXPECT_EQ(parser->text, "ABCDE");
  std::ifstream in(parser->savePath);
  std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "ABCDE");
  // Five files of one character each: 5 is both the number of files and the length of the text.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "5"));
}

TEST(AuthoringTools, DeletingByExtensionAsksFirstTakesTheDotOnceAndRefusesEmptyAndRootFolders) {
  engine::World world;
  testing_support::TempDir dir;
  Write(dir.Path() / "a.meta", "");
  Write(dir.Path() / "sub/b.meta", "");
  Write(dir.Path() / "sub/b.png", "");
  Write(dir.Path() / "c.metadata", "");
  auto* parser = engine::SceneObject::Create("Parser")->AddComponent<ParseSharpFiles>();
  parser->dirPath = dir.Path().string();
  EXPECT_EQ(parser->Extension(), "meta");
  // The extension is compared whole, so c.metadata is not a match for "meta"; the two hits are
  // a.meta and the one in the subfolder.
  EXPECT_EQ(parser->FilesToDelete().size(), 2u) << "the default \".meta\" finds the meta files";
  parser->DeleteFiles();
  engine::ui::DialogAlert* ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(fs::exists(dir.Path() / "a.meta")) << "nothing before the answer";
  ask->PressAffirmative();
  EXPECT_FALSE(fs::exists(dir.Path() / "a.meta"));
  EXPECT_FALSE(fs::exists(dir.Path() / "sub/b.meta"));
  EXPECT_TRUE(fs::exists(dir.Path() / "sub/b.png"));
  EXPECT_TRUE(fs::exists(dir.Path() / "c.metadata"));
  // The direct call skips the dialog, so it has to refuse these folders by itself. The log capture
  // is made anew on each pass, so the error must come from the folder being tried.
  for (const std::string& refused : {std::string(), std::string("/"), (dir.Path() / "missing").string()}) {
    SCOPED_TRACE(refused);
    parser->dirPath = refused;
    testing_support::LogCapture log;
    EXPECT_TRUE(parser->FilesToDelete().empty());
    EXPECT_EQ(parser->DeleteFilesNow(), 0u);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
  // A valid folder is put back first, so that the empty result can be due to the "*" and not to
  // the path.
  parser->dirPath = dir.Path().string();
  parser->deleteFileWithExtension = "*";
  EXPECT_TRUE(parser->FilesToDelete().empty()) << "a pattern is no extension";
}

TEST(AuthoringTools, ColoursCompareByTheirHexTextAndUnknownOnesAreReported) {
  ColorsPressets theme;
  AddColor(theme, engine::Color(0.2f, 0.4f, 0.6f, 1));
  theme.colors.back().id = 7;
  AddColor(theme, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(theme.colors.back().id, 0);
  // 0.2001 * 255 = 51.03 gives 33 in hex, the same as 0.2. In the next check 0.21 * 255 = 53.55
  // rounds to 54, which is 36, and the texts differ.
  EXPECT_TRUE(CompareColors(engine::Color(0.2f, 0.4f, 0.6f, 1), engine::Color(0.2001f, 0.4f, 0.6f, 1)))
      << "closer than 1/255";
  EXPECT_FALSE(CompareColors(engine::Color(0.2f, 0.4f, 0.6f, 1), engine::Color(0.21f, 0.4f, 0.6f, 1)));
  EXPECT_TRUE(CompareColors(engine::Color(2, -1, 0, 1), engine::Color(1, 0, 0, 1))) << "channels are clamped";
  EXPECT_EQ(GetIdByColor(theme, engine::Color(0.2001f, 0.4f, 0.6f, 1)), 7);
  testing_support::LogCapture log;
  EXPECT_EQ(GetIdByColor(theme, engine::Color(0, 0, 0, 1)), -1);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "Not Found Id for color "));
  // An unknown id gives a colour of -1 in its channels, outside the 0 to 1 range, so a caller can
  // tell it from a real one.
  const engine::Color none = GetColorById(theme, 99);
  EXPECT_EQ(none.r, -1);
  EXPECT_EQ(none.a, -1);
}

TEST(AuthoringTools, TheRecordConstructorsTakeTheirValuesInOrder) {
  // Neighbouring arguments of the same type get different values, so two swapped parameters would
  // show up.
  const TextFontData font(14, 0.1f, 0.2f, 0.3f, 0.4f, "Roboto", "Текст", 4, 120.5f, 30);
  EXPECT_EQ(font.fontSize, 14);
  EXPECT_FLOAT_EQ(font.color.g, 0.2f);
  EXPECT_FLOAT_EQ(font.color.a, 0.4f);
  EXPECT_EQ(font.fontName, "Roboto");
  EXPECT_EQ(font.text, "Текст");
  EXPECT_EQ(font.textAnchor, 4);
  EXPECT_FLOAT_EQ(font.rectWidth, 120.5f);
  EXPECT_FLOAT_EQ(font.rectHeight, 30);
  const CatalogCategory category(3, 9, "Столы");
  EXPECT_EQ(category.id, 3);
  EXPECT_EQ(category.catalog_id, 9);
  EXPECT_EQ(category.name, "Столы");
  const ModelPrepare prepare;
  EXPECT_TRUE(prepare.customSize && prepare.enableFlypX && prepare.enableFlypZ && prepare.customMaterial);
  EXPECT_FALSE(prepare.replaceDuplicatedFurniture);
  EXPECT_EQ(prepare.furniturePlacement, FurniturePlacementLayer::FloorWallObjects);
  EXPECT_EQ(prepare.furnitureType, FurnitureType::Simple);
}

TEST(AuthoringTools, TheBoxCastSeesWhatIsAheadWithinFourUnitsButNotItself) {
  engine::World world;
  engine::SceneObject* caster = engine::SceneObject::Create("Caster");
  caster->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* cast = caster->AddComponent<BoxCastTest>();
  engine::SceneObject* wall = engine::SceneObject::Create("Wall");
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
  // The wall is 0.2 thick, so its near face is at 2.9 and within reach; moved to 6 below, the face
  // is at 5.9 and out of reach.
  wall->GetTransform().SetPosition({0, 0, 3});
  world.StepFrames(3);
  ASSERT_TRUE(cast->m_HitDetect);
  EXPECT_EQ(cast->m_Hit.collider.Get(), wall->GetComponent<engine::BoxCollider>());
  EXPECT_TRUE(cast->m_Collider->IsEnabled()) << "its own collider is on again";
  wall->GetTransform().SetPosition({0, 0, 6});
  world.StepFrames(3);
  EXPECT_FALSE(cast->m_HitDetect) << "beyond four units";
}

TEST(AuthoringTools, TheEnableLogWritesEachEvent) {
  engine::World world;
  testing_support::LogCapture log;
  engine::SceneObject* o = engine::SceneObject::Create("Logged");
  o->AddComponent<OnEnableLog>();
  // Adding the component to an active object enables it at once, so no frame is stepped before the
  // check.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "OnEnable"));
  o->SetActive(false);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "OnDisable"));
  engine::Object::DestroyImmediate(o);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "OnDestroy"));
}

}  // namespace
