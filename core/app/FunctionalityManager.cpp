/*
 * Takes the company's feature configuration and spreads it over the program. A configuration comes
 * either straight through SetConfig or, when the catalogs have loaded, through
 * InitFunctionalityConfig, which reads it from the loader; both paths end in Init. Init copies the
 * flags into static members, which the getters can read without an instance, and switches the
 * buttons, tabs and panels that depend on them. It may run again with a new configuration, and
 * scene parts that are absent are passed over.
 */
#include "core/app/FunctionalityManager.h"
#include "core/projects/SaveFilesPanel.h"

#include "content/CatalogLoader.h"
#include "core/app/ProjectCatalogs.h"
#include "core/shell/UpdateNotifyView.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/OrderPanel.h"
#include "smarthome/ui/SensorsPanel.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/NetworkManager.h"
#include "views/ScreenshotPanel.h"

namespace DuduverudIzeriv {

namespace {

// The company whose sellers always get personal prices, in Latin and in Cyrillic letters.
bool IsPersonalPriceCompany(const std::string& company) {
  // The search is case-sensitive and matches anywhere in the name, so a longer name containing the
  // mark counts too; an empty name does not.
  return !company.empty() && (company.find("NRX") != std::string::npos || company.find("НРХ") != std::string::npos);
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object.Exists()) object->SetActive(active);
}

}  // namespace

void FunctionalityManager::OnCreate() {
  MonoSingleton<FunctionalityManager>::OnCreate();
  engine::Handle<FunctionalityManager> self(this);
  // Both providers answer with this one object through different interfaces, so whoever sets the
  // configuration and whoever asks for the price flags share the same state.
  Provider<IFunctionalitySettings>::Set([self]() -> IFunctionalitySettings* { return self.Get(); });
  Provider<IPriceFunctionality>::Set([self]() -> IPriceFunctionality* { return self.Get(); });
}

void FunctionalityManager::OnStart() {
  // OnDestroy removes this subscription with the same object and method pair; the two must stay
  // alike.
  if (CatalogLoader* loader = CatalogLoader::Instance())
    loader->OnLoaded.Add({this, &FunctionalityManager::InitFunctionalityConfig});
  projectsCatalog = ProjectCatalogs::inst();
}

void FunctionalityManager::OnDestroy() {
  if (CatalogLoader* loader = CatalogLoader::Instance())
    loader->OnLoaded.Remove({this, &FunctionalityManager::InitFunctionalityConfig});
  // Each provider is cleared only if it still answers with this object, so a later registration is
  // left alone.
  if (Provider<IFunctionalitySettings>::Get() == this) Provider<IFunctionalitySettings>::Set({});
  if (Provider<IPriceFunctionality>::Get() == this) Provider<IPriceFunctionality>::Set({});
}

void FunctionalityManager::SetConfig(const FunctionalityConfig& functionalityConfig) {
  // Stored before Init, which takes its flags from this member and not from the argument.
  _functionalityConfig = functionalityConfig;
  Init();
}

void FunctionalityManager::InitFunctionalityConfig() {
  CatalogLoader* loader = CatalogLoader::Instance();
  // Without a main configuration the flags keep their values, which are false if Init has never
  // run.
  if (!loader || !loader->mainConfig) {
    engine::Log::Warning("FunctionalityManager: the content loader has no main configuration");
    return;
  }
  SetConfig(loader->mainConfig->functionalityConfig);
}

