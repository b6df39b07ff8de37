// The application configuration applied to the scene's managers (defaults only at a company's
// first application on this device), and the company catalog choice: the remembered catalog, the
// panel's selection, the authorization and approval alerts and a project of another company.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/AppConfigManager.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/LightsManager.h"
#include "materials/settings/CommonSettings.h"
#include "plan/PlanManager.h"
#include "prices/OrderPanel.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// Two fixtures build a small scene in an engine world and drive the managers directly, reading
// results from settings keys, static flags, component fields, open alerts and the captured log.
// The first passes parsed configurations to ApplyAppConfig and checks what reaches the plan,
// editor, lights and price panel. The second fills a loader with three catalogs, raises OnLoaded,
// and follows a choice from the panel or a project's company name to the loader's company name.
// Settings and several flags are static, so both fixtures install an empty in-memory store first
// and put the flags back at the end.
class AppConfigTest : public ::testing::Test {
 protected:
  AppConfigTest() {
    // The store is replaced before the components are created, so they find no keys left by an
    // earlier test and the developer's own settings are not touched.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    SceneObject& panel = engine::ui::CreateUIObject("SettingsPanel", nullptr);
    // The panel is made inactive before CommonSettings is added, so the component exists in the
    // scene without the panel being shown.
    panel.SetActive(false);
    panel.AddComponent<CommonSettings>();
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    lights = SceneObject::Create("Lights")->AddComponent<LightsManager>();
    manager = SceneObject::Create("App")->AddComponent<AppConfigManager>();
  }
  // These values are static and outlive the world, so without this a later test in the same
  // process would start from the last configuration applied here. The body runs before the members
  // are destroyed, while the scene still exists.
  ~AppConfigTest() override {
    AppConfigManager::ForgetAppConfig();
    FurnitureController::useTabletopInPrice = true;
    FurnitureController::useSingleTabletopInPrice = false;
  }
  // Takes the fields without outer braces and puts inited in front, because a configuration that
  // is not inited is not applied. The comma is already written, so the argument must hold at least
  // one field: "defaultUnits":2 becomes {"inited":true,"defaultUnits":2}.
  static AppConfig Config(const std::string& json) {
    return engine::JsonUtility::FromJson<AppConfig>(R"({"inited":true,)" + json + "}");
  }

  // Declared first so that it is constructed before the constructor body creates scene objects,
  // and destroyed after the other members.
  engine::World world;
  testing_support::LogCapture log;
  PlanManager* plan = nullptr;
  RoomTestGUI* editor = nullptr;
  LightsManager* lights = nullptr;
  AppConfigManager* manager = nullptr;
};

// The stored CurrentAppConfig name decides whether an application is the company's first.
// ConfigApplied is false when the name was not stored yet or differs, and true on a repeat. The
// units go 2, then 1 by the user, and stay 1 even for the second company, whose default is 0.
TEST_F(AppConfigTest, TheDefaultsAreSetOnlyAtTheCompanysFirstApplication) {
  const AppConfig first = Config(R"("defaultUnits":2,"boundsMetricsType":3)");
  manager->ApplyAppConfig(&first, "Фабрика");
  EXPECT_EQ(engine::Settings::GetInt("GlobalUnits", -1), 2);
  EXPECT_EQ(engine::Settings::GetString("CurrentAppConfig"), "Фабрика");
  EXPECT_FALSE(manager->currentAppConfig->ConfigApplied);
  // The user picks centimetres; the next start applies the same configuration again.
  engine::Settings::SetInt("GlobalUnits", 1);
  // Differs from the configured 3, so a repeat application that wrote the default again would be
  // noticed.
  engine::Settings::SetInt("BoundsMetricsType", 0);
  manager->ApplyAppConfig(&first, "Фабрика");
  EXPECT_TRUE(manager->currentAppConfig->ConfigApplied);
  EXPECT_EQ(engine::Settings::GetInt("GlobalUnits", -1), 1);
  EXPECT_EQ(engine::Settings::GetInt("BoundsMetricsType", -1), 0);
  // Another company: its defaults run again, the user's units stay, the bounds type follows.
  const AppConfig second = Config(R"("defaultUnits":0,"boundsMetricsType":4)");
  manager->ApplyAppConfig(&second, "Другая");
  EXPECT_FALSE(manager->currentAppConfig->ConfigApplied);
  EXPECT_EQ(engine::Settings::GetInt("GlobalUnits", -1), 1);
  // Unlike the units, the bounds type is overwritten for a new company although a value is stored:
  // 0 becomes 4.
  EXPECT_EQ(engine::Settings::GetInt("BoundsMetricsType", -1), 4);
}

