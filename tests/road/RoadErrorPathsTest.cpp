// The error paths along a user's road, through the program itself (its start scene, headless, on
// the demo factory's content, scripted input only).
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <utility>
#include <cmath>
#include <functional>
#include <vector>
#include <string>
#include <thread>

#include "app/lib/ContentRoot.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/MeshRenderer.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/DescriptionMenu.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Settings.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "engine/core/SettingsStore.h"
#include "prices/ExelManager.h"
#include "projects/RoomItem.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/road/RoadSteps.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/panels/ShowupMenu.h"

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;
using road::ClickMenuRow;
using road::ProjectTile;

bool ProjectsWindowShown() {
  engine::SceneObject* window = engine::SceneObject::Find("ProjectsWindow");
  return window && window->ActiveInHierarchy();
}

// Clicks the project's tile in the projects window: the start window at a start with stored
// projects, else opened from the file menu.
void OpenFromProjectsWindow(StartSceneFixture& program, const std::string& name) {
  if (!ProjectsWindowShown()) {
    ASSERT_TRUE(ClickMenuRow(program, "FileButton", "OpenProjectsButton"));
  }
  RoomItem* tile = ProjectTile(name);
  ASSERT_NE(tile, nullptr) << "the projects window lists " << name;
  ASSERT_TRUE(tile->roomPoolItem.Exists());
  program.Play(ClickAt(tile->roomPoolItem->GetSceneObject()), 10);
}

std::string TopAlert() {
  auto* top = engine::ui::DialogManager::Instance().TopDialog();
  return top ? top->GetBody() + " / " + top->GetTitle() : "<none>";
}

// The plan's shape: rooms and walls with their lengths (mm).
std::string PlanShape() {
  PlanArea::PlanFloor& floor = *PlanManager::Inst->planArea->FirstFloor();
  std::string shape = std::to_string(floor.RoomsCount()) + " rooms:";
  for (const auto& wall : floor.Walls()) shape += " " + std::to_string(std::lround(wall->Length() * 1000));
  return shape;
}

// The open project saved from the file menu's `row`, the name asked for typed and confirmed; it is
// stored under that name.
void SaveFromTheFileMenu(StartSceneFixture& program, const std::string& name, const std::string& row = "SaveProjectButton") {
  ASSERT_TRUE(ClickMenuRow(program, "FileButton", row));
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr) << row << " asks for a name";
  program.Play(TypeInto(Centre(prompt->GetInputField()->GetSceneObject()), name), 3);
  program.Play(ClickAt(*prompt->GetAffirmativeButton()), 10);
  const std::vector<std::string> names = PlanManager::PlanSaver().Names();
  ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is stored";
}

TEST(RoadErrorPaths, ATruncatedProjectGivesTheClearAlertAndLosesNothingElse) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  std::string whole, broken;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(road::WaitForCatalogs(program));
    program.Frames(10);
    PlayersPrefsJSONSaver& store = PlanManager::PlanSaver();
    // Saved from the file menu, then under a second name with its "Сохранить как".
    SaveFromTheFileMenu(program, "Целый");
    SaveFromTheFileMenu(program, "Обрезанный", "SaveProjectAsButton");
    if (HasFatalFailure()) return;
    // The second project's text cut in the middle, as a half-written copy leaves it.
    whole = store.GetDataJSON("Целый");
    const std::string full = store.GetDataJSON("Обрезанный");
    ASSERT_GT(full.size(), 100u);
    broken = full.substr(0, full.size() / 2);
    ASSERT_TRUE(engine::Settings::SetString(store.GetCorrectNameJSON("Обрезанный"), broken));
  }
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  ASSERT_TRUE(road::WaitForCatalogs(again));
  again.Frames(10);
  // The start window offers the stored projects; the user begins a new one.
  if (ProjectsWindowShown()) {
    engine::Transform* fresh = engine::SceneObject::Find("ProjectsWindow")->GetTransform().Find("Новый проект");
    ASSERT_NE(fresh, nullptr);
    again.Play(ClickAt(fresh->GetSceneObject()), 20);
    // The open project is not kept.
    ASSERT_TRUE(AnswerAlert(again, "НЕТ")) << "a new project asks whether to save the open one: " << TopAlert();
    again.Frames(5);
    ASSERT_FALSE(ProjectsWindowShown()) << "a new project closes the start window";
  }
  // The open project: a room of the start with a wall drawn beside it.
  const engine::Vector2 from(1500, 300), to(1700, 300);
  again.Play(ClickAt({1632, 1050}), 5);  // walls mode
  again.Play(Gesture(from, to), 5);
  const std::string open = PlanShape();
  const std::string title = PlanManager::Inst->GetCurrentProjectName();

  OpenFromProjectsWindow(again, "Обрезанный");
  again.Frames(120);
  EXPECT_EQ(TopAlert(), std::string(RoomManager::kUnreadableProjectMessage) + " / Ошибка");
  EXPECT_EQ(PlanShape(), open) << "the open project stays as it was";
  EXPECT_EQ(PlanManager::Inst->GetCurrentProjectName(), title) << "and keeps its name";
  // Nothing stored is touched: both texts as they were, both names listed.
  PlayersPrefsJSONSaver& store = PlanManager::PlanSaver();
  EXPECT_EQ(store.GetDataJSON("Обрезанный"), broken);
  EXPECT_EQ(store.GetDataJSON("Целый"), whole);
  const std::vector<std::string> names = store.Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Целый"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Обрезанный"), names.end());

  // The alert closed by its "OK", the other project opens.
  ASSERT_TRUE(AnswerAlert(again, "OK"));
  EXPECT_EQ(TopAlert(), "<none>");
  OpenFromProjectsWindow(again, "Целый");
  ASSERT_TRUE(road::StepsUntil(again, [] { return PlanManager::Inst->GetCurrentProjectName() == "Целый"; }, 30));
  again.Frames(120);
  EXPECT_EQ(PlanManager::Inst->planArea->FirstFloor()->RoomsCount(), 1);
  EXPECT_EQ(TopAlert(), "<none>");
}

