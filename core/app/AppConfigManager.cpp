/*
 * Carries one company configuration record into the scene's managers. The overload with a company
 * name compares it with the stored one to tell a first application from a repeat, keeps a copy of
 * the record and passes control to the overload without parameters. That one looks the managers up
 * again, puts the record in force and runs the numbered steps in order. A step whose manager is
 * absent is skipped, and several steps only switch something on, so applying a second record does
 * not undo everything the first one did.
 */
#include "core/app/AppConfigManager.h"

#include "core/app/ProjectCatalogs.h"
#include "core/shell/GLTFExporter.h"
#include "core/shell/GuidesManager.h"
#include "core/shell/UpdateNotifyView.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/LightsManager.h"
#include "materials/settings/CommonSettings.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "plan/PlanManager.h"
#include "prices/ExelManager.h"
#include "prices/OrderPanel.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"

namespace DuduverudIzeriv {

namespace {

// Searches only when the handle is empty or its object is gone, so a manager assigned beforehand
// is kept.
template <class T>
void LookUp(engine::Handle<T>& handle) {
  if (!handle.Exists()) handle = engine::World::Current().FindObjectOfType<T>(true);
}

// A manager every scene that applies a configuration has; its absence is a scene fault.
template <class T>
T* Required(const engine::Handle<T>& handle, const char* name) {
  // Logging does not stop the caller: null is still returned, and each use has to test it.
  if (!handle.Exists()) engine::Log::Error(std::string("[AppConfigManager] no ") + name + " in the scene");
  return handle.Get();
}

}  // namespace

void AppConfigManager::OnCreate() {
  inst = engine::Handle<AppConfigManager>(this);
  // A new start scene is a new run: no configuration is in force until one is applied.
  ForgetAppConfig();
}

void AppConfigManager::OnDestroy() {
  // Cleared only while it still names this object, so destroying an old manager cannot wipe the
  // handle of a newer one.
  if (inst.Get() == this) inst = {};
}

void AppConfigManager::OnStart() {
  FindManagers();
  if (activateAtStart) {
    // This path neither reads nor writes "CurrentAppConfig" and does not look at inited. Whether
    // the user's settings are filled depends on the ConfigApplied value testAppConfig already
    // carries.
    currentAppConfig = testAppConfig;
    ApplyAppConfig();
  }
}

// Runs at start and again before each application, so managers created in between are still picked
// up.
void AppConfigManager::FindManagers() {
  LookUp(commonSettings);
  LookUp(quickButtonsPanel);
  LookUp(catalogMenuManager);
  LookUp(guidesManager);
  LookUp(updateNotifyView);
  LookUp(projectCatalogs);
  LookUp(roomController);
  LookUp(exelManager);
  LookUp(texturesPanelsManager);
  LookUp(lightsManager);
  LookUp(planManager);
  LookUp(furnitureMenu);
}

void AppConfigManager::SetLayout(bool newUI) const {
  if (setNewLayout) setNewLayout(newUI);
}

void AppConfigManager::ApplyAppConfig(const AppConfig* appConfig, const std::string& companyName) {
  // On this path currentAppConfig and the stored company name stay as they were.
  if (!appConfig || !appConfig->inited) {
    SetLayout(false);
    // No company limits the program: the glTF entries are there when the exporter is.
    EnableGltfExportEntries();
    return;
  }
  // Must be read before the next line overwrites it; otherwise the names would match each time and
  // no application would count as the first.
  const std::string applied = engine::Settings::GetString("CurrentAppConfig");
  engine::Settings::SetString("CurrentAppConfig", companyName);
  currentAppConfig = *appConfig;
  // With "A" stored and "B" applied this is false and the defaults are written; applying "B" again
  // gives true and the user's own changes survive. An empty stored name gives false even for an
  // empty companyName.
  currentAppConfig->ConfigApplied = !applied.empty() && applied == companyName;
  ApplyAppConfig();
}

void AppConfigManager::ApplyAppConfig() {
  if (!currentAppConfig) return;
  FindManagers();
  const AppConfig& c = *currentAppConfig;
  // Put in force before the steps, so a manager that queries the configuration while being set up
  // gets the new record.
  SetInForce(c);
  CommonSettings* common = Required(commonSettings, "common settings");
  // 1. The user's settings, only at the company's first application here.
  if (!c.ConfigApplied && common) {
    common->InitDependencies();
    common->SetActiveDefaultBottomCameraPanel(!c.disableBottomPanel);
    common->SetActiveDefaultAlignmentPanel(!c.hideAlignmentPanel);
    common->SetDefaultUnits(c.defaultUnits);
    common->EnableSceneGizmo(!c.disableAxis);
    common->SetBoundsMetricsType(c.boundsMetricsType);
    // From here to the end of the step a false flag makes no call and leaves the setting as it is,
    // unlike the calls above, which pass both values.
    if (c.showMetricsPermanent) common->SetDefaultEnableObjectsMetrics(true);
    if (c.disableWallSelection) common->DisableWallsSelection();
    if (c.hideHandleGizmo) common->DisableDefaultHandleGizmo();
    if (c.disableObjectsCollisions) common->DisableObjectsCollisions();
    if (c.rightPanelLightVersionButtons) common->SetActiveOnlyHideWalls();
  }
  // 2.
  if (c.rightPanelLightVersionButtons && quickButtonsPanel.Exists()) quickButtonsPanel->SetActiveLiteVersionButtons();
  // Fetched once for steps 3 and 13. In step 3 a drawBoundsMode of 2 is cast and set, while -1 or
  // 3 leaves the editor's mode unchanged.
  RoomTestGUI* editor = Required(roomController, "room editor");
  // 3.
  if (editor && c.drawBoundsMode >= 0 && c.drawBoundsMode <= 2)
    editor->boundsMode = static_cast<DrawBoundsMode>(c.drawBoundsMode);
  // 4.
  if (CatalogMenuManager* menu = Required(catalogMenuManager, "catalog menu manager"))
    menu->SetCatalogCategoriesPanelStatus(
        c.showCatalogCategoriesPanel ? CatalogsCategoryPanelStatus::Enabled : CatalogsCategoryPanelStatus::Disabled,
        c.categoriesWithTitle);
  // 5.
  if (c.kitchenTopMenu)
    if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetKitchenMenu(!c.newUI);
  // 6. The new layout's furniture menu slides with the category strip.
  SetLayout(c.newUI);
  if (c.newUI && furnitureMenu.Exists()) furnitureMenu->InitAnimation();
  // 7.
  if (c.showPriceTutorial && guidesManager.Exists()) guidesManager->SetActivePriceGuide(true);
  // 8. Only switched on here, never off.
  ExelManager* prices = Required(exelManager, "price manager");
  if (prices && c.popupForNotFoundedPrice) prices->PopupForNotFoundedPrice = true;
  if (prices && c.disableNotFoundedPrice) prices->DisableNotFoundedPriceRouter = true;
  // 9. The context menu is never the static one in this build. 10.
  if (c.disableAdvancedTexturesPanel && texturesPanelsManager.Exists())
    texturesPanelsManager->UseAdvancedTexturesPanel = false;
  // 11. The texture loader has one road in this build. 12.
  if (c.autoRoomPointLights && lightsManager.Exists()) {
    // An empty value means no choice is stored, so the company's flag decides. A stored value
    // other than exactly "True", such as "False", leaves the lights alone.
    const std::string choice = engine::Settings::GetString("DefaultPointsLights");
    if (choice.empty() || choice == "True") lightsManager->SetEnableRoomsPointLight(true);
  }
  // 13.
  if (editor) {
    // Copied whatever the value, so a false here does reset what an earlier configuration set.
    editor->replaceKitchen = c.replaceKitchen;
    editor->complexSizeByChilds = c.complexGarnitureSizeByChilds;
  }
  // 14.
  if (c.hidePriceMenuForPC)
    if (engine::World* world = engine::World::CurrentOrNull())
      if (OrderPanel* orders = world->FindObjectOfType<OrderPanel>(true)) orders->SetActiveWorkingWithPriceButtons(false);
  // 15.
  if (c.defatultWallsColor.a != 0 && planManager.Exists()) planManager->defaultWallsColor = c.defatultWallsColor;
  // 16.
  if (updateNotifyView.Exists()) updateNotifyView->SetActiveUpdateCloudPrice(c.haveRolePrice);
  // 17. The information forms' maker rows.
  FurnitureInformationForm::hideFactoryName = c.hideFactoryName;
  // These flags are static and outlive this manager and its scene until the next application
  // writes them.
  BigFurnitureInformationFormView::hideFactoryName = c.hideFactoryName;
  // 18.
  if (c.defaultFullSizeTabletop) {
    // This branch wins when both tabletop flags are set. With neither set, the two static switches
    // keep their earlier values.
    FurnitureController::useSingleTabletopInPrice = true;
    FurnitureController::useTabletopInPrice = false;
  } else if (c.donotCalculateTabletop) {
    FurnitureController::useSingleTabletopInPrice = false;
    FurnitureController::useTabletopInPrice = false;
  }
  // 19.
  if (c.multiCatalogs) {
    // Only switched on: a later configuration without multiCatalogs takes the other branch, which
    // trims the price routers but neither hides these buttons nor clears MultiCatalgos.
    for (const auto& button : changeCatalogButtons)
      if (button.Exists()) button->SetActive(true);
    if (projectCatalogs.Exists()) projectCatalogs->MultiCatalgos = true;
  } else if (prices) {
    prices->RemoveNotWorkingRouters();
  }
  // 20.
  if (c.canExprotToGlb) EnableGltfExportEntries();
}

// Called both when no configuration applies and from step 20. The exporter must exist and also
// report that it can export glTF, or the menu stays untouched.
void AppConfigManager::EnableGltfExportEntries() {
  const GLTFExporter* exporter = GLTFExporter::Instance();
  if (!exporter || !exporter->HaveGltfExporter()) return;
  if (ShowupMenuManager* menus = ShowupMenuManager::Instance()) menus->EnableExportToGluButton();
}

void AppConfigManager::ResetCurrentAppConfigKey() { engine::Settings::DeleteKey("CurrentAppConfig"); }

// "CurrentAppConfig" is not among these keys, so for the same company the defaults are not written
// again unless ResetCurrentAppConfigKey is called too.
void AppConfigManager::ResetSettingsKeys() {
  for (const char* key : {"BoundsMetricsType", "EnableAlignmentPanel", "BottomCameraPanel", "EnableDefaultHandleGizmo",
                          "SceneGizmo", "GlobalUnits", "ShowObjectsMetrics", "DisableSelectWall"})
    engine::Settings::DeleteKey(key);
}

}  // namespace DuduverudIzeriv