TEST_F(AppConfigTest, AMissingOrNotInitedConfigurationLeavesTheQueriesFalse) {
  // Starts as true so that the false expected below can only come from the callback having been
  // called.
  bool newLayout = true;
  manager->setNewLayout = [&](bool on) { newLayout = on; };
  AppConfig notInited;
  // The flags are set on purpose: being filled in does not make a configuration count while inited
  // is missing.
  notInited.start3dScreen = notInited.haveRolePrice = notInited.updateNotification = notInited.startScreen3d = true;
  manager->ApplyAppConfig(&notInited, "Фабрика");
  EXPECT_FALSE(newLayout);
  manager->ApplyAppConfig(nullptr, "Фабрика");
  EXPECT_FALSE(AppConfigManager::IsStartIn3dMode());
  EXPECT_FALSE(AppConfigManager::Is3dModeDefault());
  EXPECT_FALSE(AppConfigManager::IsUpdateNotification());
  EXPECT_FALSE(AppConfigManager::HasCompanyRolePrice());
  // Both calls passed a company name, yet neither stored it, so a rejected configuration does not
  // use up the company's first application.
  EXPECT_FALSE(engine::Settings::HasKey("CurrentAppConfig"));
  const AppConfig on = Config(R"("start3dScreen":true,"startScreen3d":true,"updateNotification":true,"haveRolePrice":true,"newUI":true)");
  manager->ApplyAppConfig(&on, "Фабрика");
  EXPECT_TRUE(AppConfigManager::IsStartIn3dMode());
  EXPECT_TRUE(AppConfigManager::Is3dModeDefault());
  EXPECT_TRUE(AppConfigManager::IsUpdateNotification());
  EXPECT_TRUE(AppConfigManager::HasCompanyRolePrice());
  EXPECT_TRUE(newLayout);
}

// A company that keeps its prices off this platform hides every button that works with prices;
// without the flag they stay.
TEST_F(AppConfigTest, HidingThePriceMenuHidesThePanelsPriceButtons) {
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  OrderPanel& orders = CreateOrderPanel(canvas);
  // These are assertions because the buttons are dereferenced below, and a missing one must end
  // the test rather than crash it.
  ASSERT_TRUE(orders.downloadPriceButton.Exists());
  ASSERT_TRUE(orders.getPriceFromPersonalAccount.Exists());
  ASSERT_TRUE(orders.getPriceFromFile.Exists());
  const AppConfig keep = Config(R"("hidePriceMenuForPC":false)");
  // Applied first with the flag false to show that the buttons are visible beforehand, so their
  // later disappearance is the work of the flag.
  manager->ApplyAppConfig(&keep, "Фабрика");
  EXPECT_TRUE(orders.downloadPriceButton->ActiveSelf());
  EXPECT_TRUE(orders.getPriceFromFile->ActiveSelf());
  const AppConfig hide = Config(R"("hidePriceMenuForPC":true)");
  manager->ApplyAppConfig(&hide, "Фабрика");
  EXPECT_FALSE(orders.downloadPriceButton->ActiveSelf());
  EXPECT_FALSE(orders.getPriceFromPersonalAccount->ActiveSelf());
  EXPECT_FALSE(orders.getPriceFromFile->ActiveSelf());
  EXPECT_TRUE(orders.updatePanel->ActiveSelf()) << "updating the prices shown is not working with a price";
}

