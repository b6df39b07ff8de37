// The projects window built as in the start scene: the browser merges local, cloud, disk and backup
// names into one tile each, sorts them by date (cloud first, newest local first) or by name in the
// Russian collation, filters by location, company and name, and the search box filters half a
// second after the last typed text, ignoring letter case. Also the baked-plan records and list
// reading, the template folder scan and the plan attributes' configuration.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "projects/BakedPlanLoader.h"
#include "projects/FileJsonSaver.h"
#include "projects/IProjectsBrowserHost.h"
#include "projects/IRenderLists.h"
#include "projects/PlanAttributesManager.h"
#include "projects/PlanTemplates.h"
#include "projects/PlanTemplatesController.h"
#include "projects/ProjectsWindowBuilder.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/RoomManagerNetController.h"
#include "projects/RoomsListPanel.h"
#include "projects/SearchController.h"
#include "projects/SortingView.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "plan/PlanManager.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

// Stands in for the application behind the browser. Each request is recorded in "opened" as a kind
// and a name, such as "delete:Дача", so a test can tell which action was asked for; opening a
// project by name is recorded without a prefix.
class FakeHost : public IProjectsBrowserHost {
 public:
  std::map<std::string, ProjectLocationType> locations;
  std::vector<std::string> opened;
  void LoadProject(const std::string& name) override { opened.push_back(name); }
  void LoadBakedProject(const std::string& name) override { opened.push_back("baked:" + name); }
  void LoadTemplateBakedProject(const std::string& name) override { opened.push_back("template baked:" + name); }
  void LoadProjectFromJson(const std::string& json) override { opened.push_back("json:" + json); }
  void CreateNewProject() override { opened.push_back("new"); }
  void DeleteProject(const std::string& name) override { opened.push_back("delete:" + name); }
  void SaveProjectToFile(const std::string& name) override { opened.push_back("file:" + name); }
  ProjectLocationType LocationOf(const std::string& name) const override {
    const auto at = locations.find(name);
    // A name without an entry counts as Local, so tests list just the backups and disk files.
    return at == locations.end() ? ProjectLocationType::Local : at->second;
  }
  void UpdatePlanProjects() override {}
  std::string LastProject() const override { return last; }
  std::map<std::string, std::vector<std::string>> StoredPlanAttributes(const std::string& project) const override {
    const auto at = stored.find(project);
    return at == stored.end() ? std::map<std::string, std::vector<std::string>>{} : at->second;
  }
  // Keyed by project, then by attribute name, with the chosen values as the list.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> stored;
  std::string ProjectName() const override { return name; }
  std::string SerializePlan() const override { return "{}"; }
  std::vector<std::uint8_t> PlanIconPng(int) const override { return {}; }
  std::string name;
  std::string last;
};

// Builds a cloud project from the fields these tests use; without a company argument the project
// belongs to none.
ProjectData Cloud(int id, const std::string& name, const std::string& company = "") {
  ProjectData p;
  p.id = id;
  p.name = name;
  p.companyName = company;
  return p;
}

