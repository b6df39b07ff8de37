/*
 * Exercises cache cleaning on real files in a temporary folder, then checks what is left on disk,
 * which toast was shown and whether an error was logged. The fixture points the persistent data
 * path at that folder, fills it with small files and only then creates the cleaner, because the
 * cleaner forms its folder paths at creation. Tests either call Clean directly with four flags, or
 * go through the view, whose request waits for an answer in a dialog.
 */
#include "content/CacheCleanerController.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/CacheCleanerView.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

class CacheCleaning : public ::testing::Test {
 protected:
  CacheCleaning() {
    engine::Paths::SetPersistentDataPath(data.Path());
    for (const char* f : {"Bundles/a_android", "Bundles/Sub/b_android", "Configs/Main.json", "Textures/Icons/i.png",
                          "Textures/Icons/Deep/j.png", "Textures/loose.jpg", "Textures/Furniture/F/wood.png",
                          "Textures/Walls/brick.png", "Other/keep.txt"})
      Write(root / f);
    cleaner = engine::SceneObject::Create("Cleaner")->AddComponent<CacheCleanerController>();
  }
  // The body runs before the members are destroyed, so the global data path is reset while the
  // temporary folder object still exists.
  ~CacheCleaning() override { engine::Paths::SetPersistentDataPath({}); }

  static void Write(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // return. It creates no folders itself, hence the line above.
    std::ofstream(file) << "x";
  }
  bool Has(const char* relative) const { return fs::exists(root / relative); }
  static bool Toasted(const std::string& text) {
    // A missing manager counts as no toasts, so asking does not create one.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const auto& t : dialogs->Toasts())
        if (t.text == text) return true;
    return false;
  }
  static int ToastCount() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? static_cast<int>(dialogs->Toasts().size()) : 0;
  }

  // Declaration order matters: root is built from data, and world is destroyed before data. The
  // cleaner is a plain pointer that the fixture never deletes.
  testing_support::TempDir data;
  fs::path root = data.Path();
  engine::World world;
  CacheCleanerController* cleaner = nullptr;
};

TEST_F(CacheCleaning, ThePathsAreFormedAtCreationBelowTheDataFolder) {
  EXPECT_EQ(cleaner->path, data.Path().string());
  EXPECT_EQ(cleaner->bundlesPath, data.Path().string() + "/Bundles");
  EXPECT_EQ(cleaner->iconsPath, data.Path().string() + "/Textures/Icons/");
  EXPECT_EQ(cleaner->configsPath, data.Path().string() + "/Configs/");
  EXPECT_EQ(cleaner->texturesPath, data.Path().string() + "/Textures/");
}

TEST_F(CacheCleaning, EachChoiceDeletesOnlyItsOwnFolder) {
  struct Case {
    bool bundles, configs, textures, icons;
    std::vector<const char*> gone, kept;
  };
  // Icons lie inside Textures yet are a separate choice: the third row clears Textures around
  // Icons, the fourth removes Icons alone. With all four set, the Textures folder itself still
  // remains.
  const Case cases[] = {
      {true, false, false, false, {"Bundles"}, {"Configs/Main.json", "Textures/loose.jpg", "Textures/Icons/i.png"}},
      {false, true, false, false, {"Configs"}, {"Bundles/a_android", "Textures/loose.jpg"}},
      {false, false, true, false,
       {"Textures/loose.jpg", "Textures/Furniture", "Textures/Walls"},
       {"Textures/Icons/i.png", "Textures/Icons/Deep/j.png", "Bundles/a_android", "Configs/Main.json"}},
      {false, false, false, true, {"Textures/Icons"}, {"Textures/loose.jpg", "Textures/Walls/brick.png"}},
      {true, true, true, true, {"Bundles", "Configs", "Textures/Icons", "Textures/loose.jpg"}, {"Textures"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bundles) + std::to_string(c.configs) + std::to_string(c.textures) +
                 std::to_string(c.icons));
    // Earlier rows deleted some of these, so the tree is refilled; otherwise a "gone" check could
    // pass on a file that was already missing.
    for (const char* f : {"Bundles/a_android", "Bundles/Sub/b_android", "Configs/Main.json", "Textures/Icons/i.png",
                          "Textures/Icons/Deep/j.png", "Textures/loose.jpg", "Textures/Furniture/F/wood.png",
                          "Textures/Walls/brick.png"})
      Write(root / f);
    // Without this, the success toast of the previous row would satisfy the check below.
    engine::ui::DialogManager::Instance().ClearToasts();
    cleaner->Clean(c.bundles, c.configs, c.textures, c.icons);
    for (const char* f : c.gone) EXPECT_FALSE(Has(f)) << f;
    for (const char* f : c.kept) EXPECT_TRUE(Has(f)) << f;
    EXPECT_TRUE(Has("Other/keep.txt"));
    EXPECT_TRUE(Toasted("Кэш очищен"));
  }
}

