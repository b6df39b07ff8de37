#pragma once
// AppConfig: the company's application configuration inside the main configuration ("appConfig"),
// and AppConfigQueries, the configuration in force as the other libraries ask about it. The
// component that applies a configuration to the scene's managers sits above them
// (core/app/AppConfigManager.h) and puts the applied record here.

#include <optional>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"

namespace DuduverudIzeriv {

struct AppConfig : engine::JsonRecord {
  bool inited = false;  // the configuration is in force only when set
  bool disableBottomPanel = false;
  bool disableAxis = false;
  bool startScreen3d = false;  // a room from a plan template opens in 3D
  int defaultUnits = 0;        // 0 metre, 1 centimetre, 2 millimetre
  bool start3dScreen = false;  // the start flow opens a new project at once
  bool hideAlignmentPanel = false;
  bool disableWallSelection = false;
  bool rightPanelLightVersionButtons = false;
  int drawBoundsMode = -1;  // 0 GL lines, 1 3D cube, 2 3D lines; -1 keeps the editor's
  bool updateNotification = false;
  bool showMetricsPermanent = false;
  int boundsMetricsType = 1;  // 0 all, 1 width, 2 length, 3 height, 4 width and length
  bool hideHandleGizmo = false;
  bool disableObjectsCollisions = false;
  bool showCatalogCategoriesPanel = false;
  bool categoriesWithTitle = false;
  bool kitchenTopMenu = false;
  bool showPriceTutorial = false;
  bool hidePriceTutorialInWeb = false;  // read, not acted on in this build
  bool popupForNotFoundedPrice = false;
  bool disableNotFoundedPrice = false;
  bool disableStaticContextMenu = false;
  bool disableAdvancedTexturesPanel = false;
  int texturesLoaderType = 0;  // 1, 2, 3 pick the loader's type; others keep it
  bool autoRoomPointLights = false;
  bool replaceKitchen = false;
  bool newUI = false;
  engine::Color defatultWallsColor{0, 0, 0, 0};  // alpha 0 keeps the plan's own
  bool haveRolePrice = false;
  bool complexGarnitureSizeByChilds = false;
  bool hidePriceMenuForWeb = false;  // read, not acted on in this build
  bool hidePriceMenuForPC = false;
  bool defaultFullSizeTabletop = false;
  bool hideFactoryName = false;
  bool donotCalculateTabletop = false;
  bool multiCatalogs = false;
  bool canExprotToGlb = false;

  // This company's configuration was applied on this device before (not part of the file).
  bool ConfigApplied = false;

  void Fields(engine::JsonFields& f) override {
    f("inited", inited);
    f("disableBottomPanel", disableBottomPanel);
    f("disableAxis", disableAxis);
    f("startScreen3d", startScreen3d);
    f("defaultUnits", defaultUnits);
    f("start3dScreen", start3dScreen);
    f("hideAlignmentPanel", hideAlignmentPanel);
    f("disableWallSelection", disableWallSelection);
    f("rightPanelLightVersionButtons", rightPanelLightVersionButtons);
    f("drawBoundsMode", drawBoundsMode);
    f("updateNotification", updateNotification);
    f("showMetricsPermanent", showMetricsPermanent);
    f("boundsMetricsType", boundsMetricsType);
    f("hideHandleGizmo", hideHandleGizmo);
    f("disableObjectsCollisions", disableObjectsCollisions);
    f("showCatalogCategoriesPanel", showCatalogCategoriesPanel);
    f("categoriesWithTitle", categoriesWithTitle);
    f("kitchenTopMenu", kitchenTopMenu);
    f("showPriceTutorial", showPriceTutorial);
    f("hidePriceTutorialInWeb", hidePriceTutorialInWeb);
    f("popupForNotFoundedPrice", popupForNotFoundedPrice);
    f("disableNotFoundedPrice", disableNotFoundedPrice);
    f("disableStaticContextMenu", disableStaticContextMenu);
    f("disableAdvancedTexturesPanel", disableAdvancedTexturesPanel);
    f("texturesLoaderType", texturesLoaderType);
    f("autoRoomPointLights", autoRoomPointLights);
    f("replaceKitchen", replaceKitchen);
    f("newUI", newUI);
    f("defatultWallsColor", defatultWallsColor);
    f("haveRolePrice", haveRolePrice);
    f("complexGarnitureSizeByChilds", complexGarnitureSizeByChilds);
    f("hidePriceMenuForWeb", hidePriceMenuForWeb);
    f("hidePriceMenuForPC", hidePriceMenuForPC);
    f("defaultFullSizeTabletop", defaultFullSizeTabletop);
    f("hideFactoryName", hideFactoryName);
    f("donotCalculateTabletop", donotCalculateTabletop);
    f("multiCatalogs", multiCatalogs);
    f("canExprotToGlb", canExprotToGlb);
  }
};

// The four questions about the configuration in force; each is false while none is.
class AppConfigQueries {
 public:
  static bool IsStartIn3dMode() { return inForce_ && inForce_->start3dScreen; }
  static bool Is3dModeDefault() { return inForce_ && inForce_->startScreen3d; }
  static bool IsUpdateNotification() { return inForce_ && inForce_->updateNotification; }
  static bool HasCompanyRolePrice() { return inForce_ && inForce_->haveRolePrice; }
  // The configuration in force, or null.
  static const AppConfig* InForce() { return inForce_ ? &*inForce_ : nullptr; }
  static void SetInForce(const AppConfig& config) { inForce_ = config; }
  static void ForgetAppConfig() { inForce_.reset(); }

 private:
  static inline std::optional<AppConfig> inForce_;
};

}  // namespace DuduverudIzeriv
