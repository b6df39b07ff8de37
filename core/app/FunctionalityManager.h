#pragma once
// FunctionalityManager: applies the company's feature flags and publishes them as static flags.
// Lifecycle: OnCreate (registration), OnStart (subscribes to the catalogs-loaded callbacks),
// OnDestroy (unsubscribes).

#include "content/FunctionalityConfig.h"
#include "content/IContentReceivers.h"
#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "prices/IPriceFunctionality.h"

namespace DuduverudIzeriv {

class ProjectCatalogs;
class TopPanelButtonsManager;
class DescriptionMenu;
class ScreenshotPanel;
namespace Plan {
class EstimateForm;
}
class PlanPanel;
class UpdateNotifyView;
class OrderPanel;
class QuickButtonsPanel;
class SensorsPanel;
class SaveFilesPanel;

class FunctionalityManager : public MonoSingleton<FunctionalityManager>,
                             public IFunctionalitySettings,
                             public IPriceFunctionality {
 public:
  // The price loader's view of the three price flags.
  bool CanDownloadPersonPriceFlag() const override { return canDownloadPersonPrice_; }
  bool CanUpdateePersonalPricFromJsonFlag() const override { return canUpdateePersonalPricFromJson_; }
  bool DefaultRetailPriceFlag() const override { return defaultRetailPrice_; }

  /* FLAGS, all false until the first Init() */
  static bool SmartHome() { return smartHome_; }
  static bool ServerRenderer() { return serverRenderer_; }
  static bool EstimateRepair() { return estimateRepair_; }
  static bool EstimateConstructors() { return estimateConstructors_; }
  static bool ServerPanorams() { return serverPanorams_; }
  static bool OnlineMode() { return onlineMode_; }
  static bool VrProjects() { return vrProjects_; }
  static bool CanDownloadPersonPrice() { return canDownloadPersonPrice_; }
  static bool CanUpdateePersonalPricFromJson() { return canUpdateePersonalPricFromJson_; }
  static bool ShowCatalogsFilter() { return showCatalogsFilter_; }
  static bool UpdateCatalogsFromProject() { return updateCatalogsFromProject_; }
  static bool DefaultRetailPrice() { return defaultRetailPrice_; }

  /* SCENE REFERENCES (the optional ones may stay empty) */
  engine::Handle<TopPanelButtonsManager> _topPanelButtonsManager;
  engine::Handle<DescriptionMenu> _descriptionMenu;
  engine::Handle<ScreenshotPanel> _screenshotPanel;
  engine::Handle<Plan::EstimateForm> _estimateForm;
  engine::Handle<PlanPanel> _planPanel;
  engine::Handle<UpdateNotifyView> _updateNotifyView;
  engine::Handle<SaveFilesPanel> _saveFilesPanel;
  engine::Handle<engine::SceneObject> _onlineGo;
  engine::Handle<OrderPanel> _orderPanel;  // looked up in the scene when not set
  engine::Handle<QuickButtonsPanel> _quickButtonsPanel;
  engine::Handle<SensorsPanel> _sensorsPanel;  // looked up through the sensors view manager when not set

  // Also handed to the catalog loader (IFunctionalitySettings), which gives it every main
  // configuration's feature flags.
  void SetConfig(const FunctionalityConfig& functionalityConfig) override;
  // Takes the content loader's main configuration; nothing when it has none.
  void InitFunctionalityConfig();
  void Init();
  // Shows or hides the sensors panel's export, send and compilation buttons by their flags.
  void InitSmartHomeConfig();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Handle<ProjectCatalogs> projectsCatalog;
  FunctionalityConfig _functionalityConfig;

  static inline bool smartHome_ = false;
  static inline bool serverRenderer_ = false;
  static inline bool estimateRepair_ = false;
  static inline bool estimateConstructors_ = false;
  static inline bool serverPanorams_ = false;
  static inline bool onlineMode_ = false;
  static inline bool vrProjects_ = false;
  static inline bool canDownloadPersonPrice_ = false;
  static inline bool canUpdateePersonalPricFromJson_ = false;
  static inline bool showCatalogsFilter_ = false;
  static inline bool updateCatalogsFromProject_ = false;
  static inline bool defaultRetailPrice_ = false;
};

}  // namespace DuduverudIzeriv
