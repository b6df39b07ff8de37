// The projects window in the program itself (its start scene, headless) against a test server that
// lists one cloud project for the saved login: a data folder with two stored plans, a backup and a
// template with its picture in "Templates/". The window is the start window, with three tiles (the
// backup stays hidden); a typed search leaves the matching tile after half a second; the templates
// tab, then the template, opens its plan (its walls on screen). Also the plan attributes: the file
// menu's panel tags the open plan, and the window's filter then keeps the projects stored with them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "content/CatalogLoader.h"
#include "core/app/StartPanel.h"
#include "core/projects/RoomSaver.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallMono.h"
#include "projects/FileJsonSaver.h"
#include "projects/PlanAttributesManager.h"
#include "projects/PlanTemplatesController.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/RoomsListPanel.h"
#include "projects/SearchController.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/StartLoadingScreen.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_projects_window_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The REST, main and content server, listing one cloud project for the saved login.
class Server {
 public:
  // The "/SIMPLE" pattern is given before the general list pattern because a path ending in
  // "/SIMPLE" matches both. The general one answers the remaining project lists with an empty
  // array, and the templates list is empty too, so "Облачная дача" is the one item the server adds
  // to the window.
  Server() {
    server_.CompanyConfig();
    server_.LoggedInUser();
    server_.Json(R"(/api/v2/projects/list/.*/SIMPLE)",
                 R"([{"id":31,"name":"Облачная дача","company":"Fab","format":"json","data":"","is_template":0}])");
    server_.Json(R"(/api/v2/projects/list/.*)", "[]");
    server_.Json(R"(/api/v2/projects/templates/list/.*)", "[]");
  }

 private:
  testing_support::ProgramServer server_{10};
};

// The bound is 120 seconds unless the caller gives a shorter one. Callers wrap the result in an
// assertion, so a state that never comes ends the test there instead of hanging it.
bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// Dialogs are closed first because one lying over the target would take the click, so an alert
// worth checking must be read before the next call. The frame after that lets the screen settle
// before the rectangle is read. The pointer goes to the centre, cut to whole pixels: x 100 and
// width 51 give 125. Press and release fall in separate frames, with the pointer already resting
// on the target.
void Click(StartSceneFixture& program, engine::SceneObject& o) {
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(1);
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  program.Play("move " + std::to_string(int(r.x + r.width / 2)) + " " + std::to_string(int(r.y + r.height / 2)) +
               "\nwait 1\n");
  program.Play("down 0\nwait 1\nup 0\nwait 2\n");
}

// The tiles come in the order the list shows them, so callers may compare names by position. A
// tile counts only if its parents are active too: with the window hidden the result is empty, even
// though the list still holds its rooms.
std::vector<RoomItem*> VisibleTiles(const RoomsListPanel& list) {
  std::vector<RoomItem*> out;
  for (RoomItem* r : list.ShownOrder())
    if (r->GetSceneObject().ActiveInHierarchy()) out.push_back(r);
  return out;
}

