#pragma once
// FurnitureEstimateManager: the estimates of furniture made with a constructor, opened from the
// piece's row in the estimate window: a kitchen set (tabletop and modules, "Кухня конструктор"),
// a wardrobe (five tables, "Шкаф конструктор": the one open in the constructor or a stored
// estimate), a complex piece (its parts, titled by the piece) and a door set ("Двери", titled by
// its catalog item). The tables go to the table window (TableManager); a table of only its header
// is not shown. The same tables become the export buttons' current exporter
// (EstimateFurnitureExporter). Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "prices/estimates/EstimateCupboardController.h"
#include "prices/estimates/FurnitureConstructorEstimates.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

class ConstructorRoomObject;
class FurnitureController;
class KitchenOptions;

class FurnitureEstimateManager : public MonoSingleton<FurnitureEstimateManager> {
 public:
  engine::Handle<EstimateCupboardController> _estimateCupboardController;
  engine::Handle<EstimateFurnitureExporter> _furnitureExporter;

  void ShowKitcheEstimate(const KitchenOptions* options, const std::vector<FurnitureController*>& furnituresChilds);
  // The wardrobe open in the constructor.
  void ShowCupboardEstimate();
  void ShowCupboardEstimate(const std::string& estimation);
  void ShowComplexEstimate(FurnitureController* furniture);
  void ShowDoorsEstimate(const ConstructorRoomObject* ro);
  // Shows a table unless it is none or only its header; false when nothing was shown.
  bool ShowEstimateView(const std::optional<TableRows>& table, const std::string& tableTitle, const std::string& viewTitle);
  // Shows the present tables unless the list holds exactly one table; false when nothing was shown.
  bool ShowEstimateView(const std::vector<std::optional<TableRows>>& tables, const std::vector<std::string>& titles,
                        const std::string& viewTitle);
  // Hides the wardrobe summary panel (the manager shares the managers' object and stays).
  void Hide();
  // Closes the table window while it shows the wardrobe constructor's estimate.
  void HideCupboardEstimateView();

 private:
  EstimateFurnitureExporter* Exporter();
  void MakeCurrentExporter();
};

}  // namespace DuduverudIzeriv
