/*
 * Applies company settings once the catalog loader announces its main configuration. OnStart finds
 * the loader, fills in the scene references still unset and subscribes; the event leads through
 * InitConfigurationFromCompanyConfig to SetConfiguration for panels, colours and textures, and
 * last to AppConfigManager. Each of these targets is optional: a missing one is skipped and the
 * others still get their settings.
 */
#include "core/app/ProgramConfigurationManager.h"

#include "content/CatalogLoader.h"
#include "content/TexturesLoader.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "core/app/AppConfigManager.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/theme/UiColorController.h"

namespace DuduverudIzeriv {

void ProgramConfigurationManager::OnStart() {
  catalogLoader = CatalogLoader::Instance();
  engine::World& world = engine::World::Current();
  if (!m_elementItemsPanel.Exists()) m_elementItemsPanel = world.FindObjectOfType<ElementsGroupPanels>();
  if (!m_uiColorController.Exists()) m_uiColorController = world.FindObjectOfType<UiColorController>();
  if (!appConfigManager.Exists()) appConfigManager = world.FindObjectOfType<AppConfigManager>();
  if (catalogLoader.Exists())
    catalogLoader->onMainConfigLoaded.Add({this, &ProgramConfigurationManager::InitConfigurationFromCompanyConfig});
}

void ProgramConfigurationManager::OnDestroy() {
  // Object and method must match the pair added in OnStart, or the loader would keep a callback to
  // a destroyed component.
  if (catalogLoader.Exists())
    catalogLoader->onMainConfigLoaded.Remove({this, &ProgramConfigurationManager::InitConfigurationFromCompanyConfig});
}

void ProgramConfigurationManager::InitConfigurationFromCompanyConfig() {
  if (!catalogLoader.Exists() || !catalogLoader->mainConfig) return;
  const MainConfig& config = *catalogLoader->mainConfig;
  SetConfiguration(&config.programSettingsConfig);
  if (appConfigManager.Exists()) appConfigManager->ApplyAppConfig(&config.appConfig, catalogLoader->CompanyName());
}

void ProgramConfigurationManager::SetConfiguration(const ProgramSettingsConfig* p) {
  if (!p) return;
  if (m_elementItemsPanel.Exists()) m_elementItemsPanel->CollapsAllPanelsByDefault = p->collapseItemsPanels;
  if (m_uiColorController.Exists() && engine::Settings::GetInt("CurrentPreset", 0) == 0)
    m_uiColorController->ChangePreset(p->uiColorPresetIndex);
  // The flag is inverted: disableTextureMipmapInWeb true gives useMipmapWeb false. It is a static
  // of TexturesLoader, so it is set even without panels or colour controller.
  TexturesLoader::useMipmapWeb = !p->disableTextureMipmapInWeb;
}

}  // namespace DuduverudIzeriv
