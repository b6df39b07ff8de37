#pragma once
// TarvikExport: the estimate exporter of Tarvik's price catalog. It takes the Tarvik router of
// the price manager's active router entry, clears the router's lines, has the editor price the
// whole scene again and sends the lines, in the order recorded, to the estimate server; the
// workbook answered is stored as "Estimate/Выгрузка сметы.xlsx". Without a router, or without
// lines, the alert "Цены не найдены" says that prices are to be loaded first.

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class TarvikExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "TarvikExport";

  engine::Handle<TarvikRouter> tarvikRouter;

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}

 private:
  void InitPriceReader();
};

}  // namespace DuduverudIzeriv
