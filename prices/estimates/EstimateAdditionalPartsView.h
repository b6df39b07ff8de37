#pragma once
// EstimateAdditionalPartsView: the additional-parts tab of the estimate window: one row per
// project-wide part with amount buttons; a change updates its row in place. A failure while
// filling is logged and the tab keeps what it shows.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class EstimateFurnituresView;

class EstimateAdditionalPartsView : public engine::Component {
 public:
  engine::Handle<EstimateFurnituresView> table;

  void Show();
  void Hide();
  void FillItemsWithExportData();
};

}  // namespace DuduverudIzeriv
