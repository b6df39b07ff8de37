// The screen frame through the running program: the news of the company come from the server once
// the main configuration is known and open their window by themselves while one is unread; the
// item seen in the window is not news any more in the next run on the same data folder. The main
// menu's "FileButton" drops its menu down and a press outside closes it; the 2D view shows the
// toolbar's 2D set; a smaller move step set on the camera panel's slider makes the same drag pan
// the view less.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "constructors/cupboard/CupboardPanel.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Screen.h"
#include "engine/render/Camera.h"
#include "engine/xr/XrPlatform.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanManager.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/ScreenLayout.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/CameraSettings.h"
#include "ui/panels/News.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "editor/RoomTestGUI.h"
#include "scene/objects/CupboardRoomObject.h"
#include "editor/tools/HotKeysManager.h"
#include "engine/ui/Dropdown.h"
#include "scene/SceneInstaller.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/CompositionLoader.h"
#include "scene/room/RoomArea.h"
#include "editor/tools/Ruler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "materials/MaterialsManager.h"
#include "prices/orders/OrderForm.h"
#include "projects/ProjectsWindowCotroller.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/SmallViews.h"
#include "ui/panels/UIConfiguration.h"
#include "views/GridManager.h"
#include "views/RoomCamera.h"
#include "views/xr/VrViewerModeController.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/ToggleButton.h"
#include "core/base/Provider.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_screen_frame_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

constexpr const char* kCompany = "Мебель и Ко";

class NewsServer {
 public:
  // `withPicture`: the news item names a picture that the server has.
  // `appConfig`: the company's application configuration in its main configuration (none: empty).
  explicit NewsServer(bool withPicture = false, const std::string& appConfig = "") {
    server_.Start(10);
    const std::string https = "https" + server_.HttpUrl().substr(4);
    if (withPicture) {
      std::lock_guard<std::mutex> lock(mutex_);
      picture_ = https + "/pictures/news.png";
      engine::Texture2D image(8, 8);
      std::vector<engine::Color> pixels(64, engine::Color(0.9f, 0.1f, 0.1f, 1));
      image.SetPixels(pixels);
      image.Apply();
      const std::vector<std::uint8_t> png = image.EncodeToPNG();
      const std::string bytes(png.begin(), png.end());
      server_.Routes().Get("/pictures/news.png", [bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "image/png");
      });
    }
    Json("/CatalogsJson/ServerConfig.json", R"({"resourcessSeverAddress":")" + https + R"("})");
    Json("/DirazuvudOzezavo/CatalogsJson//MainConfig.json",
         std::string(R"({"companyName":")") + kCompany + R"(",)" +
             (appConfig.empty() ? std::string() : R"("appConfig":)" + appConfig + ",") +
             R"("currentCatalogs":{"furnituresCatalogs":[]}})");
    // The user's cloud textures: none (a failed list would put its alert over the screen).
    Json(R"(/(textures|api/v2/personal_textures))", "[]");
    server_.Routes().Get(R"(/api/v2/+projectNews/get/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string picture;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        company_ = req.matches[1];
        picture = picture_;
      }
      ++newsAnswers;
      res.set_content(R"([{"id":"n-1","companyName":"x","title":"Новая коллекция","subtitle":"Кухни",)"
                      R"("newsText":"Кухни нового сезона уже в каталоге.","date":"01.12.2026","imageUrl":")" + picture + R"(",)"
                      R"("link":"https://example.com/news/1","newsType":0,"actualNews":true}])",
                      "application/json");
    });
    server_.Routes().Get(R"(/api/statistics/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("ok", "text/plain");
    });
    EXPECT_TRUE(engine::WriteFileAtomic(assets_.Path() / "Configs" / "HttpConfig.json",
                                        R"({"serverAddress":")" + server_.HttpUrl() + R"(","apiServerPath":")" +
                                            server_.HttpUrl() + R"("})"));
    engine::Paths::SetStreamingAssetsPath(assets_.Path());
    engine::WebRequest::SetExtraTrustedCaFile(server_.CaFile().string());
  }
  ~NewsServer() {
    server_.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetStreamingAssetsPath({});
  }
  std::atomic<int> newsAnswers{0};
  // The company segment of the last news request, as the server read it.
  std::string Company() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return company_;
  }

 private:
  void Json(const std::string& path, std::string body) {
    server_.Routes().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
  }
  mutable std::mutex mutex_;
  std::string company_;
  std::string picture_;
  LocalHttpServer server_{LocalHttpServer::Mode::Tls};
  testing_support::TempDir assets_;
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

