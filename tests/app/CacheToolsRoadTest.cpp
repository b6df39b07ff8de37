// The cache cleaner and the automatic-update switches through the program itself (its start scene,
// headless, on a data folder of its own): the main menu's settings group opens the cleaner, the
// user switches textures on and confirms, and only the textures without their icons are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/AutoUpdater.h"
#include "content/CacheCleanerView.h"
#include "content/CatalogLoader.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/ShowupMenu.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_cache_tools_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;
namespace fs = std::filesystem;

// Waits with this file's single limit of 90. The result has to be asserted by the caller, because
// a wait that ran out does not stop the test by itself.
bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 90);
}

// Clicks nothing itself: it returns script text that the caller hands to Play. The point is the
// centre of the object's rectangle at the moment of the call, so the object must already be laid
// out where it will be clicked; x 100 with width 50 and y 20 with height 30 give "move 125 35".
// The visibility check is an EXPECT because gtest's ASSERT cannot be used in a function that
// returns a value.
std::string ClickOn(const engine::SceneObject& o) {
  EXPECT_TRUE(o.ActiveInHierarchy()) << o.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// Matches the scene object's name, not a caption. The first match wins, and nullptr means that no
// such button exists.
ShowupMenuButton* MenuButton(const std::string& name) {
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == name) return b;
  return nullptr;
}

// Searches just the rows the menu shows now, so nullptr can mean that there is no menu, that the
// group is closed, or that it has no such row. The switches test relies on this to see whether the
// group is still open.
ShowupMenuItem* MenuRow(const std::string& name) {
  ShowupMenu* menu = ShowupMenu::Instance();
  if (!menu) return nullptr;
  for (ShowupMenuItem* row : menu->ShownItems())
    if (row->GetSceneObject().GetName() == name) return row;
  return nullptr;
}

// Compares the whole text exactly. Without a dialog manager the answer is false.
bool Toasted(const std::string& text) {
  if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
    for (const auto& t : dialogs->Toasts())
      if (t.text == text) return true;
  return false;
}

// An output stream does not create folders, so the parents come first. The temporary stream is
// closed at the end of its statement, so the file is complete on return. The content is arbitrary:
// the test looks at existence alone.
void Write(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "data";
}

// All conditions must hold in the same frame: a loader exists, it has a catalog, it is not busy,
// and the loading view does not cover the screen. A missing "LoadingView" counts as not covering.
bool Ready() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const engine::SceneObject* loading = engine::SceneObject::Find("LoadingView");
  return loader && loader->CatalogLoaded && !loader->IsLoading() && !(loading && loading->ActiveInHierarchy());
}

// Opens the settings group of the main menu and clicks its row `name`.
void ClickSettingsRow(StartSceneFixture& program, const std::string& name) {
  // A failed ASSERT here leaves this helper, not the test that called it, so the caller has to
  // check for itself what the click should have opened.
  ShowupMenuButton* settings = MenuButton("SettingsButton");
  ASSERT_NE(settings, nullptr);
  program.Play(ClickOn(settings->GetSceneObject()), 20);
  // Looked up after the first click, since MenuRow finds a row once it is shown.
  ShowupMenuItem* row = MenuRow(name);
  ASSERT_NE(row, nullptr) << "the settings group offers " << name;
  program.Play(ClickOn(row->GetSceneObject()), 20);
}