// Builds the real window over a fake host and a temporary data folder. The scene objects belong to
// the world; the fixture keeps plain pointers to them, which hold as long as the world does.
class Browser : public ::testing::Test {
 protected:
  Browser() {
    engine::Paths::SetPersistentDataPath(dir.Path() / "data");
    engine::Paths::SetStreamingAssetsPath(dir.Path() / "assets");
    // The host and both paths are set before the window is built, because the components it
    // creates may ask for them at once.
    Provider<IProjectsBrowserHost>::Set([this]() -> IProjectsBrowserHost* { return &host; });
    managers = engine::SceneObject::Create("managers");
    cloud = managers->AddComponent<RoomManagerNetController>();
    window = &BuildProjectsWindow(*managers);
    list = window->roomsListPanel.Get();
    // One frame lets the new components start before a test uses them.
    world.Step(1.0f / 60);
  }
  ~Browser() override {
    // "host" is declared after "world" and so is destroyed first. The provider must stop handing
    // it out before the world takes its components down.
    Provider<IProjectsBrowserHost>::Set(nullptr);
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetStreamingAssetsPath({});
  }
  // The cloud list as the client holds it, answered from its cache (no request).
  void CloudList(std::vector<ProjectData> projects) {
    cloud->projects = std::move(projects);
    // A request time far ahead of the clock makes the list count as fresh, so showing the window
    // uses these projects instead of asking a server.
    cloud->lastTimeRequestProjects = 1e9f;
  }
  // Follows the order the application uses: show the window, hand over the local names, then run a
  // frame so that created and removed tiles settle before anything is read.
  void Show(const std::vector<std::string>& local) {
    window->ShowWindowWithRoomListPanel();
    list->ShowRooms(local, PlanManager::PlanSaver());
    world.Step(1.0f / 60);
  }
  // Includes the tiles a filter has hidden, so it tests sorting alone; Visible gives the same
  // order without them.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (RoomItem* r : list->ShownOrder()) out.push_back(r->GetName());
    return out;
  }
  std::vector<std::string> Visible() const {
    std::vector<std::string> out;
    for (RoomItem* r : list->ShownOrder())
      if (r->GetSceneObject().ActiveSelf()) out.push_back(r->GetName());
    return out;
  }
  // Advances the world in frames of a sixtieth of a second, rounded up to a whole frame. Time
  // passes only through these steps, so the tests of delays don't depend on the machine's speed.
  void Seconds(float s) {
    for (float t = 0; t < s; t += 1.0f / 60) world.Step(1.0f / 60);
  }

  testing_support::TempDir dir;
  engine::World world;
  FakeHost host;
  engine::SceneObject* managers = nullptr;
  RoomManagerNetController* cloud = nullptr;
  ProjectsWindowCotroller* window = nullptr;
  RoomsListPanel* list = nullptr;
};

TEST_F(Browser, LocalAndCloudNamesMergeIntoOneTileEachAndSortByDateCloudFirst) {
  CloudList({Cloud(7, "Дача"), Cloud(8, "Офис")});
  Show({"Кухня", "Дача", "Спальня"});
  // Three local and two cloud names give four tiles, because "Дача" occurs in both lists.
  ASSERT_EQ(list->Rooms().size(), 4u);
  RoomItem* dacha = list->FindRoom("Дача");
  ASSERT_NE(dacha, nullptr);
  EXPECT_EQ(dacha->LocationType, ProjectLocationType::Cloud) << "a name both local and cloud is one cloud tile";
  EXPECT_EQ(dacha->ProjectId, 7);
  // The cloud tiles come first, the higher id ahead. Among the local ones the name later in the
  // list counts as newer, so "Спальня" precedes "Кухня".
  EXPECT_EQ(Order(), (std::vector<std::string>{"Офис", "Дача", "Спальня", "Кухня"}));
  EXPECT_TRUE(window->IsViewShowen());

  list->SortByName();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Дача", "Кухня", "Офис", "Спальня"}));
  list->ResetSort();
  EXPECT_EQ(Order().size(), 4u);

  // The same list again keeps the tiles; a name gone loses its tile.
  RoomItem* kitchen = list->FindRoom("Кухня");
  Show({"Кухня"});
  // The same pointer proves that the tile was kept and not rebuilt, so references to it survive a
  // refresh.
  EXPECT_EQ(list->FindRoom("Кухня"), kitchen);
  EXPECT_EQ(list->FindRoom("Спальня"), nullptr);
  list->RemoveProject("Кухня");
  world.Step(1.0f / 60);
  EXPECT_EQ(list->FindRoom("Кухня"), nullptr);
  // The two cloud tiles remain: they come from the cached cloud list, so a shorter local list
  // doesn't remove them.
  EXPECT_EQ(list->Rooms().size(), 2u);
}