TEST_F(AppConfigTest, TheEditorPlanAndPriceFlagsFollowTheTable) {
  struct Case {
    const char* json;
    DrawBoundsMode bounds;
    bool single, tabletop;
  };
  // The order of the rows matters. The second row has no drawBoundsMode and expects the _3DLines
  // left by the first; the third then moves the editor to _3DCube. The tabletop column is the
  // inverse of donotCalculateTabletop, so true in the JSON gives false, and an absent flag gives
  // true.
  const Case cases[] = {
      {R"("drawBoundsMode":2,"defaultFullSizeTabletop":true,"donotCalculateTabletop":true)", DrawBoundsMode::_3DLines,
       true, false},
      {R"("donotCalculateTabletop":true)", DrawBoundsMode::_3DLines, false, false},
      {R"("drawBoundsMode":1)", DrawBoundsMode::_3DCube, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The two static flags are reset for each row, otherwise the second would start with the
    // single tabletop flag left on by the first. The editor's mode is deliberately not reset.
    FurnitureController::useTabletopInPrice = true;
    FurnitureController::useSingleTabletopInPrice = false;
    const AppConfig config = Config(c.json);
    manager->ApplyAppConfig(&config, "Фабрика");
    EXPECT_EQ(editor->boundsMode, c.bounds);  // absent: the editor keeps its mode
    EXPECT_EQ(FurnitureController::useSingleTabletopInPrice, c.single);
    EXPECT_EQ(FurnitureController::useTabletopInPrice, c.tabletop);
  }
  const AppConfig kitchen = Config(
      R"("replaceKitchen":true,"complexGarnitureSizeByChilds":true,"defatultWallsColor":{"r":1,"g":0,"b":0,"a":0})");
  manager->ApplyAppConfig(&kitchen, "Фабрика");
  EXPECT_TRUE(editor->replaceKitchen);
  EXPECT_TRUE(editor->complexSizeByChilds);
  EXPECT_EQ(plan->defaultWallsColor.a, 0);  // alpha 0 changes nothing
  // The same red as before with alpha 1 instead of 0, so alpha alone decides whether the colour is
  // taken. The key's spelling is the one the configuration is read by and must be kept.
  const AppConfig red = Config(R"("defatultWallsColor":{"r":1,"g":0,"b":0,"a":1})");
  manager->ApplyAppConfig(&red, "Фабрика");
  EXPECT_FALSE(editor->replaceKitchen);  // set either way
  EXPECT_EQ(plan->defaultWallsColor.r, 1);
}

// The configuration asks for automatic lights in all three cases. Only a stored "False" overrides
// it; with nothing stored, or with "True", the lights go on. The choice is stored as text, not as
// an integer.
TEST_F(AppConfigTest, AutomaticRoomLightsHonourTheUsersStoredChoice) {
  struct Case {
    const char* stored;  // null: nothing stored
    bool on;
  };
  for (const Case c : {Case{nullptr, true}, Case{"True", true}, Case{"False", false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    // The lights are switched off and the key removed before each case, so neither the previous
    // result nor its stored value can produce the expected one.
    lights->SetEnableRoomsPointLight(false);
    engine::Settings::DeleteKey("DefaultPointsLights");
    if (c.stored) engine::Settings::SetString("DefaultPointsLights", c.stored);
    const AppConfig config = Config(R"("autoRoomPointLights":true)");
    manager->ApplyAppConfig(&config, "Фабрика");
    EXPECT_EQ(lights->_enableAutoRoomPontLigth, c.on);
  }
}

TEST_F(AppConfigTest, ResettingTheKeysForgetsTheCompanyAndTheEightUserSettings) {
  const AppConfig config = Config(R"("defaultUnits":2)");
  manager->ApplyAppConfig(&config, "Фабрика");
  // A control key outside the reset set: it must survive, which shows that the reset removes
  // chosen keys and does not empty the store.
  engine::Settings::SetInt("EnableObjectsCollisions", 1);
  AppConfigManager::ResetSettingsKeys();
  // The company name has its own reset, separate from the user settings. With it gone, the next
  // application counts as a first one again.
  AppConfigManager::ResetCurrentAppConfigKey();
  EXPECT_FALSE(engine::Settings::HasKey("GlobalUnits"));
  EXPECT_FALSE(engine::Settings::HasKey("BoundsMetricsType"));
  EXPECT_FALSE(engine::Settings::HasKey("CurrentAppConfig"));
  EXPECT_TRUE(engine::Settings::HasKey("EnableObjectsCollisions"));
}

/* THE CATALOG CHOICE */

class CatalogChoiceTest : public ::testing::Test {
 protected:
  // The three catalogs differ in what stands in the way of choosing them: Kitchens needs nothing,
  // Wardrobes needs authorization and has a native name, Chairs needs approval and carries a
  // router factory, "Стулья". Tests rely on this order and on these names.
  CatalogChoiceTest() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    CatalogSelectionManager::skipCatalogSelection = false;
    SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    // The starting company. Tests compare against it to prove that no choice was made.
    loader->CompanyName("Базовая");
    loader->currentCatalogs = engine::JsonUtility::FromJson<Lists>(R"({"list":[
        {"name":"Kitchens","factory":"Alfa","canBeSelected":true,"loadFromServer":false,"description":"Кухни Альфа"},
        {"name":"Wardrobes","factory":"Beta","nativeCatalogName":"Шкафы Бета","canBeSelected":true,"loadFromServer":false,
         "needAuthorization":true},
        {"name":"Chairs","factory":"Gamma","canBeSelected":true,"loadFromServer":false,"needApprove":true,
         "routerConfig":{"factoriesNames":["Стулья"]}}]})").list;
    SceneObject& panelObject = engine::ui::CreateUIObject("Panel", nullptr);
    panel = panelObject.AddComponent<CatalogSelectionPanel>();
    SceneObject& container = engine::ui::CreateUIObject("Container", &panelObject.GetTransform());
    panel->container = &container;
    SceneObject& item = engine::ui::CreateUIObject("Template", &panelObject.GetTransform());
    item.AddComponent<engine::ui::Button>();
    panel->catalogSelectionItemTemplate = item.AddComponent<CatalogSelectionItem>();
    // The template lies under the panel, so it is hidden to keep it from showing as an entry
    // itself.
    item.SetActive(false);
    panel->confirmButton = engine::ui::CreateUIObject("Confirm", &panelObject.GetTransform()).AddComponent<engine::ui::Button>();
    panel->SetConfirmButtonInteractable(false);
    panelObject.SetActive(false);
    manager = SceneObject::Create("Choice")->AddComponent<CatalogSelectionManager>();
    manager->catalogSelectionPanel = panel;
    manager->cacheSelectedCatalog = true;
    // One frame runs once the references are wired, before a test raises OnLoaded.
    world.StepFrames(1);
  }
  ~CatalogChoiceTest() override { CatalogSelectionManager::skipCatalogSelection = false; }

  // A wrapper record, because the JSON reader fills records by named fields and the catalogs are a
  // plain vector. The constructor can use it before this declaration since member bodies see the
  // complete class.
  struct Lists : engine::JsonRecord {
    std::vector<LoadCatalog> list;
    void Fields(engine::JsonFields& f) override { f("list", list); }
  };
  // Gives one string per open dialog, empty when a dialog has no body. Comparing the whole vector
  // therefore checks the number of alerts as well as their wording.
  std::vector<std::string> AlertTexts() const {
    std::vector<std::string> texts;
    for (auto* alert : engine::ui::DialogManager::Instance().OpenDialogs()) texts.push_back(alert->GetBodyText() ? alert->GetBodyText()->GetText() : std::string());
    return texts;
  }

  engine::World world;
  testing_support::LogCapture log;
  CatalogLoader* loader = nullptr;
  CatalogSelectionPanel* panel = nullptr;
  CatalogSelectionManager* manager = nullptr;
};

