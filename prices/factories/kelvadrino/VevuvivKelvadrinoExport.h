#pragma once
// VevuvivKelvadrinoExport: the estimate exporter of Vevuviv Kelvadrino's price catalog. It takes
// the router of the price manager's active router entry, clears its lines, has the editor price
// the whole scene again and sends the lines to the estimate server; the workbook answered is
// stored as "Estimate/Выгрузка сметы.xlsx". Without a router the alert titled "цены не найдены"
// (this exporter's own title, in lower case) says that prices are to be loaded first; with a
// router but no line, the base's alert "Цены не найдены".

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class VevuvivKelvadrinoExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "VevuvivKelvadrinoExport";
  static constexpr const char* kNoRouterTitle = "цены не найдены";

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}

 private:
  void InitPriceReader();

  engine::Handle<VevuvivKelvadrinoRouter> vevuvivKelvadrinoRouter;
};

}  // namespace DuduverudIzeriv