TEST_F(Browser, BackupsShowOnlyUnderTheirFilterAndLocalShowsNeitherDiskFilesNorBackups) {
  host.locations = {{"Старый", ProjectLocationType::Backup}, {"Файл", ProjectLocationType::LocalFromDisk}};
  Show({"Старый", "Кухня", "Файл"});
  // Without a filter, files from disk are shown and backups are not. "Файл" comes first as the
  // later, and so newer, of the two.
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Файл", "Кухня"}));
  list->SetFilter(static_cast<int>(ProjectLocationType::Backup));
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Старый"}));
  list->SetFilter(static_cast<int>(ProjectLocationType::Local));
  // The Local filter is narrower than the unfiltered view: it drops the disk file as well.
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Кухня"}));
  list->SetFilter(-1);
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Кухня"})) << "-1 is ignored";
  list->ResetFilterProjects();
  // Back to the two default tiles; the reset doesn't bring out the backup.
  EXPECT_EQ(Visible().size(), 2u);
}

TEST_F(Browser, TheSearchFiltersOnceHalfASecondAfterTheLastTextAndIgnoresCase) {
  Show({"Кухня большая", "Спальня", "Кухонный угол"});
  SearchController* search = list->searchController.Get();
  ASSERT_NE(search, nullptr);
  engine::ui::InputField* input = window->projectsWindowView->searchView->searchInput.Get();
  input->SetText("КУ");
  Seconds(0.2f);
  input->SetText("КУХ");
  Seconds(0.4f);
  // Now 0.6 seconds have passed since "КУ" but just 0.4 since "КУХ". Were the wait counted from
  // the first text, the filter would already have run.
  EXPECT_EQ(Visible().size(), 3u) << "nothing before half a second after the last text";
  Seconds(0.2f);
  // "КУХ" in capitals finds both names that begin with "Кух", so the search compares without
  // regard to case and matches part of a name.
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Кухонный угол", "Кухня большая"}));
  input->SetText("нет такого");
  Seconds(0.6f);
  EXPECT_TRUE(Visible().empty());
  input->SetText("");
  Seconds(0.6f);
  EXPECT_EQ(Visible().size(), 3u);
  // The name filter itself is exact about case.
  list->FilterByName("кухня");
  EXPECT_TRUE(Visible().empty());
  list->ResetSearchRoom();
  EXPECT_EQ(Visible().size(), 3u);
}

TEST_F(Browser, TheCompanySelectorShowsOnlyWhenATileBelongsToTheCurrentCompany) {
  CloudList({Cloud(1, "Чужой", "Другая")});
  Show({"Кухня"});
  ASSERT_TRUE(list->companyFilterView.Exists());
  // There is a company tile, but its company isn't the current one, so the selector would have
  // nothing useful to switch to and stays hidden.
  EXPECT_FALSE(list->companyFilterView->GetSceneObject().ActiveSelf());
  list->FilterByCompany("Другая");
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Чужой"}));
  // kNoCompany selects the tiles without a company, which here is the local project.
  list->FilterByCompany(RoomsListPanel::kNoCompany);
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Кухня"}));
}

TEST_F(Browser, AnAttributeFilterShowsOnlyTilesWithMatchingAttributes) {
  Show({"Кухня", "Спальня"});
  // Just one tile gets attributes. The other shows that a project without them drops out as soon
  // as a value is selected.
  list->FindRoom("Кухня")->SetPlanAttributes({{"Стиль", {"Модерн"}}});
  const RoomsListPanel::AttributesMap none;
  list->Filter(&none);
  EXPECT_EQ(Visible().size(), 2u) << "an empty selection changes nothing";
  // One matching value within an attribute is enough: "Кухня" has "Модерн" but not "Хай-тек" and
  // still passes.
  const RoomsListPanel::AttributesMap modern{{"Стиль", {"Модерн", "Хай-тек"}}};
  list->Filter(&modern);
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Кухня"}));
  const RoomsListPanel::AttributesMap other{{"Стиль", {"Скандинавский"}}};
  list->Filter(&other);
  EXPECT_TRUE(Visible().empty());
  list->ResetFilter();
  EXPECT_EQ(Visible().size(), 2u);
}