// The fields are filled from the weakest to the strongest without clearing the earlier ones, so
// each step shows that the new field wins over those already set. No scene is needed, hence no
// fixture.
TEST(CatalogChoiceNames, TheCompanyIsTheNativeNameElseTheFactoryElseTheName) {
  LoadCatalog c;
  c.name = "Kitchens";
  EXPECT_EQ(CatalogSelectionManager::CompanyNameOf(c), "Kitchens");
  c.factory = "Alfa";
  EXPECT_EQ(CatalogSelectionManager::CompanyNameOf(c), "Alfa");
  c.nativeCatalogName = "Кухни Альфа";
  EXPECT_EQ(CatalogSelectionManager::CompanyNameOf(c), "Кухни Альфа");
}

TEST_F(CatalogChoiceTest, ThePanelOffersTheCatalogsAndTheConfirmationSetsTheChosenCompany) {
  loader->OnLoaded.Invoke();
  ASSERT_TRUE(panel->IsShowen());
  ASSERT_EQ(panel->items.size(), 3u);
  EXPECT_FALSE(panel->confirmButton->IsInteractable());
  std::vector<std::string> selected;
  // The subscription is held in a local declared after the vector the lambda writes to, so it is
  // destroyed before that vector.
  auto heard = panel->onSelectCatalog.Subscribe([&](const std::string& name, engine::Object*) { selected.push_back(name); });
  panel->items[0]->OnSelect();
  panel->items[0]->OnSelect();  // the same item twice: one selection
  EXPECT_EQ(selected, std::vector<std::string>{"Kitchens"});
  EXPECT_TRUE(panel->confirmButton->IsInteractable());
  panel->OnConfirn();
  // The confirmed choice is given a few frames to finish before its results are read.
  world.StepFrames(5);
  EXPECT_EQ(loader->CompanyName(), "Alfa");
  EXPECT_EQ(manager->selectedCompanyName, "Alfa");
  // The key remembers the catalog's name, "Kitchens", while the loader receives the company's,
  // "Alfa". The next test relies on that difference.
  EXPECT_EQ(engine::Settings::GetString("SelectedCatalog"), "Kitchens");
  EXPECT_FALSE(panel->IsShowen());
}

