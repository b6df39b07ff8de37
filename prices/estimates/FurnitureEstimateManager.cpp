/*
 * Shows the estimate of a kitchen, wardrobe, complex piece or door set in the shared table window
 * and readies the same tables for export. Each public show method follows one path: build the
 * tables, pass them to ShowEstimateView, load them into the exporter, then register that exporter
 * with EstimateManager so the export buttons act on it. Since one window serves all kinds of
 * furniture, its title text tells whether a wardrobe estimate is on display.
 */
#include "prices/estimates/FurnitureEstimateManager.h"

#include "catalog/model/Furniture.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/EstimateManager.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "ui/toolkit/tables/TableManager.h"

namespace DuduverudIzeriv {

namespace {

// The table window; found in the scene while its object has not been shown yet.
TableManager* Tables() {
  if (TableManager* tables = TableManager::Instance()) return tables;
  engine::World* world = engine::World::CurrentOrNull();
  // With no world there is no window, and callers treat the null as nothing to show.
  return world ? world->FindObjectOfType<TableManager>(true) : nullptr;
}

// The tables and their rows laid out again at once, now that all of them are there and shown.
void RelayOut(TableManager& tables) {
  engine::Transform* container = tables.container.Get();
  if (!container) return;
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::ui::RectTransform::Of(container->GetSceneObject()));
}

// The title of the table window showing a wardrobe constructor's estimate.
constexpr const char* kCupboardEstimateTitle = "Шкаф конструктор";

}  // namespace

// Resolved on first use and again if the stored component is gone: an exporter already on this
// object is reused, otherwise one is added. Callers dereference the result without a check and
// rely on this.
EstimateFurnitureExporter* FurnitureEstimateManager::Exporter() {
  if (!_furnitureExporter.Exists()) {
    EstimateFurnitureExporter* own = GetComponent<EstimateFurnitureExporter>();
    if (!own) own = GetSceneObject().AddComponent<EstimateFurnitureExporter>();
    _furnitureExporter = own;
  }
  return _furnitureExporter.Get();
}

void FurnitureEstimateManager::MakeCurrentExporter() {
  // Without an EstimateManager the exporter still holds its tables but is not registered anywhere.
  if (EstimateManager* estimates = EstimateManager::Instance()) estimates->SetExporter(Exporter());
}

void FurnitureEstimateManager::ShowKitcheEstimate(const KitchenOptions* options,
                                                  const std::vector<FurnitureController*>& furnituresChilds) {
  Hide();  // the wardrobe summary belongs to wardrobes only
  // Sized up front because the builders write into titles[0] and titles[1] by reference. Each
  // title must keep the index of its table, as both lists are walked together later.
  std::vector<std::string> titles(2);
  std::vector<std::optional<TableRows>> tables;
  tables.emplace_back(KitchenEstimateController::FillKitchenTableTopEstimate(options, titles[0]));
  tables.emplace_back(KitchenEstimateController::FillModulesEstimate(furnituresChilds, titles[1]));
  ShowEstimateView(tables, titles, "Кухня конструктор");
  // The result of ShowEstimateView is not consulted, so the export is loaded even when no window
  // was found.
  Exporter()->SetFurnitureForExport(tables, titles);
  MakeCurrentExporter();
}

void FurnitureEstimateManager::ShowCupboardEstimate() {
  EstimateCupboardController* controller = _estimateCupboardController.Get();
  // The stored controller wins, and the component on this same object is the fallback. Unlike the
  // other show methods this one does not call Hide, since the summary belongs to wardrobes.
  if (!controller) controller = GetComponent<EstimateCupboardController>();
  if (!controller) return;
  std::vector<std::string> titles;
  const std::vector<std::optional<TableRows>> tables = controller->ShowCupboardEstimation(titles);
  // An empty result leaves the window and the exporter with whatever they held before.
  if (tables.empty()) return;
  ShowEstimateView(tables, titles, kCupboardEstimateTitle);
  Exporter()->SetFurnitureForExport(tables, titles);
  MakeCurrentExporter();
}