TEST_F(Browser, TheAttributeFilterPanelBuildsItsMenuAndFiltersByWhatProjectsWereStoredWith) {
  PlanAttributesManager* manager = PlanAttributesManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The configuration has to be loaded before the panel opens, as the menu builds its columns and
  // rows from it.
  manager->ParceFromJson(R"({"attributes":[{"name":"Стиль","attributes":["Модерн","Лофт"]},)"
                         R"({"name":"Тип планировки","attributes":["тип 1","тип 2"]}]})");
  // The attributes come from the host by project name when the tiles are shown, so they are set
  // before Show. "Прихожая" is left without any.
  host.stored["Кухня"] = {{"Стиль", {"Модерн"}}};
  host.stored["Спальня"] = {{"Стиль", {"Лофт"}}, {"Тип планировки", {"тип 2"}}};
  Show({"Кухня", "Спальня", "Прихожая"});
  ProjectsWindowView* view = window->projectsWindowView.Get();
  ASSERT_TRUE(view->attributesFilterButton.Exists());
  EXPECT_TRUE(view->attributesFilterButton->ActiveSelf()) << "beside the search of the projects list";
  PlanAttributesFilter* filter = view->attributesFilter.Get();
  ASSERT_NE(filter, nullptr);
  view->attributesFilterButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(filter->filterPanel->ActiveSelf());
  PlanAttributesMenu* menu = filter->attributesMenu.Get();
  ASSERT_EQ(menu->items.size(), 2u);
  // The order of the columns isn't relied on, so the wanted one is picked by the name of its scene
  // object.
  PlanAttributeView* style = menu->items[0]->GetSceneObject().GetName() == "Стиль" ? menu->items[0].Get()
                                                                                    : menu->items[1].Get();
  ASSERT_EQ(style->pais.size(), 2u);
  // Laid out as columns, a row under the other.
  const engine::Rect first = engine::ui::RectTransform::Of(style->pais[0]->GetSceneObject())->GetScreenRect();
  const engine::Rect second = engine::ui::RectTransform::Of(style->pais[1]->GetSceneObject())->GetScreenRect();
  // Screen y grows upwards, so the first row has the larger y and must lie at least one row height
  // above the second.
  EXPECT_GE(first.y - second.y, first.height) << "the rows do not overlap";
  const engine::Rect a = engine::ui::RectTransform::Of(menu->items[0]->GetSceneObject())->GetScreenRect();
  const engine::Rect b = engine::ui::RectTransform::Of(menu->items[1]->GetSceneObject())->GetScreenRect();
  // The absolute distance is taken because either column may be the left one.
  EXPECT_GE(std::abs(b.x - a.x), a.width) << "nor do the columns";
  EXPECT_EQ(style->pais[0]->GetTitle(), "Модерн");
  EXPECT_FALSE(style->pais[0]->GetStatus());

  // Nothing chosen: applying changes nothing.
  filter->ApplyFilter();
  EXPECT_EQ(Visible().size(), 3u);
  // "Лофт" switched on by the user: only the bedroom, stored with it, stays.
  style->pais[1]->materialCheckbox->SetIsOn(true);
  // Just the switched-on values enter the selection, so "Модерн" is absent although it is in the
  // same column.
  EXPECT_EQ(filter->PlanAttributes().ToDictionary().at("Стиль"), (std::vector<std::string>{"Лофт"}));
  filter->ApplyFilter();
  // The choice takes effect on ApplyFilter, not on the click. "Кухня" has the attribute with
  // another value and "Прихожая" lacks it, so both go.
  EXPECT_EQ(Visible(), (std::vector<std::string>{"Спальня"}));
  // Shown again, the menu keeps its rows and the choice.
  filter->Hide();
  filter->Show();
  // Still two rows: showing the panel again must reuse the existing ones, or they would pile up
  // with each opening and the choice would be lost.
  EXPECT_EQ(style->pais.size(), 2u);
  EXPECT_TRUE(style->pais[1]->GetStatus());
  // Cleared: every project again, nothing chosen.
  filter->ClearFilter();
  // Clearing resets the checkboxes and also applies at once, with no further ApplyFilter.
  EXPECT_EQ(Visible().size(), 3u);
  EXPECT_FALSE(style->pais[1]->GetStatus());
  // Off the projects list (the templates cell) the button and the panel go.
  window->ShowPlanTemplates();
  EXPECT_FALSE(view->attributesFilterButton->ActiveSelf());
  EXPECT_FALSE(filter->filterPanel->ActiveSelf());
}