// The first item of a catalog whose name begins with `prefix`, with its subcatalog's name.
std::pair<std::string, Furniture*> FindItem(const std::string& catalog, const std::string& prefix) {
  for (Catalog* c : FurnitureData::inst()->Catalogs())
    if (c->name == catalog)
      for (SubCatalog& sub : c->subCatatlogs)
        for (Furniture& item : sub.furnitures)
          if (item.name.rfind(prefix, 0) == 0) return {sub.name, &item};
  return {};
}

// Drags the item's card from the catalog browser into the scene at `to` and waits for its model
// (or its failure); the browser goes back to the catalogs.
void DragIn(StartSceneFixture& program, const std::string& catalog, const std::string& prefix, engine::Vector2 to) {
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  const auto [subcatalog, item] = FindItem(catalog, prefix);
  ASSERT_NE(item, nullptr) << "the demo factory has a " << prefix;
  auto entry = [&](const std::string& name) { return menus->mainCatalog->FindItem(name); };
  ASSERT_NE(entry(catalog), nullptr);
  program.Play(ClickAt(entry(catalog)->GetSceneObject()), 3);
  if (!entry(subcatalog)) {
    std::string hits;
    for (const auto& hit : engine::ui::EventSystem::RaycastAll(Centre(entry(catalog)->GetSceneObject())))
      hits += hit.gameObject->GetName() + " (" + std::to_string(hit.sortingOrder) + ") ";
    ADD_FAILURE() << "the click on " << catalog << " reaches " << hits;
  }
  ASSERT_NE(entry(subcatalog), nullptr);
  program.Play(ClickAt(entry(subcatalog)->GetSceneObject()), 3);
  FurnitureItem* card = nullptr;
  for (auto& h : menus->itemsPanel->furnitureItems)
    if (h.Exists() && h->furniture == item) card = h.Get();
  ASSERT_NE(card, nullptr) << "the card of " << item->name;
  program.Play(Gesture(Centre(card->GetSceneObject()), to, 12), 5);
  ASSERT_TRUE(road::StepsUntil(program, [&] {
    const auto c = BundlesLoader::Instance()->FindContainer(item->GetUrl());
    return c && c->IsDone();
  })) << "the model of " << item->name << " is answered";
  program.Frames(10);
  program.Play(ClickAt(*menus->itemsPanel->title->backButton), 3);
  program.Play(ClickAt(*menus->mainCatalog->title->backButton), 3);
}

