#pragma once
// BriskoExport: the estimate exporter of Brisko's price catalog. It takes the BriskoPRU3 router
// of the price manager's active router entry, clears the router's lines, has the editor price the
// whole room again (which records them anew) and sends the lines, in the order recorded, to the
// estimate server; the workbook answered is stored as "Estimate/Выгрузка сметы.xlsx". Without a
// router, or without lines, the alert "Цены не найдены" (no cancel button) says that prices are
// to be loaded first, and nothing is sent.

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class BriskoExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "BriskoExport";

  engine::Handle<BriskoPRU3> briskoPRU3;

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}
  // The router of the price manager's active router entry, when there is a manager, a current
  // catalog and a live router object (none when the object carries no Brisko router).
  void InitPriceReader();
};

}  // namespace DuduverudIzeriv