TEST(ProjectsWindowRoad, ThreeTilesASearchAndATemplateThatOpensItsPlan) {
  // Both flags are static and outlive the program, so a destructor puts them back, which also
  // covers an ASSERT that returns early. It is declared first and therefore runs last, after the
  // second program and the server are gone.
  struct Restore {
    ~Restore() {
      AuthorizationController::authorizationComplite = false;
      ProjectLoaderStatus::ProjectLoaded = true;
    }
  } restore;
  Server server;
  // Both runs use this one folder, which is how the second finds what the first stored. It is
  // declared ahead of the two fixtures so that it is removed after them.
  testing_support::TempDir data;
  AuthorizationController::authorizationComplite = false;

  // The first run stores two plans; the backup and the template are files of the data folder.
  {
    // The first program lives in a block of its own, so it has ended before the settings file is
    // opened below and the second program starts.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    // The plan manager is tested before its plan area is reached through it, since the condition
    // is evaluated from the first frame on, when neither has to be there yet.
    ASSERT_TRUE(StepUntil(program, [] { return PlanManager::Inst.Get() && PlanManager::Inst->planArea.Exists(); }));
    program.Frames(5);
    // The same plan is stored under both names, and the order matters: "Спальня" is saved last and
    // is expected ahead of "Кухня" in the tiles below.
    for (const char* name : {"Кухня", "Спальня"}) {
      RightPanelTitle::inst()->SetName(name, true);
      ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    }
    // Tagged after both saves, so the attribute is in the text serialized next and not in the two
    // stored plans. The test later recognises the template's plan by this "Стиль".
    PlanManager::Inst->planArea->PlanAttributes.SetAttributes("Стиль", {"Модерн"});
    const std::string json = PlanManager::Inst->SerializeToJson(false);
    // The backup is the fourth room of the list, the one whose tile must stay hidden.
    ASSERT_TRUE(FileJsonSaver::SaveToFile((data.Path() / "AutoSave" / "Кухня_старая.qzx").string(), json));
    ASSERT_TRUE(FileJsonSaver::SaveToFile((data.Path() / "Templates" / "Студия.qzx").string(), json));
    // Any picture would do, as the test later asks just whether the template's tile has a texture.
    // The PNG is written under the template's own name, with only the extension differing.
    engine::Texture2D picture(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, engine::Color(0.9f, 0.2f, 0.2f, 1));
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    // The length is passed along with the pointer because PNG data contains zero bytes, at which a
    // plain C string would end.
    ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "Templates" / "Студия.png",
                                        std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
  }
  {
    // The settings go to whichever store is set, so the folder's file is put in place just for
    // these keys. Save comes before the swap back to a store in memory; after it, nothing set here
    // would reach the file that the second program reads.
    engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
    engine::Settings::SetString("token", "saved-login-token-0042");
    engine::Settings::SetInt("AutoQuality", 1);
    engine::Settings::Save();
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  }
  // The flag is static and could still be set from the first run. Cleared, it leaves the second
  // start to log in with the saved token.
  AuthorizationController::authorizationComplite = false;

  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  // The start window once login, the cloud list and the catalogs are in: no close button, the last
  // project offered instead; the start panel stays away.
  ProjectsWindowCotroller* window = program.World().FindObjectOfType<ProjectsWindowCotroller>(true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(StepUntil(program, [&] { return window->IsViewShowen(); })) << "the start window";
  StartLoadingScreen* loading = StartLoadingScreen::inst();
  // A start without a loading screen passes as well. Where there is one it must be gone, since it
  // would cover the window in the shots and take the clicks.
  ASSERT_TRUE(StepUntil(program, [&] { return !loading || !loading->IsShown(); }));
  ProjectsWindowView* windowView = window->projectsWindowView.Get();
  ASSERT_NE(windowView, nullptr);
  EXPECT_FALSE(windowView->closeButton->ActiveInHierarchy()) << "the start window has no close button";
  ASSERT_TRUE(windowView->continueProjectButton.Exists());
  EXPECT_TRUE(windowView->continueProjectButton->ActiveInHierarchy()) << "the last project can be continued";
  StartPanel* startPanel = program.World().FindObjectOfType<StartPanel>(true);
  ASSERT_NE(startPanel, nullptr);
  EXPECT_FALSE(startPanel->GetSceneObject().ActiveSelf());
  // The list and its tiles are used through plain pointers up to the end of the test; they belong
  // to the window of the second program.
  RoomsListPanel* list = window->roomsListPanel.Get();
  ASSERT_NE(list, nullptr);
  // The number of tiles is awaited, not read once, because the list may still be filling when the
  // window appears. If it never gets to three, the message names each room with "+" for an active
  // tile and "-" for an inactive one, as in "shown: Спальня+ Кухня-". The lambda runs only on
  // failure.
  ASSERT_TRUE(StepUntil(program, [&] { return window->IsViewShowen() && VisibleTiles(*list).size() == 3; }))
      << [&] {
           std::string state = window->IsViewShowen() ? "shown:" : "hidden:";
           for (RoomItem* r : list->Rooms())
             state += " " + r->GetName() + (r->GetSceneObject().ActiveInHierarchy() ? "+" : "-");
           return state;
         }();
  program.Frames(70);  // the tiles' visibility checks lend them their views
  std::vector<std::string> names;
  for (RoomItem* r : VisibleTiles(*list)) names.push_back(r->GetName());
  // The whole vector is compared, so a wrong order fails as much as a wrong name.
  EXPECT_EQ(names, (std::vector<std::string>{"Облачная дача", "Спальня", "Кухня"}));
  // Two stored plans, one cloud project and the backup make four. The template is not among them;
  // it belongs to the other tab.
  EXPECT_EQ(list->Rooms().size(), 4u) << "the backup has a hidden tile";

  // The shot: every tile is drawn, and differs from the window's plain background.
  const engine::Texture2D shot = program.Shot(true);
  const engine::Color background(0.9f, 0.91f, 0.93f, 1);
  // Being active is not enough for a tile to be seen: it also needs the view it borrows from the
  // pool. The failure message therefore gives its rectangle, the size of the list's area and
  // whether there is a pool.
  for (RoomItem* r : VisibleTiles(*list)) {
    ASSERT_TRUE(r->roomPoolItem.Exists()) << r->GetName() << " within " << r->WithinRect() << " at "
                                          << engine::ui::RectTransform::Of(r->GetSceneObject())->GetScreenRect().x << ","
                                          << engine::ui::RectTransform::Of(r->GetSceneObject())->GetScreenRect().y << " "
                                          << engine::ui::RectTransform::Of(r->GetSceneObject())->GetScreenRect().width
                                          << " area " << list->rootConteiner->GetScreenRect().width << "x"
                                          << list->rootConteiner->GetScreenRect().height << " pool " << (list->Pool() != nullptr);
    const engine::Rect rect = engine::ui::RectTransform::Of(r->GetSceneObject())->GetScreenRect();
    // One pixel stands for the tile, at half its width and 20 pixels in from the rectangle's y. A
    // tile at (100, 200) that is 300 wide is read at (250, 220).
    const engine::Color at = shot.GetPixel(int(rect.x + rect.width / 2), int(rect.y + 20));
    // The differences of the three channels are summed, so a small tint in each still counts. A
    // pixel of (0.88, 0.90, 0.93) gives 0.02 + 0.01 = 0.03 and is taken for background.
    EXPECT_GT(std::abs(at.r - background.r) + std::abs(at.g - background.g) + std::abs(at.b - background.b), 0.05f)
        << r->GetName();
  }

  // A typed search, then its pause. The pause runs in real time: the test makes it long enough that
  // the two frames after the typing end inside it on a loaded machine too.
  engine::ui::InputField* input = window->projectsWindowView->searchView->searchInput.Get();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(list->searchController.Exists());
  // The longer pause has to be set before the typing, which is what starts it.
  list->searchController->searchTimeout = 3.0f;
  Click(program, input->GetSceneObject());
  // Typed in capitals while the project is "Облачная дача", so the match must ignore case for
  // Cyrillic letters as well. Neither of the other two names contains these letters.
  program.Play("text ОБЛ\nwait 2\n");
  EXPECT_EQ(VisibleTiles(*list).size(), 3u) << "nothing filtered yet";
  // If the filter never acts, the message tells the possible reasons apart: the text did not
  // arrive, the field had no focus, or something else lay at its centre and took the click.
  ASSERT_TRUE(StepUntil(program, [&] { return VisibleTiles(*list).size() == 1; }))
      << "typed: " << input->GetText() << " focused " << input->IsFocused() << " hit " << [&] {
           const engine::Rect r = engine::ui::RectTransform::Of(input->GetSceneObject())->GetScreenRect();
           std::string hits;
           for (const auto& h : engine::ui::EventSystem::RaycastAll({r.x + r.width / 2, r.y + r.height / 2}))
             hits += (h.gameObject.Exists() ? h.gameObject->GetName() : std::string("?")) + ";";
           return hits;
         }();
  EXPECT_EQ(VisibleTiles(*list)[0]->GetName(), "Облачная дача");

  // The templates tab, then the template: its plan opens and the window goes.
  engine::Transform* templatesTab = window->view->GetTransform().Find("Шаблоны");
  ASSERT_NE(templatesTab, nullptr);
  Click(program, templatesTab->GetSceneObject());
  PlanTemplatesView* grid = window->planTemplatesView.Get();
  // The server lists no templates, so the single item has to come from the data folder's
  // "Templates".
  ASSERT_TRUE(StepUntil(program, [&] { return grid->Items().size() == 1; }, 10));
  PlanTemplatesViewItem* tile = grid->Items()[0];
  EXPECT_EQ(tile->Title(), "Студия");
  ASSERT_TRUE(tile->image->GetTexture().Exists()) << "the template's picture";
  // The open plan's attributes are emptied so that a "Стиль" found afterwards can only have come
  // with the template.
  PlanManager::Inst->planArea->PlanAttributes.ClearAttributes();
  Click(program, tile->GetSceneObject());
  // The conditions are awaited together, as the window may close before the plan is in. The plan
  // area is checked and fetched anew each time, because opening a plan may replace it, and a
  // pointer kept from before could be stale.
  ASSERT_TRUE(StepUntil(program, [&] {
    return !window->IsViewShowen() && PlanManager::Inst->planArea.Exists() &&
           PlanManager::Inst->planArea->PlanAttributes.ToDictionary().count("Стиль") == 1;
  }, 20));
  program.Frames(10);
  const engine::Texture2D planShot = program.Shot(true);
  // The top 200 rows are left out of the comparison; more than 30 percent of the rest must have
  // changed since the window's shot.
  EXPECT_GT(testing_support::ChangedShare(shot, planShot, 0, 200, 1920, 1080, 12), 0.3f)
      << "the plan shows where the window was";
  // Its walls are drawn in view: wall sides shown, in front of the camera and on the screen.
  engine::Camera* camera = engine::Camera::GetMain();
  ASSERT_NE(camera, nullptr);
  int walls = 0, inView = 0;
  for (PlanWallMono* wall : program.World().FindObjectsOfType<PlanWallMono>()) {
    ++walls;
    // Sides are counted here, not walls, so one wall may add several to inView. A disabled side is
    // not drawn and is passed over.
    for (engine::MeshRenderer* side : wall->GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!side->IsEnabled()) continue;
      const engine::Vector3 at = camera->WorldToScreenPoint(side->GetBounds().center);
      // The depth test comes first because a point behind the camera can still project to
      // coordinates inside the picture. A centre at (960, 540) with depth 3 adds one; with depth
      // -3 it adds nothing.
      inView += at.z > 0 && at.x >= 0 && at.y >= 0 && at.x < planShot.GetWidth() && at.y < planShot.GetHeight();
    }
  }
  EXPECT_GE(walls, 4) << "the template's walls";
  EXPECT_GE(inView, 2) << "its walls on screen";
}

