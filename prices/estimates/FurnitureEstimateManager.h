#pragma once
// FurnitureEstimateManager: the estimates of furniture made with a constructor, opened from the
// piece's row in the estimate window: a stored wardrobe estimate (five tables, "Шкаф
// конструктор") and a complex piece (its parts, titled by the piece). The tables go to the table
// window (TableManager); a table of only its header is not shown. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "prices/estimates/EstimateCupboardController.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

class FurnitureController;

class FurnitureEstimateManager : public MonoSingleton<FurnitureEstimateManager> {
 public:
  engine::Handle<EstimateCupboardController> _estimateCupboardController;

  void ShowCupboardEstimate(const std::string& estimation);
  void ShowComplexEstimate(FurnitureController* furniture);
  // The parts table of a complex piece; its title is the piece's object name.
  static TableRows ShowComplexFurnitureEstimate(FurnitureController* furniture, std::string& title);
  // Shows a table unless it is none or only its header; false when nothing was shown.
  bool ShowEstimateView(const std::optional<TableRows>& table, const std::string& tableTitle, const std::string& viewTitle);
  // Shows the present tables unless the list holds exactly one table; false when nothing was shown.
  bool ShowEstimateView(const std::vector<std::optional<TableRows>>& tables, const std::vector<std::string>& titles,
                        const std::string& viewTitle);
};

}  // namespace DuduverudIzeriv