NewsView* News() { return engine::World::Current().FindObjectOfType<NewsView>(true); }

engine::Rect ScreenRect(const engine::SceneObject& o) { return engine::ui::RectTransform::Of(o)->GetScreenRect(); }

std::string ClickAt(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

std::string ClickOn(const engine::SceneObject& o) {
  const engine::Rect r = ScreenRect(o);
  return ClickAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

ShowupMenuButton* MenuButton(const std::string& name) {
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == name) return b;
  return nullptr;
}

bool LoadingScreenShown() {
  const engine::SceneObject* view = engine::SceneObject::Find("LoadingView");
  return view && view->ActiveInHierarchy();
}

// How far one scripted drag on the floor moves the camera's target.
float PanOfOneDrag(StartSceneFixture& program) {
  RoomCamera* camera = RoomCamera::inst();
  if (!camera || !camera->target.Exists()) return -1;
  const engine::Vector3 before = camera->target->GetPosition();
  std::string drag = "move 1200 520\nwait 1\ndown 0\nwait 1\n";
  for (int i = 0; i < 10; ++i) drag += "move-by -25 0\nwait 1\n";
  program.Play(drag + "up 0\n", 90);
  return (camera->target->GetPosition() - before).Magnitude();
}

TEST(ScreenFrameRoad, UnreadNewsOpenTheirWindowOnceAndTheMenuToolbarAndCameraPanelAnswerTheUser) {
  NewsServer server;
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [] { return News() && News()->IsShown(); })) << "the news window opens by itself";
    ASSERT_NE(CatalogLoader::Instance(), nullptr);
    EXPECT_EQ(server.Company(), CatalogLoader::Instance()->GetCompanyName()) << "the company's own news";
    ASSERT_EQ(News()->items.size(), 1u);
    ShowupMenuButton* common = MenuButton("CommonButton");
    ASSERT_NE(common, nullptr);
    EXPECT_TRUE(common->notification->ActiveSelf()) << "the unread news mark the common menu";
    ASSERT_TRUE(StepUntil(program, [] { return !LoadingScreenShown(); }));
    program.Frames(2);
    const engine::Texture2D withNews = program.Shot(true);
    // The item is in view: after its first half second it counts as seen, once, for good.
    ASSERT_TRUE(StepUntil(program, [] { return News()->items[0]->Showen; }, 30));
    EXPECT_NE(engine::Settings::GetString("AllNewsRelevance").find(R"({"id":"n-1","showen":true})"), std::string::npos);
    EXPECT_FALSE(common->notification->ActiveSelf());
    const engine::Rect window = ScreenRect(*News()->window);
    program.Play(ClickOn(*engine::SceneObject::Find("CloseNewsButton")), 3);
    EXPECT_FALSE(News()->IsShown());
    const engine::Texture2D closed = program.Shot(true);
    EXPECT_GT(testing_support::ChangedShare(withNews, closed, static_cast<int>(window.x) + 10,
                                            static_cast<int>(window.y) + 10, static_cast<int>(window.xMax()) - 10,
                                            static_cast<int>(window.yMax()) - 10),
              0.3f)
        << "the first screenshot shows the news window";
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(2);

    // "FileButton" opens its drop-down; a press outside closes it.
    ShowupMenu* menu = ShowupMenu::Instance();
    ASSERT_NE(menu, nullptr);
    ShowupMenuButton* file = MenuButton("FileButton");
    ASSERT_NE(file, nullptr);
    program.Play(ClickOn(file->GetSceneObject()), 20);
    EXPECT_TRUE(menu->IsShowen());
    EXPECT_EQ(menu->CurrentMenuGroupTitle(), "FileButton");
    std::vector<std::string> rows;
    for (ShowupMenuItem* row : menu->ShownItems()) rows.push_back(row->GetSceneObject().GetName());
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "ExitButton"), 0);
    // The exports: the plan as FBX or OBJ, the scene and the selected object as glTF.
    for (const char* exportRow : {"FbxButton", "ObjButton", "ExportSceneGTLF", "ExportCurrentObjectGTLF"})
      EXPECT_EQ(std::count(rows.begin(), rows.end(), exportRow), 1) << exportRow;
    EXPECT_FALSE(rows.empty());
    program.Play(ClickAt(700, 300), 30);
    EXPECT_FALSE(menu->IsShowen()) << "a press outside closes the menu";

    // The 2D view shows the toolbar's 2D set, the 3D view the 3D set.
    TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
    ASSERT_NE(top, nullptr);
    // The smart-home button follows the company's flag, so the comparison leaves it out.
    auto sorted = [](std::vector<std::string> names) {
      names.erase(std::remove(names.begin(), names.end(), "SensorsButton"), names.end());
      std::sort(names.begin(), names.end());
      return names;
    };
    program.Play(ClickOn(*engine::SceneObject::Find("2D")), 10);
    EXPECT_EQ(sorted(top->VisibleButtons()), sorted(PlanManager::TopPanelButtons2d()));
    EXPECT_EQ(top->Find("CameraButton")->ActiveSelf(), false);
    program.Play(ClickOn(*engine::SceneObject::Find("3D")), 10);
    EXPECT_EQ(sorted(top->VisibleButtons()), sorted(PlanManager::TopPanelButtons3d()));

    // The camera panel's move step: the lowest value makes the same drag pan less.
    const float wide = PanOfOneDrag(program);
    ASSERT_GT(wide, 0.05f);
    engine::SceneObject* slider = engine::SceneObject::Find("MoveStepSlider");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->ActiveInHierarchy()) << "the camera panel stands in the 3D view";
    const engine::Rect s = ScreenRect(*slider);
    program.Play(ClickAt(static_cast<int>(s.x) + 2, static_cast<int>(s.y + s.height / 2)), 5);
    EXPECT_LT(slider->GetComponent<engine::ui::Slider>()->GetValue(), 3.0f);
    EXPECT_LT(RoomCamera::inst()->moveStep, 3.0f);
    const float narrow = PanOfOneDrag(program);
    EXPECT_LT(narrow, wide * 0.5f);
  }
  // Started again on that data folder: the same news are not news any more.
  const int answeredBefore = server.newsAnswers;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [&] { return server.newsAnswers > answeredBefore; }));
    program.Frames(30);
    ASSERT_NE(News(), nullptr);
    EXPECT_FALSE(News()->IsShown());
    ASSERT_NE(MenuButton("CommonButton"), nullptr);
    EXPECT_FALSE(MenuButton("CommonButton")->notification->ActiveSelf());
    // The stored move step stands in the new run.
    EXPECT_LT(RoomCamera::inst()->moveStep, 3.0f);
  }
}