TEST(RoadErrorPaths, APieceWhoseModelIsMissingFromThePackShowsAsABoxAndTheRoadGoesOn) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  // A copy of the pack, to take the bed's model out of it.
  TempDir pack;
  std::filesystem::copy(DemoContentPack::Folder(), pack.Path() / "pack", std::filesystem::copy_options::recursive);
  road::ContentRootScope root((pack.Path() / "pack").string());
  TempDir data;
  std::string model;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(road::WaitForCatalogs(program));
    program.Frames(10);
    DragIn(program, "Спальня", "Кровать", {1920 * 0.45f, 1080 * 0.4f});
    DragIn(program, "Гостиная", "Угловой диван", {1920 * 0.6f, 1080 * 0.35f});
    SaveFromTheFileMenu(program, "Спальня");
    model = FindItem("Спальня", "Кровать").second->linkModelName;
  }
  // The bed's model gone from the pack (and from what the program keeps of it).
  int removed = 0;
  for (const std::filesystem::path& folder : {pack.Path() / "pack", data.Path()})
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
      if (file.is_regular_file() && file.path().filename().string().rfind(model + "_", 0) == 0)
        removed += std::filesystem::remove(file.path());
  ASSERT_GE(removed, 1) << "the bed's bundle " << model;

  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  ASSERT_TRUE(road::WaitForCatalogs(again));
  again.Frames(10);
  Furniture* bed = FindItem("Спальня", "Кровать").second;
  ASSERT_NE(bed, nullptr);
  OpenFromProjectsWindow(again, "Спальня");
  RoomObject* placedBed = nullptr;
  ASSERT_TRUE(road::StepsUntil(again, [&] {
    int arrived = 0;
    placedBed = nullptr;
    for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>()) {
      const FurnitureController* fc = ro->furnitureController.Get();
      if (!ro->SkinTrs() || !fc || !fc->furnitureModel) continue;
      ++arrived;
      if (fc->furnitureModel == bed) placedBed = ro;
    }
    return arrived == 2 && placedBed;
  }, 60)) << "both pieces come back, the bed without its model";
  again.Frames(60);
  EXPECT_NE(placedBed->SkinTrs()->GetSceneObject().GetComponentInChildren<engine::MeshRenderer>(), nullptr)
      << "a box stands for the bed";
  EXPECT_NEAR(placedBed->Size().x, bed->size.width, 0.01f) << "of the bed's size";
  EXPECT_NEAR(placedBed->Size().y, bed->size.height, 0.01f);
  EXPECT_FLOAT_EQ(placedBed->furnitureController->GetPrice(), static_cast<float>(demo_factory::PriceOf(bed->id)))
      << "and priced";
  EXPECT_EQ(TopAlert(), "<none>") << "nothing stops the road";

  // The road goes on: a table comes in with its model, and the project saved again keeps the
  // bed's model address.
  DragIn(again, "Гостиная", "Дубовый стол", {1920 * 0.5f, 1080 * 0.3f});
  int pieces = 0;
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>())
    pieces += ro->furnitureController.Exists() && ro->furnitureController->furnitureModel != nullptr;
  EXPECT_EQ(pieces, 3);
  // Saved from the file menu under the name it was opened by.
  ASSERT_EQ(PlanManager::Inst->GetCurrentProjectName(), "Спальня");
  ASSERT_TRUE(ClickMenuRow(again, "FileButton", "SaveProjectButton"));
  EXPECT_NE(PlanManager::PlanSaver().GetDataJSON("Спальня").find(bed->GetUrl()), std::string::npos);
}

// While it lives, this thread is held to the files' modes even as a superuser (who may otherwise
// write into any folder); the effective capabilities come back at its end.
class FileModesHold {
 public:
  FileModesHold() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
    held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    holding_ = syscall(SYS_capset, &header_, held) == 0;
  }
  ~FileModesHold() {
    if (holding_) syscall(SYS_capset, &header_, saved_);
  }
  FileModesHold(const FileModesHold&) = delete;
  FileModesHold& operator=(const FileModesHold&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool holding_ = false;
};

TEST(RoadErrorPaths, SavingIntoAReadOnlyFolderGivesTheAlertAndKeepsTheProjectOpenAndUnsaved) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  namespace fs = std::filesystem;
  fs::permissions(data.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  struct Writable {
    fs::path folder;
    ~Writable() { fs::permissions(folder, fs::perms::owner_all); }
  } writable{data.Path()};
  FileModesHold hold;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  if (engine::Settings::Store().IsPersistent()) GTEST_SKIP() << "the folder cannot be made read-only here";
  ASSERT_TRUE(road::WaitForCatalogs(program));
  program.Frames(10);
  engine::ui::DialogManager::Instance().HideAll();
  // The open project: the start's room with a wall drawn beside it.
  program.Play(ClickAt({1632, 1050}), 5);  // walls mode
  program.Play(Gesture({1500, 300}, {1700, 300}), 5);
  const std::string open = PlanShape();
  engine::ui::DialogManager::Instance().ClearToasts();

  // Saved from the file menu under a new name.
  ASSERT_TRUE(ClickMenuRow(program, "FileButton", "SaveProjectButton"));
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr) << "the new project asks for its name";
  program.Play(TypeInto(Centre(prompt->GetInputField()->GetSceneObject()), "Дача"), 3);
  program.Play(ClickAt(*prompt->GetAffirmativeButton()), 10);
  EXPECT_EQ(TopAlert(), "Не удалось сохранить проект! / Ошибка");
  EXPECT_EQ(PlanShape(), open) << "the project stays open as it is";
  const std::vector<std::string> names = PlanManager::PlanSaver().Names();
  EXPECT_EQ(std::find(names.begin(), names.end(), "Дача"), names.end()) << "and unsaved";
  EXPECT_EQ(engine::Settings::GetString("LastProject"), "") << "nothing to continue at the next start";
  EXPECT_EQ(engine::ui::DialogManager::Instance().CurrentToast(), nullptr) << "no word of a saved project";
}

}  // namespace