TEST_F(Browser, TheTemplatesTabListsTheFolderTemplatesAndOpensTheChosenOne) {
  const auto folder = dir.Path() / "data" / "Templates";
  std::filesystem::create_directories(folder);
  // Written through the real saver, since the template scan has to unpack the project text from
  // the file; the text file beside it must not become a template.
  ASSERT_TRUE(FileJsonSaver::SaveToFile((folder / "Студия.qzx").string(), R"({"plan":"studio"})"));
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "notes.txt", "x"));
  PlanTemplates* templates = PlanTemplates::Instance();
  ASSERT_NE(templates, nullptr);
  window->ShowWindow();
  // Choosing the tab is what starts the folder scan here. The frame that follows gives the grid
  // time to create its items.
  window->projectsWindowView->OnSelectTemplatesProjects();
  world.Step(1.0f / 60);
  ASSERT_TRUE(templates->FindTemplate("Студия"));
  EXPECT_EQ(templates->GetTemplate("Студия"), R"({"plan":"studio"})");
  PlanTemplatesView* grid = window->planTemplatesView.Get();
  std::vector<PlanTemplatesViewItem*> items = grid->Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Title(), "Студия");
  items[0]->onClick.Invoke();
  ASSERT_FALSE(host.opened.empty());
  // A template is opened by its text and not by its name, so the host receives a new project and
  // no stored one of the same name is touched.
  EXPECT_EQ(host.opened.back(), R"(json:{"plan":"studio"})");
}

// A render service's list: items under its own view until a container borrows them.
template <class I>
class FakeList : public I {
 public:
  // Both items start under the list's own scene object, so a test can tell lent items from
  // returned ones by their parent.
  explicit FakeList(const char* name) : own(engine::SceneObject::Create(name)) {
    for (int i = 0; i < 2; ++i) {
      items.push_back(engine::SceneObject::Create("item"));
      items.back()->GetTransform().SetParent(&own->GetTransform(), false);
    }
  }
  void GetRenderesList() override { calls.push_back("mine"); }
  void ClearItems() override { calls.push_back("clear"); }
  void ClearTemplatesItems() override { calls.push_back("clear templates"); }
  // Lending changes the parent and nothing else; the items remain the list's own and are the same
  // objects before and after.
  void SetContainer(engine::Transform* container) override {
    calls.push_back("borrow");
    for (engine::SceneObject* item : items) item->GetTransform().SetParent(container, false);
  }
  bool IsViewShowen() const override { return shown; }
  // True if every item hangs directly under the given container; an item left behind makes it
  // false.
  bool Under(const engine::Transform* container) const {
    for (engine::SceneObject* item : items)
      if (item->GetTransform().GetParent() != container) return false;
    return true;
  }
  engine::SceneObject* own;
  std::vector<engine::SceneObject*> items;
  std::vector<std::string> calls;
  bool shown = false;
};

struct FakeRenders : FakeList<IRendersList> {
  FakeRenders() : FakeList("RenderView") {}
  void GetTemplatesRenderesList() override { calls.push_back("templates"); }
  // The return path of SetContainer: the items go back under the list's own view. The panorama
  // interface as faked here has no such call, so closing the window treats the two lists
  // differently.
  void SetViewContainer() override {
    calls.push_back("give back");
    for (engine::SceneObject* item : items) item->GetTransform().SetParent(&own->GetTransform(), false);
  }
};

struct FakePanoramas : FakeList<IPanoramasList> {
  FakePanoramas() : FakeList("PanoramaView") {}
  void GetPanoramasTempaltesList() override { calls.push_back("templates"); }
};

