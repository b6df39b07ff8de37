/*
 * Opens the about dialog and then writes FurnitureData::BuildVersion into its label; without a
 * live view nothing happens.
 */
#include "core/shell/AboutProgramController.h"

#include "catalog/model/registry/FurnitureData.h"

namespace DuduverudIzeriv {

void AboutProgramController::Show() {
  AboutProgramView* view = aboutProgramView.Get();
  if (!view) return;
  view->Show();
  view->SetVerstion(FurnitureData::BuildVersion);
}

}  // namespace DuduverudIzeriv
