#include "prices/factories/kelvadrino/VevuvivKelvadrinoExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

void VevuvivKelvadrinoExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VevuvivKelvadrinoExport>();
  });
}

void VevuvivKelvadrinoExport::InitPriceReader() {
  FindCollaborators();
  vevuvivKelvadrinoRouter =
      router_kit::ActiveRouterOf<VevuvivKelvadrinoRouter>(exelManager.Get(), vevuvivKelvadrinoRouter.Get());
}

void VevuvivKelvadrinoExport::Export() {
  InitPriceReader();
  VevuvivKelvadrinoRouter* router = vevuvivKelvadrinoRouter.Get();
  if (!router) {
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
        "Сначала необходимо загрузить цены в программу.", "OK", {}, kNoRouterTitle);
    if (alert)
      if (auto* popup = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) popup->ShowCancelButton(false);
    return;
  }
  router->ClearExportModulesData();
  if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
  WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