TEST_F(Browser, TheRendersAndPanoramasTabsLoadTheirListsAndShowTheirItemsUntilTheWindowHides) {
  ProjectsWindowView* view = window->projectsWindowView.Get();
  window->ShowWindowWithRoomListPanel();
  // A tab must also work when no service is registered, so the provider's empty answer has to be
  // accepted without a crash.
  view->OnSelectRenders();  // no render service: the empty panel, nothing else
  EXPECT_TRUE(window->rendersProjectsPanel->ActiveSelf());
  view->OnSelectProjects();

  FakeRenders renders;
  FakePanoramas panoramas;
  Provider<IRendersList>::Set([&renders]() -> IRendersList* { return &renders; });
  Provider<IPanoramasList>::Set([&panoramas]() -> IPanoramasList* { return &panoramas; });
  // Clears both providers on leaving the test, also when an ASSERT returns early. It is declared
  // after the two fakes and so is destroyed before them, which leaves no moment when a provider
  // points to a dead list.
  struct Unhand {
    ~Unhand() {
      Provider<IRendersList>::Set(nullptr);
      Provider<IPanoramasList>::Set(nullptr);
    }
  } unhand;
  view->OnSelectRenders();
  EXPECT_TRUE(window->rendersProjectsPanel->ActiveSelf());
  EXPECT_FALSE(window->roomsListPanel->panel->ActiveSelf());
  EXPECT_FALSE(view->attributesFilterButton->ActiveSelf()) << "no search, sort or filter over renders";
  EXPECT_TRUE(renders.Under(window->renderContainer.Get()));
  view->OnSelectTemplatesProjects();
  // Each visit first asks for the list and then lends the items to the window's container. The
  // category decides which request is made: own renders first, templates after the switch.
  EXPECT_EQ(renders.calls, (std::vector<std::string>{"mine", "borrow", "templates", "borrow"}));

  view->OnSelectPanorams();  // the category stays
  EXPECT_FALSE(window->rendersProjectsPanel->ActiveSelf());
  EXPECT_TRUE(window->panoramsProjectsPanel->ActiveSelf());
  EXPECT_TRUE(panoramas.Under(window->panoramaContainer.Get()));
  view->OnSelectMyProjects();
  // The first request is already for templates, because the category chosen on the renders tab
  // carries over to the panoramas tab.
  EXPECT_EQ(panoramas.calls, (std::vector<std::string>{"templates", "borrow", "mine", "borrow"}));

  // Emptied so that the comparisons below see just the calls made by closing the window.
  renders.calls.clear();
  panoramas.calls.clear();
  panoramas.shown = true;
  window->CloseWindow();
  EXPECT_TRUE(renders.Under(&renders.own->GetTransform())) << "the render items go back to their list";
  // The order matters: the items are taken out of the window's container before the template
  // entries are cleared. The panorama list is told to clear instead of taking items back.
  EXPECT_EQ(renders.calls, (std::vector<std::string>{"give back", "clear templates"}));
  EXPECT_EQ(panoramas.calls, (std::vector<std::string>{"clear", "clear templates"}));
}

TEST_F(Browser, AClickOnAShownTileOpensItsProject) {
  Show({"Дача", "Моя квартира"});
  // Gives the list time to hand pooled views to the tiles in sight; a tile has nothing to click
  // before that.
  Seconds(1);
  // Both tiles are clicked in turn. If the copied buttons shared a handler, the two clicks would
  // open the same project.
  for (const std::string name : {"Моя квартира", "Дача"}) {
    SCOPED_TRACE(name);
    RoomItem* tile = nullptr;
    for (RoomItem* r : list->ShownOrder())
      if (r->GetName() == name) tile = r;
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->roomPoolItem.Exists()) << "the tile in view holds a view";
    // The view is a copy of the pool's template: its own button opens its own tile's project.
    auto* button = tile->roomPoolItem->GetSceneObject().GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    ASSERT_FALSE(host.opened.empty());
    EXPECT_EQ(host.opened.back(), name);
  }
}

TEST(PlanTemplatesStore, ALaterSourceReplacesTheTextAndKeepsThePathAndAnIconOnlyWhenGiven) {
  engine::World world;
  auto* templates = engine::SceneObject::Create("t")->AddComponent<PlanTemplates>();
  templates->SetTemplates("A", "/a.qzx", nullptr, "1");
  // The second call carries another path and text for the same name: the text is replaced and the
  // first path stays, so a template remains tied to the file it came from.
  templates->SetTemplates("A", "/other", nullptr, "2");
  ASSERT_EQ(templates->templates.size(), 1u);
  EXPECT_EQ(templates->templates[0].path, "/a.qzx");
  EXPECT_EQ(templates->GetTemplate("A"), "2");
  EXPECT_EQ(templates->GetTemplate("B"), "");
  // The base name must equal the wanted name and the extension is compared with its case, so A.PNG
  // is passed over, A.dat isn't a picture, and the .png is chosen ahead of the .jpg.
  EXPECT_EQ(PlanTemplates::FindIconPath({"/x/A.PNG", "/x/A.dat", "/x/A.png", "/x/A.jpg"}, "A"), "/x/A.png");
  EXPECT_EQ(PlanTemplates::FindIconPath({"/x/B.png"}, "A"), "");
}