// Opens the menu of the button named group, then clicks its row. False means that there is no such
// button, that the menu did not open or that it has no such row. Inactive buttons are searched
// too, and of several with the same name the last one found is used.
bool ClickMenuRow(StartSceneFixture& program, const std::string& group, const std::string& row) {
  ShowupMenuButton* button = nullptr;
  for (ShowupMenuButton* b : program.World().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == group) button = b;
  if (!button) return false;
  Click(program, button->GetSceneObject());
  // The menu gets a fixed 20 frames to open and is then looked at once, with no further waiting.
  program.Frames(20);
  ShowupMenu* menu = ShowupMenu::Instance();
  if (!menu || !menu->IsShowen()) return false;
  for (ShowupMenuItem* item : menu->ShownItems())
    if (item->GetSceneObject().GetName() == row) {
      // The function returns straight after this click: the click may close the menu and change
      // the list the loop is walking through.
      Click(program, item->GetSceneObject());
      program.Frames(10);
      return true;
    }
  return false;
}

// A block is matched by its object's name and a row by its title, so the same value under two
// attributes is kept apart. Handles that have gone empty are skipped, and null means no match. The
// row still belongs to the menu, so the pointer is good only while the menu keeps it.
PlanAttributeItem* Row(PlanAttributesMenu& menu, const std::string& attribute, const std::string& value) {
  for (const auto& block : menu.items)
    if (block.Exists() && block->GetSceneObject().GetName() == attribute)
      for (const auto& row : block->pais)
        if (row.Exists() && row->GetTitle() == value) return row.Get();
  return nullptr;
}

