#include "prices/factories/router/RouterExport.h"

#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv::router_kit {

void ShowNoPricesAlert(const char* title) {
  engine::ui::DialogAlert* alert =
      engine::ui::DialogManager::ShowAlert("Сначала необходимо загрузить цены в программу.", "OK", {}, title);
  if (!alert) return;
  if (auto* popup = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) popup->ShowCancelButton(false);
}

}  // namespace DuduverudIzeriv::router_kit
