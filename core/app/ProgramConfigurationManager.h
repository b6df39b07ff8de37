#pragma once
// ProgramConfigurationManager: applies the company's program settings and hands its application
// configuration on. Lifecycle: OnStart (subscribes to the main configuration), OnDestroy (unsubscribes).

#include "content/ProgramSettingsConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ElementsGroupPanels;
class UiColorController;
class AppConfigManager;
class CatalogLoader;

class ProgramConfigurationManager : public engine::Component {
 public:
  engine::Handle<ElementsGroupPanels> m_elementItemsPanel;  // looked up in the scene when not set
  engine::Handle<UiColorController> m_uiColorController;    // looked up in the scene when not set
  engine::Handle<AppConfigManager> appConfigManager;        // looked up in the scene when not set
  engine::Handle<CatalogLoader> catalogLoader;

  void InitConfigurationFromCompanyConfig();
  // Null does nothing. The company's colour preset applies only while the user has chosen none
  // ("CurrentPreset" 0 or missing).
  void SetConfiguration(const ProgramSettingsConfig* programSettingsConfig);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