// Clicks the row of the open main menu that has this object name; false when it is not listed.
bool ClickMenuRow(StartSceneFixture& program, const std::string& row) {
  ShowupMenu* menu = ShowupMenu::Instance();
  if (!menu) return false;
  for (ShowupMenuItem* item : menu->ShownItems())
    if (item->GetSceneObject().GetName() == row) {
      program.Play(ClickOn(item->GetSceneObject()), 20);
      return true;
    }
  return false;
}

bool OpenMenu(StartSceneFixture& program, const std::string& group) {
  ShowupMenuButton* button = MenuButton(group);
  if (!button) return false;
  program.Play(ClickOn(button->GetSceneObject()), 20);
  return ShowupMenu::Instance() && ShowupMenu::Instance()->IsShowen() &&
         ShowupMenu::Instance()->CurrentMenuGroupTitle() == group;
}

engine::SceneObject* FindUnder(engine::Transform& t, const std::string& name) {
  if (t.GetSceneObject().GetName() == name) return &t.GetSceneObject();
  for (std::size_t i = 0; i < t.GetChildCount(); ++i)
    if (engine::SceneObject* o = FindUnder(*t.GetChild(i), name)) return o;
  return nullptr;
}

// The object of that name, active or not.
engine::SceneObject& Named(const char* name) {
  engine::SceneObject* o = engine::SceneObject::Find(name);
  for (engine::Scene* scene : engine::World::Current().GetLoadedScenes())
    for (engine::SceneObject* root : scene->GetRootObjects())
      if (!o) o = FindUnder(root->GetTransform(), name);
  EXPECT_NE(o, nullptr) << name;
  static engine::SceneObject* none = engine::SceneObject::Create("Missing");
  return o ? *o : *none;
}