TEST_F(CatalogChoiceTest, ARememberedCatalogIsSetWithoutThePanel) {
  // Stored before OnLoaded, since that event starts the choice. Wardrobes is marked as needing
  // authorization, yet as the remembered catalog it is set without an alert stopping it.
  engine::Settings::SetString("SelectedCatalog", "Wardrobes");
  loader->OnLoaded.Invoke();
  world.StepFrames(5);
  EXPECT_FALSE(panel->IsShowen());
  EXPECT_EQ(loader->CompanyName(), "Шкафы Бета");
}

TEST_F(CatalogChoiceTest, WithoutSelectableCatalogsNothingIsShownAndNoCompanySet) {
  // With no entry left to offer, the panel stays closed and the starting company remains.
  for (LoadCatalog& c : loader->currentCatalogs) c.canBeSelected = false;
  loader->OnLoaded.Invoke();
  EXPECT_FALSE(panel->IsShowen());
  EXPECT_EQ(loader->CompanyName(), "Базовая");
}

TEST_F(CatalogChoiceTest, ACatalogNeedingALoginOrAnApprovalShowsItsAlertAndKeepsThePanel) {
  loader->OnLoaded.Invoke();
  manager->SelectCatalog("Wardrobes", nullptr);
  manager->ApproveCurrentCatalog();
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Необходимо авторизоваться для того, чтобы работать с каталогом "
                                                   "данной компании. Авторизоваться сейчас?"});
  // Closes the login alert so that the next comparison sees only the approval alert.
  engine::ui::DialogManager::Instance().HideAll();
  manager->SelectCatalog("Chairs", nullptr);
  manager->ApproveCurrentCatalog();
  // The approval alert is read after two frames, whereas the login alert above is expected at
  // once.
  world.StepFrames(2);
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Не удалось получить разрешение на работу с каталогом. "
                                                   "Запросите разрешение у администратора компании."});
  EXPECT_TRUE(panel->IsShowen());
  EXPECT_EQ(loader->CompanyName(), "Базовая");
}