// Takes the same path as the overload without arguments, except that the controller works from the
// given estimation text.
void FurnitureEstimateManager::ShowCupboardEstimate(const std::string& estimation) {
  EstimateCupboardController* controller = _estimateCupboardController.Get();
  if (!controller) controller = GetComponent<EstimateCupboardController>();
  if (!controller) return;
  std::vector<std::string> titles;
  const std::vector<std::optional<TableRows>> tables = controller->ShowCupboardEstimation(estimation, titles);
  if (tables.empty()) return;
  ShowEstimateView(tables, titles, kCupboardEstimateTitle);
  Exporter()->SetFurnitureForExport(tables, titles);
  MakeCurrentExporter();
}

void FurnitureEstimateManager::ShowComplexEstimate(FurnitureController* furniture) {
  // Runs before the null check, so a call without furniture still hides the summary.
  Hide();  // the wardrobe summary belongs to wardrobes only
  if (!furniture) return;
  std::string title;
  const TableRows table = EstimateComplexFurnitureController::ShowComplexFurnitureEstimate(furniture, title);
  const Furniture* item = furniture->GetFurniture();
  // The table is titled by the scene object's name and the window by the catalogue item's name,
  // falling back to the table's title when there is no item.
  ShowEstimateView(table, title, item ? item->name : title);
  Exporter()->SetFurnitureForExport(table, title);
  MakeCurrentExporter();
}

void FurnitureEstimateManager::ShowDoorsEstimate(const ConstructorRoomObject* ro) {
  Hide();  // the wardrobe summary belongs to wardrobes only
  if (!ro) return;
  std::string title;
  const TableRows table = EstimateDoorsController::FillDoorsEstimateData(ro, title);
  const FurnitureController* fc = ro->furnitureController.Get();
  // The object's own reference is preferred, and its component is looked up only when that is
  // unset.
  if (!fc) fc = ro->GetSceneObject().GetComponent<FurnitureController>();
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  ShowEstimateView(table, title, item ? item->name : title);
  Exporter()->SetFurnitureForExport(table, title);
  MakeCurrentExporter();
}

bool FurnitureEstimateManager::ShowEstimateView(const std::optional<TableRows>& table, const std::string& tableTitle,
                                                const std::string& viewTitle) {
  // A table of one row holds just its header, so the window is left untouched.
  if (!table || table->size() == 1) return false;
  TableManager* tables = Tables();
  if (!tables) return false;
  tables->Show();  // shown first: the tables are laid out as they are built
  tables->InitTable(tableTitle, viewTitle, *table, true);
  RelayOut(*tables);
  return true;
}

bool FurnitureEstimateManager::ShowEstimateView(const std::vector<std::optional<TableRows>>& tables,
                                                const std::vector<std::string>& titles, const std::string& viewTitle) {
  // A list of exactly one table is turned down, whatever it contains; single tables go through the
  // other overload.
  if (tables.size() == 1) return false;
  std::vector<TableRows> shown;
  std::vector<std::string> shownTitles;
  // Tables and titles are filtered together so the pairs hold: tables A, absent, C with titles a,
  // b, c are shown as A, C under a, c. A table beyond the end of the titles gets an empty one.
  // Tables with only a header stay, although the exporter drops them.
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (tables[i]) {
      shown.push_back(*tables[i]);
      shownTitles.push_back(i < titles.size() ? titles[i] : std::string());
    }
  TableManager* manager = Tables();
  if (!manager || shown.empty()) return false;
  manager->Show();  // shown first: the tables are laid out as they are built
  manager->InitTable(shownTitles, viewTitle, shown, true);
  RelayOut(*manager);
  return true;
}

void FurnitureEstimateManager::HideCupboardEstimateView() {
  TableManager* tables = Tables();
  const engine::ui::Text* title = tables ? tables->titleText.Get() : nullptr;
  // The window may be showing a kitchen or another piece by now, so it is closed only while active
  // and still carrying the wardrobe title.
  if (!tables || !tables->GetSceneObject().ActiveSelf() || !title || title->GetText() != kCupboardEstimateTitle) return;
  tables->GetSceneObject().SetActive(false);
}

void FurnitureEstimateManager::Hide() {
  // Only the stored controller is asked, and a missing controller or view makes this a no-op. The
  // table window itself is not touched.
  EstimateCupboardController* controller = _estimateCupboardController.Get();
  if (EstimateCupboardView* view = controller ? controller->view.Get() : nullptr) view->Hide();
}

}  // namespace DuduverudIzeriv