TEST(ScreenFrameRoad, TheFramesMenusPanelsAndToolbarButtonsDoWhatTheyOffer) {
  NewsServer server(true);
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] { return News() && News()->IsShown() && !News()->items.empty(); }));
  // The news item's picture arrives through the texture loader.
  ASSERT_TRUE(StepUntil(program, [] { return News()->items[0]->rawImage->ActiveSelf(); }, 30))
      << "the news picture is shown";
  const auto* picture = News()->items[0]->rawImage->GetComponent<engine::ui::RawImage>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->GetTexture().Exists());
  ASSERT_TRUE(StepUntil(program, [] { return !LoadingScreenShown(); }));
  program.Play(ClickOn(*engine::SceneObject::Find("CloseNewsButton")), 3);
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);

  // The old layout (the demo company has no new one): the order panel's order number is the order
  // form's; what the user types there is the form's number.
  UIConfiguration* layout = UIConfiguration::inst.Get();
  ASSERT_NE(layout, nullptr);
  EXPECT_FALSE(layout->newUIactivated);
  OrderForm* form = engine::World::Current().FindObjectOfType<OrderForm>(true);
  ASSERT_NE(form, nullptr);
  engine::SceneObject& numberInput = Named("OrderNumberInput");
  program.Play(ClickOn(Named("Цены")), 5);
  ASSERT_TRUE(numberInput.ActiveInHierarchy()) << "the order panel shows its order number";
  EXPECT_EQ(form->externalOrderNumberInput.Get(), numberInput.GetComponent<engine::ui::InputField>());
  program.Play(ClickOn(numberInput) + "text 4711\nwait 1\ntap return\nwait 2\n", 5);
  ASSERT_TRUE(form->orderNumber.Exists());
  EXPECT_EQ(form->orderNumber->GetText(), "4711");
  program.Play(ClickOn(Named("Цены")), 5);

  // The file menu opens the projects window.
  ASSERT_TRUE(OpenMenu(program, "FileButton"));
  ASSERT_TRUE(ClickMenuRow(program, "OpenProjectsButton")) << "the file menu lists the projects window";
  ProjectsWindowCotroller* projects = engine::World::Current().FindObjectOfType<ProjectsWindowCotroller>(true);
  ASSERT_NE(projects, nullptr);
  EXPECT_TRUE(projects->IsViewShowen());
  projects->CloseWindow();
  program.Frames(3);

  // The settings menu lists the editor's hot keys.
  ASSERT_TRUE(OpenMenu(program, "SettingsButton"));
  ASSERT_TRUE(ClickMenuRow(program, "HotKeysButton"));
  EXPECT_TRUE(Named("HotKeysWindow").ActiveSelf());
  HotKeysPanel* keys = Named("HotKeysWindow").GetComponent<HotKeysPanel>();
  HotKeysManager* bindings = engine::World::Current().FindObjectOfType<HotKeysManager>(true);
  ASSERT_NE(keys, nullptr);
  ASSERT_NE(bindings, nullptr);
  ASSERT_EQ(keys->_items.size(), bindings->HotKeysEvents().size());
  ASSERT_FALSE(keys->_items.empty());
  EXPECT_EQ(keys->_items[0]->_description->GetText(), "-" + bindings->HotKeysEvents()[0].description);
  program.Play(ClickOn(Named("HotKeysWindow").GetTransform().Find("CloseButton")->GetSceneObject()), 3);
  EXPECT_FALSE(Named("HotKeysWindow").ActiveSelf());

  // The tools menu's kit saving: without a selection nothing is stored and the panel stays.
  ASSERT_TRUE(OpenMenu(program, "ToolsButton"));
  ASSERT_TRUE(ClickMenuRow(program, "SaveObjectItem"));
  EXPECT_TRUE(Named("SaveObjectPanel").ActiveSelf());
  program.Play(ClickOn(Named("SaveObjectButton")), 3);
  EXPECT_TRUE(Named("SaveObjectPanel").ActiveSelf());
  Named("SaveObjectPanel").SetActive(false);

  // Toolbar buttons: the wireframe view and the ruler switch on and off.
  MaterialsManager* materials = MaterialsManager::inst();
  ASSERT_NE(materials, nullptr);
  const bool wire = materials->IsWireframeModelActive();
  program.Play(ClickOn(Named("WireframeMode")), 5);
  EXPECT_NE(materials->IsWireframeModelActive(), wire);
  program.Play(ClickOn(Named("WireframeMode")), 5);
  EXPECT_EQ(materials->IsWireframeModelActive(), wire);
  Ruler* ruler = engine::World::Current().FindObjectOfType<Ruler>(true);
  ASSERT_NE(ruler, nullptr);
  program.Play(ClickOn(Named("RulerButton")), 5);
  EXPECT_TRUE(ruler->IsEnabled());
  program.Play(ClickOn(Named("RulerButton")), 5);
  EXPECT_FALSE(ruler->IsEnabled());

  // The camera menu grows open on its handle; its item waits for a selection.
  ExpandAnimationPanel* cameraMenu = Named("CameraMenu").GetComponent<ExpandAnimationPanel>();
  ASSERT_NE(cameraMenu, nullptr);
  program.Play(ClickOn(Named("CameraMenuHandle")), 40);
  EXPECT_TRUE(cameraMenu->IsOpened());
  EXPECT_NEAR(engine::ui::RectTransform::Of(Named("CameraMenu"))->GetSizeDelta().y, cameraMenu->openedSize, 0.5f);
  EXPECT_FALSE(Named("FocusObjectButton").GetComponent<engine::ui::Selectable>()->GetInteractable());
  program.Play(ClickOn(Named("CameraMenuHandle")), 40);
  EXPECT_NEAR(engine::ui::RectTransform::Of(Named("CameraMenu"))->GetSizeDelta().y, 30, 0.5f);

  // The catalog column's presets: without the category strip (as a company's configuration may
  // ask) the browser and its cards take the strip's width; with it they stand beside it again.
  CatalogMenuManager* catalogs = engine::World::Current().FindObjectOfType<CatalogMenuManager>(true);
  ASSERT_NE(catalogs, nullptr);
  engine::SceneObject& browser = Named("Browser");
  const engine::Rect column = ScreenRect(Named("CatalogPanel"));
  const engine::Rect beside = ScreenRect(browser);
  EXPECT_GT(beside.x, column.x + 10);
  UILeftPanelSizeManager* presets = engine::World::Current().FindObjectOfType<UILeftPanelSizeManager>(true);
  ASSERT_NE(presets, nullptr);
  ASSERT_TRUE(presets->furnitureElementsGroup.Exists());
  const float cell = presets->furnitureElementsGroup->cellSize.x;
  // Beside the strip the catalog rows are taller; without it new rows are as built.
  CatalogMenu* list = engine::World::Current().FindObjectOfType<CatalogMenu>(true);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->catalogItem.Exists());
  auto* rowTemplate = list->catalogItem->GetComponent<engine::ui::LayoutElement>();
  ASSERT_NE(rowTemplate, nullptr);
  EXPECT_FLOAT_EQ(rowTemplate->preferredHeight, 46);
  for (const auto& row : list->catalogItems)
    if (row.Exists() && row->GetSceneObject().ActiveInHierarchy()) {
      EXPECT_NEAR(ScreenRect(row->GetSceneObject()).height, 46, 0.5f) << "a shown row beside the strip";
    }
  catalogs->SetCatalogCategoriesPanelStatus(CatalogsCategoryPanelStatus::Disabled, false);
  program.Frames(2);
  EXPECT_FLOAT_EQ(rowTemplate->preferredHeight, 38);
  EXPECT_NEAR(ScreenRect(browser).x, column.x, 0.5f);
  EXPECT_NEAR(ScreenRect(browser).xMax(), beside.xMax(), 0.5f);
  EXPECT_GT(presets->furnitureElementsGroup->cellSize.x, cell);
  catalogs->SetCatalogCategoriesPanelStatus(CatalogsCategoryPanelStatus::Enabled, false);
  program.Frames(2);
  EXPECT_FLOAT_EQ(rowTemplate->preferredHeight, 46);
  EXPECT_NEAR(ScreenRect(browser).x, beside.x, 0.5f);
  EXPECT_FLOAT_EQ(presets->furnitureElementsGroup->cellSize.x, cell);

  // On a phone the toolbar offers its collapse button; its panel's grid switch switches the grid
  // and a press outside closes the panel.
  TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
  ASSERT_NE(top, nullptr);
  top->isTablet = [] { return false; };
  program.Play(ClickOn(Named("2D")), 10);
  ASSERT_TRUE(Named("CollapseButton").ActiveSelf());
  program.Play(ClickOn(Named("CollapseButton")), 30);
  InnerPanel* inner = engine::World::Current().FindObjectOfType<InnerPanel>(true);
  ASSERT_NE(inner, nullptr);
  EXPECT_TRUE(inner->Opened());
  EXPECT_TRUE(inner->ContainsButton("ScreenShotOption"));
  engine::SceneObject* gridRow = nullptr;
  for (const auto& item : inner->items)
    if (item.Exists() && item->GetName() == "Сетка") gridRow = item.Get();
  ASSERT_NE(gridRow, nullptr);
  GridManager* grid = GridManager::inst();
  ASSERT_NE(grid, nullptr);
  const bool switchWasOn = gridRow->GetComponent<InnerPanelItemSwitch>()->IsOn();
  program.Play(ClickOn(*gridRow), 5);
  EXPECT_NE(gridRow->GetComponent<InnerPanelItemSwitch>()->IsOn(), switchWasOn) << "the press reaches the switch";
  EXPECT_EQ(grid->IsActive(), !switchWasOn);
  program.Play(ClickAt(900, 500), 30);
  EXPECT_FALSE(inner->Opened());
  EXPECT_FALSE(inner->panel->GetSceneObject().ActiveSelf());
  top->isTablet = nullptr;
  program.Play(ClickOn(Named("3D")), 10);
}