TEST_F(CatalogChoiceTest, AProjectOfAnotherCompanyRebindsAndWarns) {
  // An empty name and an unknown one are each logged as an error and leave the company alone, so a
  // broken project cannot unbind the current catalog.
  manager->InitAfterChangeCatalogs("");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no factory in project"));
  manager->InitAfterChangeCatalogs("Delta");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no catalog for factory Delta"));
  EXPECT_EQ(loader->CompanyName(), "Базовая");
  engine::ui::DialogManager::Instance().HideAll();
  manager->InitAfterChangeCatalogs("стулья");  // a router's factory, in another letter case
  // The loader takes the project's own spelling, in lower case, not the "Стулья" written in the
  // catalog.
  EXPECT_EQ(loader->CompanyName(), "стулья");
  ASSERT_EQ(AlertTexts().size(), 1u);
  EXPECT_NE(AlertTexts()[0].find("Вы запустили проект для другой компании (стулья)."), std::string::npos);
  engine::ui::DialogManager::Instance().HideAll();
  manager->InitAfterChangeCatalogs("стулья");  // the company already selected: nothing
  EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(CatalogChoiceTest, ACatalogThatCannotBeFetchedStaysUnloadedAndTheChoiceStillEndsWithoutTheLoader) {
  SceneObject::Create("SmallLoader")->AddComponent<SmallLoader>();
  // A second catalog of the chosen factory that cannot be fetched.
  LoadCatalog missing;
  missing.name = "Kitchens2";
  missing.factory = "Alfa";
  missing.path = "../missing_kitchens.json";  // refused at once, as a failed fetch
  missing.visible = false;
  // The vector holds a copy, so the loaded flag is checked below through the loader's last entry
  // and not through the local variable.
  loader->currentCatalogs.push_back(missing);
  world.StepFrames(1);
  loader->OnLoaded.Invoke();
  manager->SelectCatalog("Kitchens", nullptr);
  manager->ApproveCurrentCatalog();
  // Waits for the closing log line instead of a fixed number of frames. The limit of 600 makes a
  // choice that never ends fail at the next expectation rather than hang the run.
  for (int i = 0; i < 600 && !log.Has(engine::LogType::Log, "[CatalogSelectionManager] catalog Kitchens of Alfa set"); ++i)
    world.StepFrames(1);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "[CatalogSelectionManager] catalog Kitchens of Alfa set"));
  // The failed Kitchens2 must neither leave the loader indicator on screen nor keep its company,
  // Alfa, from being set.
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_FALSE(loader->currentCatalogs.back().loaded);
  EXPECT_EQ(loader->CompanyName(), "Alfa");
}

// Ignoring case has to work for Cyrillic too: "ALFA" meets the factory "Alfa", "шкафы бета" the
// native name "Шкафы Бета", and "СТУЛЬЯ" the router's "Стулья".
TEST_F(CatalogChoiceTest, AProjectsCompanyMatchesTheFirstEntryByFactoryDisplayNameOrRouterIgnoringCase) {
  struct Case {
    const char* company;
    const char* entry;
  };
  for (const Case& c : {Case{"ALFA", "Kitchens"}, Case{"шкафы бета", "Wardrobes"}, Case{"Бета", "Wardrobes"},
                        Case{"СТУЛЬЯ", "Chairs"}}) {
    SCOPED_TRACE(c.company);
    engine::ui::DialogManager::Instance().HideAll();
    // Cleared because a company that is already selected is skipped, and each case must go through
    // the search.
    manager->selectedCompanyName.clear();
    manager->InitAfterChangeCatalogs(c.company);
    EXPECT_EQ(manager->selectedCompanyName, c.company);
    // The log is never emptied between cases, so the message is matched together with this case's
    // company name.
    EXPECT_FALSE(log.Has(engine::LogType::Error, std::string("no catalog for factory ") + c.company));
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