TEST(CacheToolsRoad, TheCleanerFromTheSettingsMenuDeletesTheTexturesButKeepsTheIcons) {
  // Declared before the fixture and therefore destroyed after it, so the folder outlives the
  // program that uses it.
  testing_support::TempDir data;
  const fs::path root = data.Path();
  // Covers both neighbours of the textures folder and the icons, one of them in a subfolder, so a
  // cleaner that spared just the top level of Icons would fail.
  const std::vector<fs::path> kept = {root / "Bundles/model_android", root / "Configs/Catalog.json",
                                      root / "Textures/Icons/chair.png", root / "Textures/Icons/Sub/table.png"};
  // One file lies directly in Textures and one two folders deeper, so the deletion has to be
  // recursive.
  const std::vector<fs::path> gone = {root / "Textures/oak.jpg", root / "Textures/Furniture/Chair/wood.png"};
  for (const fs::path& f : kept) Write(f);
  for (const fs::path& f : gone) Write(f);

  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Ready));
  // A dialog left from the start could cover the menu or be taken for the cleaner's question by
  // TopDialog below.
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);

  ClickSettingsRow(program, "CacheCleanerButton");
  CacheCleanerView* view = engine::World::Current().FindObjectOfType<CacheCleanerView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsShowen()) << "the row opens the cleaner";
  // Confirmed with nothing on: the question, and "Да" deletes nothing and says nothing.
  program.Play(ClickOn(*engine::SceneObject::Find("CleanButton")), 5);
  engine::ui::DialogAlert* ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->GetBody(), "Очистить кэш?");
  EXPECT_EQ(ask->GetTitle(), "Очистка кэша");
  EXPECT_EQ(ask->GetAffirmativeText(), "Да");
  program.Play(ClickOn(*ask->GetAffirmativeButton()), 5);
  for (const fs::path& f : gone) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_FALSE(Toasted("Кэш очищен"));

  // Textures on; "Нет" keeps everything.
  program.Play(ClickOn(view->cleanTextures->GetSceneObject()), 3);
  // Checked before going on: if the click had missed the toggle, the files would survive the "Нет"
  // step for the wrong reason.
  ASSERT_TRUE(view->cleanTextures->GetIsOn());
  program.Play(ClickOn(*engine::SceneObject::Find("CleanButton")), 5);
  // Fetched anew after each click on the clean button, as the pointer from the previous question
  // belongs to a dialog already answered.
  ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  ASSERT_NE(ask->GetDismissiveButton(), nullptr);
  program.Play(ClickOn(*ask->GetDismissiveButton()), 5);
  for (const fs::path& f : gone) EXPECT_TRUE(fs::exists(f)) << f;

  // The textures toggle is not clicked again: it is still on after the refusal, and another click
  // would switch it off.
  program.Play(ClickOn(*engine::SceneObject::Find("CleanButton")), 5);
  ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  program.Play(ClickOn(*ask->GetAffirmativeButton()), 5);
  for (const fs::path& f : kept) EXPECT_TRUE(fs::exists(f)) << "kept: " << f;
  for (const fs::path& f : gone) EXPECT_FALSE(fs::exists(f)) << "deleted: " << f;
  EXPECT_FALSE(fs::exists(root / "Textures/Furniture")) << "the textures' other folders go with their files";
  EXPECT_TRUE(Toasted("Кэш очищен"));
}

// Two programs run one after the other on the same data folder; what the second one knows of the
// switches can come just from what the first stored.
TEST(CacheToolsRoad, TheThreeSwitchesOfTheSettingsMenuAreStoredAndReadAgainAtStart) {
  testing_support::TempDir data;
  {
    // Lives in an inner scope, so the first program is gone before the second is built.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Ready));
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(2);
    AutoUpdater* updater = engine::World::Current().FindObjectOfType<AutoUpdater>(true);
    ASSERT_NE(updater, nullptr);
    EXPECT_FALSE(updater->GetAutoUpdateBundles()) << "a first start updates nothing by itself";
    EXPECT_FALSE(updater->GetAutoUpdateTextures());
    EXPECT_FALSE(engine::Settings::HasKey("AutoUpdateCatalogs"));
    ShowupMenuButton* settings = MenuButton("SettingsButton");
    ASSERT_NE(settings, nullptr);
    program.Play(ClickOn(settings->GetSceneObject()), 20);
    for (const char* row : {"AutoUpdateBundlesSwitch", "AutoUpdateTexturesSwitch", "AutoUpdateCatalogsSwitch"}) {
      ShowupMenuItem* item = MenuRow(row);
      ASSERT_NE(item, nullptr) << row;
      ASSERT_TRUE(item->IsSwitch()) << row;
      EXPECT_FALSE(item->toggle->GetIsOn()) << row;
    }
    program.Play(ClickOn(MenuRow("AutoUpdateBundlesSwitch")->GetSceneObject()), 10);
    // The click on a row may have closed the group. The settings button is clicked again just when
    // the row is not shown, as clicking it on an open group could close it.
    if (!MenuRow("AutoUpdateCatalogsSwitch")) program.Play(ClickOn(settings->GetSceneObject()), 20);
    ASSERT_NE(MenuRow("AutoUpdateCatalogsSwitch"), nullptr);
    program.Play(ClickOn(MenuRow("AutoUpdateCatalogsSwitch")->GetSceneObject()), 10);
    EXPECT_TRUE(updater->GetAutoUpdateBundles());
    EXPECT_EQ(engine::Settings::GetInt("AutoUpdateBundles", -1), 1);
    // The default of -1 tells a key never written from a stored 0, which would also read as "off".
    EXPECT_EQ(engine::Settings::GetInt("AutoUpdateTextures", -1), -1) << "not switched, not stored";
    EXPECT_EQ(engine::Settings::GetInt("AutoUpdateCatalogs", -1), 1);
    engine::Settings::Save();
  }
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  // A few frames are enough here: the switches come from the stored settings, so the test does not
  // wait for Ready.
  again.Frames(3);
  AutoUpdater* updater = engine::World::Current().FindObjectOfType<AutoUpdater>(true);
  ASSERT_NE(updater, nullptr);
  EXPECT_TRUE(updater->GetAutoUpdateBundles());
  EXPECT_FALSE(updater->GetAutoUpdateTextures());
  EXPECT_TRUE(updater->GetAutoUpdateCatalogs()) << "the stored choice is the catalog updater's";
}

}  // namespace

}  // namespace app_cache_tools_road_test_file