// A VR viewer that the test drives: its close button is pressed when the test says so.
class FakeVrViewer : public engine::xr::IVrViewerSdk {
 public:
  bool close = false;
  bool DeviceParamsChanged() override { return false; }
  void ReloadDeviceParams() override {}
  bool IsCloseButtonPressed() override { return close; }
  bool IsGearButtonPressed() override { return false; }
  void ScanDeviceParams() override {}
  void UpdateScreenParams() override {}
};

struct VrViewerSet {
  explicit VrViewerSet(engine::xr::IVrViewerSdk* sdk) { engine::xr::XrPlatform::SetVrViewer(sdk); }
  ~VrViewerSet() { engine::xr::XrPlatform::SetVrViewer(nullptr); }
};

std::string Caption(const engine::SceneObject& o) {
  const auto* text = o.GetComponentInChildren<engine::ui::Text>(true);
  return text ? text->GetText() : std::string();
}

TEST(ScreenFrameRoad, AKitchenCompanyGetsItsToolbarAndTheCameraControlsSwitchFullScreenVrAndTheGrid) {
  // The company asks for the kitchen toolbar (in the old layout, so without the wireframe button)
  // and the reduced quick buttons.
  NewsServer server(false, R"({"inited":true,"kitchenTopMenu":true,"rightPanelLightVersionButtons":true})");
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(StepUntil(program, [top] { return top->Find("WireframeMode") == nullptr; }))
      << "the kitchen toolbar drops the wireframe button";
  ASSERT_TRUE(StepUntil(program, [] { return News() && News()->IsShown(); }));
  ASSERT_TRUE(StepUntil(program, [] { return !LoadingScreenShown(); }));
  program.Play(ClickOn(*engine::SceneObject::Find("CloseNewsButton")), 3);
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);

  // The kitchen toolbar: no wireframe button in any set, no substrate button, the kit button
  // named for kitchens.
  EXPECT_FALSE(Named("WireframeMode").ActiveSelf());
  EXPECT_FALSE(Named("SubstrateButton").ActiveSelf());
  EXPECT_EQ(Caption(Named("CurrentComplexObject")), "Кухня");
  program.Play(ClickOn(Named("2D")), 10);
  program.Play(ClickOn(Named("3D")), 10);
  EXPECT_FALSE(Named("WireframeMode").ActiveSelf()) << "gone for good";
  EXPECT_TRUE(Named("CurrentComplexObject").ActiveSelf());

  // The camera controls stand at their place at the right in 3D and leave with the 2D view.
  engine::SceneObject& controls = Named("CameraPanel");
  ASSERT_TRUE(controls.ActiveInHierarchy());
  const float width = static_cast<float>(engine::Camera::GetScreenWidth());
  const float height = static_cast<float>(engine::Camera::GetScreenHeight());
  EXPECT_NEAR(ScreenRect(controls).xMax(), width - 0.04f * width, 1.0f);
  EXPECT_NEAR(ScreenRect(controls).yMax(), height - 0.24f * height, 1.0f);
  program.Play(ClickOn(Named("2D")), 10);
  EXPECT_FALSE(controls.ActiveInHierarchy());
  program.Play(ClickOn(Named("3D")), 10);
  EXPECT_TRUE(controls.ActiveInHierarchy());

  // The reduced quick buttons offer full screen; the button follows the window both ways.
  QuickButtonsPanel* quick = QuickButtonsPanel::Instance();
  ASSERT_NE(quick, nullptr);
  ASSERT_TRUE(quick->m_fullscreenButton.Exists());
  engine::SceneObject& quickFull = quick->m_fullscreenButton->GetSceneObject();
  ASSERT_TRUE(quickFull.ActiveInHierarchy()) << "the reduced set shows the full-screen button";
  const bool full = engine::ScreenModes::IsFullScreen();
  EXPECT_EQ(quick->m_fullscreenButton->CurrentStateIndex(), full ? 1 : 0);
  program.Play(ClickOn(quickFull), 5);
  EXPECT_NE(engine::ScreenModes::IsFullScreen(), full);
  EXPECT_EQ(quick->m_fullscreenButton->CurrentStateIndex(), full ? 0 : 1);

  // The camera menu's full-screen row switches back; without a VR viewer it offers no VR.
  ExpandAnimationPanel* menu = Named("CameraMenu").GetComponent<ExpandAnimationPanel>();
  ASSERT_NE(menu, nullptr);
  if (!menu->IsOpened()) program.Play(ClickOn(Named("CameraMenuHandle")), 40);
  ASSERT_TRUE(menu->IsOpened());
  EXPECT_FALSE(Named("VrModeButton").ActiveSelf());
  ASSERT_TRUE(Named("FullscreenButton").ActiveInHierarchy());
  program.Play(ClickOn(Named("FullscreenButton")), 5);
  EXPECT_EQ(engine::ScreenModes::IsFullScreen(), full);
  EXPECT_EQ(quick->m_fullscreenButton->CurrentStateIndex(), full ? 1 : 0) << "the quick button hears the window";

  // One click on the quick grid button is one step: the grid switches.
  GridManager* grid = GridManager::inst();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(quick->m_gridButton.Exists());
  const bool gridBefore = grid->IsActive();
  program.Play(ClickOn(quick->m_gridButton->GetSceneObject()), 5);
  EXPECT_NE(grid->IsActive(), gridBefore);
  EXPECT_EQ(quick->m_gridButton->CurrentStateIndex(), grid->IsActive() ? 0 : 1);

  // The toolbar's grid toggle switches the grid; the grid manager sets it back by the views.
  EXPECT_EQ(Provider<GridManager::IGridButton>::Get(), top);
  ASSERT_TRUE(top->gridButton.Exists());
  const bool gridOn = grid->IsActive();
  program.Play(ClickOn(Named("GridToggleButton")), 5);
  EXPECT_NE(grid->IsActive(), gridOn);
  EXPECT_EQ(top->gridButton->IsOn(), grid->IsActive());
  program.Play(ClickOn(Named("2D")), 10);
  program.Play(ClickOn(Named("3D")), 10);
  EXPECT_EQ(top->gridButton->IsOn(), grid->IsActive());

  // With a VR viewer on the device the menu offers VR: the view enters the viewer's mode and
  // the viewer's close button brings the room camera back.
  FakeVrViewer viewer;
  VrViewerSet set(&viewer);
  program.Play(ClickOn(Named("2D")), 10);
  program.Play(ClickOn(Named("3D")), 10);
  if (!menu->IsOpened()) program.Play(ClickOn(Named("CameraMenuHandle")), 40);
  ASSERT_TRUE(Named("VrModeButton").ActiveInHierarchy());
  engine::Camera* main = engine::Camera::GetMain();
  ASSERT_NE(main, nullptr);
  engine::SceneObject& mainObject = main->GetSceneObject();
  program.Play(ClickOn(Named("VrModeButton")), 5);
  EXPECT_TRUE(VrViewerModeController::IsXrDisplayOn());
  EXPECT_FALSE(mainObject.ActiveSelf()) << "the viewer's own camera draws";
  viewer.close = true;
  program.Frames(3);
  viewer.close = false;
  EXPECT_FALSE(VrViewerModeController::IsXrDisplayOn());
  EXPECT_TRUE(mainObject.ActiveSelf());
}