TEST(PlanTemplatesStore, ThePagesTemplatesFileAddsItsTemplatesByNameAndBadTextChangesNothing) {
  engine::World world;
  auto* templates = engine::SceneObject::Create("t")->AddComponent<PlanTemplates>();
  templates->SetTemplates("Студия", "/s.qzx", nullptr, "old");
  // Three entries meet one known template. "Студия" gets the new text but keeps its path in spite
  // of the "web" in the file, "Лофт" is added, and the entry without a name is dropped.
  templates->SetTemplateConfigFromJson(
      "PlanTemplatesConfig",
      R"({"templates":[{"name":"Студия","path":"web","json":"new"},{"name":"Лофт","path":"","json":"{}"},{"name":""}]})");
  ASSERT_EQ(templates->templates.size(), 2u) << "a known name is updated, a nameless entry skipped";
  EXPECT_EQ(templates->GetTemplate("Студия"), "new");
  EXPECT_EQ(templates->templates[0].path, "/s.qzx");
  EXPECT_EQ(templates->GetTemplate("Лофт"), "{}");
  // No text, text cut off in the middle and valid JSON with an array at its root: each must leave
  // the list as it was, not half updated.
  for (const char* bad : {"", "{\"templates\":", "[1,2]"}) {
    templates->SetTemplateConfigFromJson("PlanTemplatesConfig", bad);
    EXPECT_EQ(templates->templates.size(), 2u) << bad;
  }
  // No page answers the asks of this build; they change nothing.
  templates->LoadDatTempalteFromWeb("Студия");
  templates->LoadJsonConfigFromWeb();
  EXPECT_EQ(templates->templates.size(), 2u);
}

TEST(TemplateUpload, CyrillicIsCountedWithoutYo) {
  const struct {
    const char* name;
    bool cyrillic;
  } cases[] = {{"Flat 2", false}, {"Квартира", true}, {"КВАРТИРА", true}, {"flat я", true},
               {"ё 2", false},    {"ЁЁ", false},      {"", false}};
  // One Cyrillic letter anywhere is enough. The letters from "А" to "я" form one Unicode block
  // run, while "Ё" and "ё" lie outside it, which is why those two don't count.
  for (const auto& c : cases) EXPECT_EQ(PlanTemplatesController::CotainsCirilick(c.name), c.cyrillic) << c.name;
}

TEST(BakedPlans, PlatformNamesAndThePlatformChoiceJson) {
  EXPECT_EQ(GetNameWhioutPlatform("flat_BakedPlan_android"), "flat_BakedPlan");
  // Just this platform's ending is removed; a name made for another platform stays whole and so
  // remains recognisable as foreign.
  EXPECT_EQ(GetNameWhioutPlatform("flat_BakedPlan_windows"), "flat_BakedPlan_windows");
  EXPECT_TRUE(IsSupportedPlatform("flat_android"));
  EXPECT_TRUE(IsSupportedPlatform("androidflat_windows")) << "a substring test";
  EXPECT_FALSE(IsSupportedPlatform("flat_windows"));
  EXPECT_FALSE(IsSupportedPlatform("flat_Android"));
  engine::World world;
  auto* model = engine::SceneObject::Create("m")->AddComponent<BakedPlanModel>();
  model->SetBakedPlatforms(true, true, false, false);
  // The two true arguments come out as windows and android, so the order of the keys in the JSON
  // isn't the order of the arguments. Keep this in mind when changing either.
  EXPECT_EQ(model->BakedPlatformsJson, R"({"windows":true,"ios":false,"android":true,"web":false})");
  model->bakedScenes = std::vector<BakedPlanInfo>(2);
  (*model->bakedScenes)[0].name = "flat";
  (*model->bakedScenes)[1].name = "house";
  (*model->bakedScenes)[1].id = "h1";
  (*model->bakedScenes)[1].baked = true;
  // Fills in a missing id from the name: "flat" can be found by id afterwards, while "house"
  // already has "h1".
  model->SetBakedPlansId();
  ASSERT_NE(model->GetPlanWithId("flat"), nullptr);
  EXPECT_EQ(model->GetIdForPlan("nothing"), "");
  EXPECT_TRUE(model->IsProjectBaked("house"));
  EXPECT_FALSE(model->IsProjectBaked("flat"));
}

