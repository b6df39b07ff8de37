#pragma once
// ExelExportTrellhaven: the estimate exporter of the retailer Trellhaven. It takes the Trellhaven
// router of the price manager's active router entry, clears the router's lines, has the editor
// price the whole scene again (which records them anew) and sends the lines, in the order
// recorded, to the estimate server; the workbook answered is stored as
// "Estimate/Выгрузка сметы.xlsx". Without a router, or without lines, the alert "Цены не найдены"
// (no cancel button) says that prices are to be loaded first, and nothing is sent. The retailer's
// shop takes the lines through GetExportData(router, false) after repricing the scene itself.

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class ExelExportTrellhaven : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "ExelExportTrellhaven";

  engine::Handle<TrellhavenRouter2> trellhavenRouter2;

  static void Register();

  // The router of the current price catalog's active entry (kept when there is no entry; none
  // when the entry's object carries another firm's router).
  void InitPriceReader();
  void ExportPrice();
  void Export() override { ExportPrice(); }
  void LoadTemplateExportFileFromServer() override {}
  // The router's own nomenclature after repricing the scene (not a copy); null without a router.
  ExportModulesMap* GetExportData();
  // The nomenclature of `router`, repriced first when `updatePrice`; null (logged) without one.
  ExportModulesMap* GetExportData(TrellhavenRouter2* router, bool updatePrice);

  /* DIAGNOSTICS */
  void TestExportPrice();
  void TestSendExportPriceJsonToServer();

 private:
  // Clears the router's lines and prices every placed piece again.
  void Reprice(TrellhavenRouter2& router);
};

}  // namespace DuduverudIzeriv