TEST(ScreenFrameRoad, TheWardrobeConstructorTakesTheToolbarAndItsButtonShowsAndHidesTheWardrobeMenu) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
  ASSERT_NE(top, nullptr);
  const std::vector<std::string> before = top->VisibleButtons();
  Furniture* item = FurnitureData::inst()->CreateFurnitureForCupboard("Шкаф-купе", 7);
  item->loadFromJson = false;
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  modes->ShowCupboardManager(item);
  program.Frames(3);
  EXPECT_EQ(top->VisibleButtons(), (std::vector<std::string>{"ScreenShot", "LightSettingsButton", "CupboardButton"}));
  CupboardPanel* panel = CupboardPanel::inst();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsShown());
  engine::SceneObject& button = Named("CupboardButton");
  program.Play(ClickOn(button), 5);
  EXPECT_FALSE(panel->IsShown()) << "the wardrobe button hides the wardrobe's menu";
  program.Play(ClickOn(button), 5);
  EXPECT_TRUE(panel->IsShown()) << "and shows it again";
  top->SetActiveCupboardButtons(false);
  EXPECT_EQ(top->VisibleButtons(), before) << "leaving gives the plan its buttons back";
}

TEST(ScreenFrameRoad, AWardrobePutIntoTheRoomIsKeptOrDroppedWithTheToolbarsSaveButtons) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
  ASSERT_TRUE(top && top->saveButton.Exists() && top->dontSaveButton.Exists());
  engine::SceneObject& save = Named("SaveFurnitureButton");
  engine::SceneObject& dontSave = Named("DontSaveFurnitureButton");
  EXPECT_FALSE(save.ActiveInHierarchy()) << "hidden while nothing is edited";
  Furniture* item = FurnitureData::inst()->CreateFurnitureForCupboard("Шкаф-купе", 7);
  item->loadFromJson = false;
  RoomTestGUI* editor = RoomTestGUI::inst();
  ASSERT_NE(editor, nullptr);
  auto wardrobes = [] { return engine::World::Current().FindObjectsOfType<CupboardRoomObject>().size(); };
  const std::size_t before = wardrobes();
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "Сохранить" : "Не сохранять");
    // A new wardrobe of the catalog put into the room opens the constructor over the plan.
    editor->CreateSimpleOrComplexFurniture(item, false);
    program.Frames(5);
    ASSERT_TRUE(CupboardPanel::inst() && CupboardPanel::inst()->IsShown());
    ASSERT_TRUE(save.ActiveInHierarchy() && dontSave.ActiveInHierarchy()) << "the constructor's save buttons";
    EXPECT_EQ(save.GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Сохранить");
    EXPECT_EQ(dontSave.GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Не сохранять");
    program.Play(ClickOn(keep ? save : dontSave), 10);
    EXPECT_FALSE(CupboardPanel::inst()->IsShown());
    EXPECT_FALSE(save.ActiveInHierarchy()) << "the buttons leave with the constructor";
    EXPECT_EQ(wardrobes(), before + (keep ? 1 : 0)) << "kept, the wardrobe stands in the room";
  }
}