TEST(BakedPlans, AListReplySkipsOtherPlatformsAndKnownPathsAndReadsOn) {
  engine::World world;
  auto* loader = engine::SceneObject::Create("l")->AddComponent<BakedPlanLoader>();
  std::vector<BakedPlan> list;
  // Of the four entries two remain. "W" is for another platform and "A2" repeats the path of "A",
  // so the first entry with a path wins; a skipped entry doesn't stop the reading of those after
  // it.
  loader->OnLoadBakedPlansRequest(
      R"([{"title":"A","name":"a_android","bakeId":"1","path":"http://s/a/"},
          {"title":"W","name":"w_windows","bakeId":"2","path":"http://s/w/"},
          {"title":"A2","name":"a_android","bakeId":"3","path":"http://s/a/"},
          {"title":"B","name":"Flat_android","bakeId":"4","path":"http://s/b/","is_template":true}])",
      list, false);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "a");
  // The picture's address is the entry's path, the name without its platform ending, and ".png".
  EXPECT_EQ(list[0].textureUrl, "http://s/a/a.png");
  EXPECT_EQ(list[1].bakeId, "4");
  EXPECT_TRUE(list[1].isTamplate);
  loader->OnLoadBakedPlansRequest("[{broken", list, false);
  loader->OnLoadBakedPlansRequest("", list, false);
  EXPECT_EQ(list.size(), 2u) << "unreadable replies change nothing";
  loader->bakedPlans = list;
  // Finds the entry that was sent as "Flat_android": the platform ending is gone and the case of
  // the letters is ignored.
  ASSERT_NE(loader->GetBakedPlanForPlan("FLAT"), nullptr) << "by name, any case";
  BakedPlan local;
  local.path = "/data/BakedPlans/flat_BakedPlan_android";
  local.pathPrefix = "file:///";
  local.nameWithPlatform = "flat_BakedPlan_android";
  // For a local plan the prefix and the path are simply joined; the path begins with a slash of
  // its own, hence four slashes in a row.
  EXPECT_EQ(BakedPlanLoader::EntryAddress(local), "file:////data/BakedPlans/flat_BakedPlan_android");
  BakedPlan server = list[0];
  // For a plan from the server the full name including the platform is appended to the path,
  // unlike the picture above, which uses the short name.
  EXPECT_EQ(BakedPlanLoader::EntryAddress(server), "http://s/a/a_android");
}

TEST(PlanAttributes, TheConfigurationReplacesTheListAndBadTextChangesNothing) {
  engine::World world;
  auto* manager = engine::SceneObject::Create("a")->AddComponent<PlanAttributesManager>();
  manager->ParceFromJson(R"({"attributes":[{"name":"Тип планировки","attributes":["тип 1","тип 2"]}]})");
  ASSERT_EQ(manager->attributes.size(), 1u);
  EXPECT_EQ(manager->attributes[0].attributes.size(), 2u);
  // Unreadable text must leave the present configuration in force, so a failed download doesn't
  // empty the filter menu.
  for (const char* bad : {"", "[1,2]", "{\"attributes\":"}) {
    manager->ParceFromJson(bad);
    EXPECT_EQ(manager->attributes.size(), 1u) << bad;
  }
  // An empty list in well-formed JSON is a valid configuration and does clear the attributes,
  // which sets it apart from the bad texts above.
  manager->ParceFromJson(R"({"attributes":[]})");
  EXPECT_TRUE(manager->attributes.empty());
}

}  // namespace
