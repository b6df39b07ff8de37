#pragma once
// KwemExporter: the estimate exporter of the factory Kwem. It reprices the whole scene before it
// takes the Kwem router's lines, so that they are exactly those of the current project. Its export
// action hands the lines as an order to the scene's Kwem shop (Provider<IKwemOrderSink>); a scene
// without that shop sends the estimate to the estimate server instead, so the action always
// exports. Without a router, or without lines, the alert "Цены не найдены" says that prices are to
// be loaded first.

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/model/IExelExporter.h"
#include "prices/model/IKwemOrderSink.h"

namespace DuduverudIzeriv {

class KwemExporter : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "KwemExporter";

  engine::Handle<KwemRouter> kwemRouter;

  static void Register();

  // The router of the price manager's active entry (kept when there is none); the shop.
  void InitPriceReader();
  // The scene's lines, repriced; null without a router.
  const ExportModulesMap* GetExportData();
  // The given router's lines, repriced first when `updatePrice`; null without a router.
  const ExportModulesMap* GetExportData(KwemRouter* router, bool updatePrice);
  // The order to the shop; without a shop, the estimate.
  void Export() override;
  // The estimate, sent to the estimate server.
  void ExportPrice();
  // Every recorded line written to the log.
  void TestExportPrice();
  void LoadTemplateExportFileFromServer() override {}

 private:
  void Reprice(KwemRouter& router);
  IKwemOrderSink* kwemShop_ = nullptr;
};

}  // namespace DuduverudIzeriv
