#pragma once
// MavrenstockExport: the estimate exporter of Mavrenstock's price catalog. It takes the
// Mavrenstock router of the price manager's active router entry, clears the router's lines, has
// the editor price the whole scene again and sends the lines to the estimate server; the workbook
// answered is stored as "Estimate/Выгрузка сметы.xlsx". Without a router, or without lines, the
// alert "Цены не найдены" says that prices are to be loaded first. Its three layout fields are
// kept for the scene's configuration and read by nothing.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class MavrenstockExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "MavrenstockExport";

  engine::Handle<MavrenstockRouter> mavrenstockRouter;
  std::int16_t defaultRowHeight = 200;
  std::int32_t startRow = 2;
  std::int32_t startColumn = 0;

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}

 private:
  void InitPriceReader();
};

}  // namespace DuduverudIzeriv