void FunctionalityManager::Init() {
  const FunctionalityConfig& c = _functionalityConfig;
  // Retried on each run while the handle is empty, so a panel that appears later is found by the
  // next Init.
  if (!_orderPanel.Exists()) _orderPanel = engine::World::Current().FindObjectOfType<OrderPanel>();

  smartHome_ = c.smartHome;
  serverRenderer_ = c.serverRenderer;
  estimateRepair_ = c.estimateRepair;
  estimateConstructors_ = c.estimateConstructors;
  serverPanorams_ = c.serverPanorams;
  onlineMode_ = c.onlineMode;
  vrProjects_ = c.vrProjects;

  SubcatalogItemsPanel::checkBundles = c.hideNotFoundBundles;

  // The smart-home button opens the sensors panel: offered only once the scene has one.
  SensorsViewManager* sensorsView = SensorsViewManager::inst();
  if (!_topPanelButtonsManager.Exists()) _topPanelButtonsManager = TopPanelButtonsManager::inst();
  if (_topPanelButtonsManager.Exists()) {
    // The flag alone is not enough: with smartHome_ true but no sensors panel the button stays
    // unavailable, while the sensor menu and the estimate's sensor tab below follow the flag only.
    _topPanelButtonsManager->SetSmartHomeButtonAvailable(smartHome_ && sensorsView && sensorsView->sensorsPanel.Exists());
  }
  SensorsViewManager::SetSmartHome(smartHome_);
  InitSmartHomeConfig();
  if (_descriptionMenu.Exists()) _descriptionMenu->InitFurnitureSensorMenu(smartHome_);
  if (_estimateForm.Exists()) SetActive(_estimateForm->sensorTab, smartHome_);

  if (_screenshotPanel.Exists()) {
    _screenshotPanel->enabledOctaneRender = serverRenderer_;
    _screenshotPanel->enabledServerPanorams = serverPanorams_;
  }

  if (_saveFilesPanel.Exists()) _saveFilesPanel->SetActiveUploadVrProjectesButton(vrProjects_);

  SetActive(_onlineGo, onlineMode_);
  if (_updateNotifyView.Exists()) {
    SetActive(_updateNotifyView->onlineButton, onlineMode_);
    // The company's configuration is in force: its update buttons may be offered.
    _updateNotifyView->SetActiveCloudUpdateButtons(true);
  }
  if (_quickButtonsPanel.Exists()) _quickButtonsPanel->SetActiveOnlineButton(onlineMode_);
  NetworkManager::onLineMode = onlineMode_;

  CatalogLoader* loader = CatalogLoader::Instance();
  // The company name outranks the configuration: with personalPricesForSellers false, a matching
  // company still gets both flags as true. For the others, or without a loader, both flags copy
  // that setting.
  if (loader && IsPersonalPriceCompany(loader->CompanyName())) {
    canDownloadPersonPrice_ = true;
    canUpdateePersonalPricFromJson_ = true;
  } else {
    canDownloadPersonPrice_ = c.personalPricesForSellers;
    canUpdateePersonalPricFromJson_ = c.personalPricesForSellers;
  }

  if (_orderPanel.Exists()) _orderPanel->SetActiveDownloadPriceTemplates(c.loadPriceTemplatesFromCloud);

  showCatalogsFilter_ = c.catalogsFilter;
  updateCatalogsFromProject_ = c.enableUpdateCatalogsFromProject;
  defaultRetailPrice_ = c.defaultRetailPrice;

  // Comes last so that the catalogs' own Init runs with all the static flags already renewed. The
  // handle is filled in OnStart, so an Init before that skips this step.
  if (projectsCatalog.Exists()) projectsCatalog->Init();
}

void FunctionalityManager::InitSmartHomeConfig() {
  // The view manager holds the panel as a plain scene object, so its component is fetched once and
  // kept. If none is found the handle stays empty, the button flags are not passed on, and the
  // next call looks again.
  if (!_sensorsPanel.Exists())
    if (SensorsViewManager* views = SensorsViewManager::inst())
      if (engine::SceneObject* panel = views->sensorsPanel.Get()) _sensorsPanel = panel->GetComponent<SensorsPanel>();
  if (SensorsPanel* panel = _sensorsPanel.Get()) {
    const FunctionalityConfig& c = _functionalityConfig;
    panel->SetButtonsFlags(c.exportSmartHomeData, c.exportSmartHomeConfig, c.solutionCompilation);
  }
}

}  // namespace DuduverudIzeriv
