#pragma once
// ExcelExportNRX2: the estimate exporter of the factory Nrx. It takes the Nrx router of the price
// manager's active router entry, clears the router's lines, has the editor price the whole scene
// again and sends the lines to the estimate server; the workbook answered is stored as
// "Estimate/Выгрузка сметы.xlsx". Without a router, or without lines, the alert "Цены не найдены"
// says that prices are to be loaded first. The factory's shop takes the same repriced lines
// through GetExportData. ExelExportNRX is the factory's earlier exporter, which does nothing.

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class ExcelExportNRX2 : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "ExcelExportNRX2";

  engine::Handle<NRXPriceReaderUpdate3::PriceReaderNrxUpdater3> priceReaderNrxUpdater3;

  static void Register();

  // The router of the current price catalog's active entry (kept when there is no entry).
  void InitPriceReader();
  void ExportPrice();
  void Export() override { ExportPrice(); }
  void LoadTemplateExportFileFromServer() override {}
  // The router's own nomenclature after repricing the scene (not a copy); null without a router.
  ExportModulesMap* GetExportData();

  /* DIAGNOSTICS */
  void TestExportPrice();
  void TestExportPriceToJson();
  void TestSendExportPriceJsonToServer();

 private:
  // Clears the router's lines and prices every placed piece again; the router, or null.
  NRXPriceReaderUpdate3::PriceReaderNrxUpdater3* Reprice();
};

class ExelExportNRX : public engine::Component, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "ExelExportNRX";
  static void Register();
  void Export() override {}
  void LoadTemplateExportFileFromServer() override {}
};

}  // namespace DuduverudIzeriv
