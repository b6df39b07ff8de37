/*
 * Switches the interface between two arrangements by showing, hiding and repointing the widgets it
 * refers to. Both methods walk the same widgets with mostly opposite settings, and a null
 * reference is skipped, so a scene may have only some of them. newUIactivated records which
 * arrangement was applied last.
 */
#include "ui/panels/UIConfiguration.h"

#include "editor/plan/ModesButtons.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "prices/OrderPanel.h"
#include "prices/orders/OrderForm.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/TopPanelButtonsManager.h"

namespace DuduverudIzeriv {

void UIConfiguration::OnCreate() { inst = this; }

void UIConfiguration::SetNewUIActive() {
  // Repeat calls do nothing, so a widget whose reference is filled in after the first call is not
  // set up until SetOldUIActive resets the flag and this runs again.
  if (newUIactivated) return;
  newUIactivated = true;
  if (quickButtonsPanel.Exists() && quickButtonsPanel->m_settingsButton.Exists())
    quickButtonsPanel->m_settingsButton->SetActive(false);
  if (TopPanelButtonsManager* top = topPanelButtonsManager.Get()) {
    top->SetActiveVerticalWallsButtons(true);
    top->SetActiveAuthorizationButton(true);
    top->SetActiveCatalogTextButton(false);
    top->SetActiveTopMenusButtons(true);
    top->SetActiveOrderButton(false);
    top->SetActiveNavDrawerMenuButton(false);
    top->SetNewMenu();
  }
  if (RightPanelTitle* title = rightPanelTitle.Get()) {
    title->nonEditableName = nonEditableName;
    title->editableName = editableName;
  }
  if (orderForm.Exists()) orderForm->SetExternalInput(orderNumber.Get());
  // Only the target changes; no text is copied from the other price field.
  if (orderPanel.Exists()) orderPanel->priceText = priceText;
  if (modesButtons.Exists()) modesButtons->hidePanel = true;
  if (newUSerProfilePanel.Exists()) newUSerProfilePanel->SetActive(true);
  if (TopPanelChangerSize* sizes = topPanelChangerSize.Get()) {
    sizes->SetPanelNotCenterd();
    sizes->SetBigContextPanel();
  }
}

// Has no guard, so it applies its settings on every call, even if the new arrangement was never
// active. The title's name fields and SetNewMenu have no counterpart here.
void UIConfiguration::SetOldUIActive() {
  newUIactivated = false;
  if (quickButtonsPanel.Exists() && quickButtonsPanel->m_settingsButton.Exists())
    quickButtonsPanel->m_settingsButton->SetActive(true);
  if (TopPanelButtonsManager* top = topPanelButtonsManager.Get()) {
    top->SetActiveVerticalWallsButtons(false);
    top->SetActiveAuthorizationButton(false);
    top->SetActiveCatalogTextButton(true);
    top->SetActiveTopMenusButtons(false);
    top->SetActiveOrderButton(true);
    top->SetActiveNavDrawerMenuButton(true);
  }
  if (orderForm.Exists()) orderForm->SetExternalInput(oldOrderNumber.Get());
  if (orderPanel.Exists()) orderPanel->priceText = oldPriceText;
  if (modesButtons.Exists()) modesButtons->hidePanel = false;
  if (newUSerProfilePanel.Exists()) newUSerProfilePanel->SetActive(false);
  if (TopPanelChangerSize* sizes = topPanelChangerSize.Get()) sizes->SetNormalContextMenu();
}

}  // namespace DuduverudIzeriv
