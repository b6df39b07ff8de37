#pragma once
// AppConfigManager: applies the company's application configuration (AppConfig) to the managers
// of the scene once the main configuration is known, and keeps the applied one in force for the
// four queries (AppConfigQueries). The settings the user may change are set only at a company's
// first application on this device ("CurrentAppConfig" names the company applied last).
// Lifecycle: OnCreate (the static instance), OnStart (looks up the managers not given; with
// activateAtStart applies testAppConfig).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/AppConfig.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CatalogMenuManager;
class CommonSettings;
class ExelManager;
class FurnitureMenu;
class GuidesManager;
class LightsManager;
class PlanManager;
class ProjectCatalogs;
class QuickButtonsPanel;
class RoomTestGUI;
class TexturesPanelsManager;
class UpdateNotifyView;

class AppConfigManager : public engine::Component, public AppConfigQueries {
 public:
  static inline engine::Handle<AppConfigManager> inst;

  /* THE MANAGERS IT CONFIGURES (found at start when not set) */
  engine::Handle<CommonSettings> commonSettings;
  engine::Handle<QuickButtonsPanel> quickButtonsPanel;
  engine::Handle<CatalogMenuManager> catalogMenuManager;
  engine::Handle<GuidesManager> guidesManager;
  engine::Handle<UpdateNotifyView> updateNotifyView;
  engine::Handle<ProjectCatalogs> projectCatalogs;
  engine::Handle<RoomTestGUI> roomController;
  engine::Handle<ExelManager> exelManager;
  engine::Handle<TexturesPanelsManager> texturesPanelsManager;
  engine::Handle<LightsManager> lightsManager;
  engine::Handle<PlanManager> planManager;
  engine::Handle<FurnitureMenu> furnitureMenu;
  // The change-catalog buttons (the company logo's and the file menu's); enabled by multiCatalogs.
  std::vector<engine::Handle<engine::SceneObject>> changeCatalogButtons;
  // The screen layout switch (true: the new layout); none in a scene without the two layouts.
  std::function<void(bool newUI)> setNewLayout;

  AppConfig testAppConfig;
  bool activateAtStart = false;
  // The configuration in force; none until the first application.
  std::optional<AppConfig> currentAppConfig;

  // A missing or not inited configuration only switches to the old layout; otherwise the
  // company is stored under "CurrentAppConfig" and the record applied (defaults only when that
  // key named another company or none).
  void ApplyAppConfig(const AppConfig* appConfig, const std::string& companyName);
  // Applies currentAppConfig in the twenty steps; nothing without one.
  void ApplyAppConfig();
  // The next application counts as a company's first.
  static void ResetCurrentAppConfigKey();
  // Deletes the eight user settings the defaults fill.
  static void ResetSettingsKeys();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The file menu's glTF entries, when the program has a glTF exporter.
  void EnableGltfExportEntries();
  void FindManagers();
  void SetLayout(bool newUI) const;
};

}  // namespace DuduverudIzeriv