TEST_F(CacheCleaning, NoChoiceDeletesNothingAndSaysNothingAndMissingFoldersAreSkipped) {
  cleaner->Clean(false, false, false, false);
  EXPECT_TRUE(Has("Bundles/a_android"));
  EXPECT_EQ(ToastCount(), 0);
  fs::remove_all(root / "Bundles");
  fs::remove_all(root / "Textures");
  cleaner->Clean(true, false, true, true);
  EXPECT_TRUE(Toasted("Кэш очищен")) << "missing folders are no failure";
  EXPECT_TRUE(Has("Configs/Main.json"));
}

TEST_F(CacheCleaning, AFailingStepStopsTheRestWithTheErrorToastAndNothingOutsideTheDataFolderIsTouched) {
  testing_support::TempDir outside;
  Write(outside.Path() / "precious.txt");
  // The first value climbs out with "..": with data in /tmp/a and outside in /tmp/b it gives
  // /tmp/a/../b. The others are the filesystem root, an empty path and the data folder itself.
  for (const std::string& bad : {(root / "..").string() + "/" + outside.Path().filename().string(),
                                 std::string("/"), std::string(), root.string()}) {
    SCOPED_TRACE(bad);
    engine::ui::DialogManager::Instance().ClearToasts();
    testing_support::LogCapture log;
    cleaner->configsPath = bad;
    cleaner->Clean(true, true, true, false);
    EXPECT_TRUE(fs::exists(outside.Path() / "precious.txt"));
    EXPECT_TRUE(Has("Other/keep.txt"));
    EXPECT_FALSE(Has("Bundles")) << "the step before the failure stays done";
    EXPECT_TRUE(Has("Textures/loose.jpg")) << "the steps after the failure are skipped";
    EXPECT_TRUE(Toasted("Произошла ошибка при очистке кэша"));
    EXPECT_FALSE(Toasted("Кэш очищен"));
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    // Restores what this round deleted, so the next round again proves that the bundles step ran
    // before the failure.
    Write(root / "Bundles/a_android");
  }
}

TEST_F(CacheCleaning, TheViewsConfirmAsksFirstAndOnlyYesCleans) {
  auto* view = engine::SceneObject::Create("View")->AddComponent<CacheCleanerView>();
  // Takes the addresses of the view's pointer fields, so each new toggle is stored in the view
  // itself.
  for (auto* t : {&view->cleanBundles, &view->cleanTextures, &view->cleanIcons, &view->cleanConfigs})
    *t = engine::SceneObject::Create("Toggle")->AddComponent<engine::ui::Toggle>();
  bool reported[4] = {};
  view->onClean.Add([&](bool b, bool c, bool t, bool i) {
    reported[0] = b;
    reported[1] = c;
    reported[2] = t;
    reported[3] = i;
  });
  // Assigned before the first frame step, so the controller already has its view when that frame
  // runs.
  cleaner->cacheCleanerView = view;
  world.StepFrames(1);
  view->cleanConfigs->SetIsOn(true);
  view->OnClean();
  EXPECT_FALSE(reported[0]);
  EXPECT_TRUE(reported[1]) << "the order is bundles, configurations, textures, icons";
  EXPECT_FALSE(reported[2]);
  EXPECT_FALSE(reported[3]);
  engine::ui::DialogAlert* ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->GetBody(), "Очистить кэш?");
  EXPECT_EQ(ask->GetTitle(), "Очистка кэша");
  EXPECT_TRUE(Has("Configs/Main.json")) << "nothing before the answer";
  ask->PressAffirmative();
  // No frame is stepped after the press, so the deletion must finish within PressAffirmative.
  EXPECT_FALSE(Has("Configs"));
  EXPECT_TRUE(Has("Bundles/a_android"));
}

}  // namespace