TEST(ProjectsWindowRoad, TheFileMenuTagsThePlanAndTheWindowKeepsTheProjectsStoredWithTheChosenValues) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] { return PlanManager::Inst.Get() && PlanManager::Inst->planArea.Exists(); }));
  StartLoadingScreen* loading = StartLoadingScreen::inst();
  ASSERT_TRUE(StepUntil(program, [&] { return !loading || !loading->IsShown(); }));
  program.Frames(10);
  // The company's attribute configuration, as the content loader hands it.
  PlanAttributesManager* attributes = PlanAttributesManager::Instance();
  ASSERT_NE(attributes, nullptr);
  // This test runs no server, so the configuration is handed over directly. It has to be in before
  // the panel is opened, which is expected to show one block for each of the two attributes.
  attributes->ParceFromJson(R"({"attributes":[{"name":"Стиль","attributes":["Хай-тек","Модерн"]},)"
                            R"({"name":"Тип планировки","attributes":["тип 1","тип 2"]}]})");
  // Stored before any tagging, so "Спальня" has no attributes. The same plan is saved again as
  // "Кухня" once tagged, and that difference is what the filter must find.
  RightPanelTitle::inst()->SetName("Спальня", true);
  ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());

  // The file menu's "Атрибуты проекта": one column per attribute, a check box per value.
  ASSERT_TRUE(ClickMenuRow(program, "FileButton", "PlanAttributesButton"));
  PlanAttributesController* tagging = program.World().FindObjectOfType<PlanAttributesController>(true);
  ASSERT_NE(tagging, nullptr);
  PlanAttributesMenu* panel = tagging->planAttributesMenu.Get();
  ASSERT_TRUE(panel && panel->GetSceneObject().ActiveInHierarchy()) << "the panel is open";
  ASSERT_EQ(panel->items.size(), 2u);
  PlanAttributeItem* modern = Row(*panel, "Стиль", "Модерн");
  ASSERT_NE(modern, nullptr);
  // Taken with the box still empty, as the base for the check mark's comparison.
  const engine::Texture2D before = program.Shot(true);
  Click(program, modern->GetSceneObject());
  EXPECT_TRUE(modern->GetStatus()) << "the click switches the box" << [&] {
    const engine::Rect r = engine::ui::RectTransform::Of(modern->GetSceneObject())->GetScreenRect();
    std::string hits = std::to_string(r.x) + "," + std::to_string(r.y) + ": ";
    for (const auto& h : engine::ui::EventSystem::RaycastAll({r.x + r.width / 2, r.y + r.height / 2}))
      hits += (h.gameObject.Exists() ? h.gameObject->GetName() : std::string("?")) + ";";
    return hits;
  }();
  // The tag is in the plan right after the click, before "Готово" is pressed, so the panel needs
  // no confirmation. The comparison is with the whole list, so a second value would fail it.
  EXPECT_EQ(PlanManager::Inst->planArea->PlanAttributes.ToDictionary().at("Стиль"),
            (std::vector<std::string>{"Модерн"}))
      << "the plan is tagged";
  const engine::Rect box = engine::ui::RectTransform::Of(modern->GetSceneObject())->GetScreenRect();
  // Only the row's first 28 pixels are compared, for example x 100 to 128, so that a change in the
  // value's text further right cannot pass for the check mark.
  EXPECT_GT(testing_support::ChangedShare(before, program.Shot(true), int(box.x), int(box.y), int(box.x + 28),
                                          int(box.y + box.height), 2),
            0.05f)
      << "the check mark is drawn";
  engine::Transform* done = panel->GetTransform().Find("Готово");
  ASSERT_NE(done, nullptr);
  Click(program, done->GetSceneObject());
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  RightPanelTitle::inst()->SetName("Кухня", true);
  ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());

  // The projects window's "Атрибуты": "Модерн", "Применить" keeps the kitchen alone.
  ASSERT_TRUE(ClickMenuRow(program, "FileButton", "OpenProjectsButton"));
  ProjectsWindowCotroller* window = program.World().FindObjectOfType<ProjectsWindowCotroller>(true);
  ASSERT_TRUE(window && window->IsViewShowen());
  RoomsListPanel* list = window->roomsListPanel.Get();
  // The window can be shown before its tiles are made, hence the wait for both plans.
  ASSERT_TRUE(StepUntil(program, [&] { return VisibleTiles(*list).size() == 2; }, 20));
  ProjectsWindowView* view = window->projectsWindowView.Get();
  Click(program, *view->attributesFilterButton);
  PlanAttributesFilter* filter = view->attributesFilter.Get();
  ASSERT_TRUE(filter->filterPanel->ActiveInHierarchy()) << "the filter opens over the list";
  // The filter has a menu of its own with the same blocks and rows. Its box must be empty although
  // the open plan is tagged "Модерн": what is wanted and what the plan has are separate states.
  PlanAttributeItem* wanted = Row(*filter->attributesMenu, "Стиль", "Модерн");
  ASSERT_NE(wanted, nullptr);
  EXPECT_FALSE(wanted->GetStatus()) << "the filter starts with nothing chosen";
  Click(program, wanted->GetSceneObject());
  engine::Transform* apply = filter->filterPanel->GetTransform().Find("Применить");
  ASSERT_NE(apply, nullptr);
  Click(program, apply->GetSceneObject());
  // Checked without waiting: unlike the typed search, the filter has to take effect within the few
  // frames of the click.
  ASSERT_EQ(VisibleTiles(*list).size(), 1u);
  EXPECT_EQ(VisibleTiles(*list)[0]->GetName(), "Кухня");
  engine::Transform* clear = filter->filterPanel->GetTransform().Find("Сбросить");
  ASSERT_NE(clear, nullptr);
  Click(program, clear->GetSceneObject());
  EXPECT_EQ(VisibleTiles(*list).size(), 2u) << "cleared, every project again";
  // Clearing must also empty the box, or the panel would show a choice that no longer filters
  // anything.
  EXPECT_FALSE(wanted->GetStatus());
}

}  // namespace

}  // namespace app_projects_window_road_test_file
