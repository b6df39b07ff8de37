/*
 * Shows one settings part at a time in the right slot and keeps the tab buttons in step with it.
 * The public Show methods pair a part with its button and go through Show, which sets the tabs and
 * then calls Enable; the Enable methods switch the part alone.
 */
#include "materials/settings/SettingsManager.h"

#include "engine/scene/SceneObject.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"

namespace DuduverudIzeriv {

// The other parts go inactive before the shown one is opened. A null `shown` leaves all three
// inactive and the slot untouched.
void SettingsManager::Enable(engine::SceneObject* shown) {
  for (engine::SceneObject* part : {graphic.Get(), other.Get(), cameraSettings.Get()})
    if (part && part != shown) part->SetActive(false);
  // The parts are panels of the right slot: the shown one becomes the slot's current panel.
  if (shown) TexturesRightSlot::ShowCurrentPanel(*shown);
}

void SettingsManager::EnableGraphic() { Enable(graphic.Get()); }
void SettingsManager::EnableOther() { Enable(other.Get()); }
void SettingsManager::EnableCamera() { Enable(cameraSettings.Get()); }

void SettingsManager::Show(engine::SceneObject* shown, TabWithIndicator* selected) {
  for (TabWithIndicator* tab : {graphicButton.Get(), otherButton.Get(), cameraButton.Get()})
    if (tab && tab != selected) tab->ResetActiveAtStart();
  if (selected) selected->SelectAtStart();
  Enable(shown);
}

void SettingsManager::ShowCommonSettings() { Show(other.Get(), otherButton.Get()); }
void SettingsManager::ShowGraphicSettings() { Show(graphic.Get(), graphicButton.Get()); }
void SettingsManager::ShowCameraSettings() { Show(cameraSettings.Get(), cameraButton.Get()); }

// With a current tab, neither the tab buttons nor the other parts are touched.
void SettingsManager::ShowCommonSettingsOrCurrentTab() {
  const TabWithIndicatorManager* tabs = tabsManager.Get();
  if (tabs && tabs->CurrentTab()) {
    if (engine::SceneObject* o = other.Get()) TexturesRightSlot::ShowCurrentPanel(*o);
    return;
  }
  ShowCommonSettings();
}

}  // namespace DuduverudIzeriv