std::vector<std::string> Options(const engine::ui::Dropdown& list) {
  std::vector<std::string> names;
  for (const auto& o : list.options) names.push_back(o.text);
  return names;
}

TEST(ScreenFrameRoad, ASelectedKitOffersItsCompositionsAndTheUserSavesAndDeletesOne) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::inst();
  ASSERT_NE(editor, nullptr);
  auto* area = dynamic_cast<RoomArea*>(editor->CurrentArea());
  ASSERT_NE(area, nullptr);
  // A kit of the room with one composition of its catalog item (the demo catalog has no kit).
  ComplexObject* kit = area->CreateNewComplexObject(kComplexObjectLayer);
  ASSERT_NE(kit, nullptr);
  kit->GetSceneObject().SetName("Кухня");
  std::vector<FurnitureComposition> compositions(1);
  compositions[0].name = "Базовая";
  kit->InitComposition(&compositions);
  ASSERT_NE(kit->GetCompositionLoader(), nullptr);
  const std::string kitName = kit->GetCompositionLoader()->GetName();

  engine::SceneObject& panel = Named("CompositionLoaderPanel");
  EXPECT_FALSE(panel.ActiveSelf());
  editor->OnChangeCurrentSelection(kit, false);
  program.Frames(2);
  ASSERT_TRUE(panel.ActiveInHierarchy()) << "a selected kit offers its compositions";
  auto* list = Named("CompositionsDropdown").GetComponent<engine::ui::Dropdown>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Options(*list), (std::vector<std::string>{"Базовая"}));
  EXPECT_FALSE(Named("SaveCompositionToFile").ActiveSelf());

  // "Сохранить" stores the arrangement as the kit's next composition and lists it.
  program.Play(ClickOn(Named("SaveComposition")), 5);
  const std::string saved = kitName + "2";
  EXPECT_EQ(Options(*list), (std::vector<std::string>{"Базовая", saved}));
  // "Удалить" on it removes it from the store; the catalog's own stays.
  list->SetValue(1);
  program.Play(ClickOn(Named("DeleteComposition")), 5);
  const auto stored = kit->GetCompositionLoader()->GetSavedCompositionsNames(kitName);
  EXPECT_TRUE(!stored || std::find(stored->begin(), stored->end(), saved) == stored->end());
  list->SetValue(0);
  program.Play(ClickOn(Named("DeleteComposition")), 5);
  EXPECT_EQ(kit->GetCompositionLoader()->GetNames(), (std::vector<std::string>{"Базовая"}));

  editor->OnChangeCurrentSelection(nullptr, false);
  program.Frames(2);
  EXPECT_FALSE(panel.ActiveSelf()) << "nothing selected: no compositions";
}

}  // namespace

}  // namespace app_screen_frame_road_test_file
