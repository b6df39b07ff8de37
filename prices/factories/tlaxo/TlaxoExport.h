#pragma once
// TlaxoExport: the estimate exporter of the price catalog that sells Tlaxo's furniture together
// with a second factory's: the catalog's first router entry is the Tlaxo router, its second the
// other factory's router, reached through its nomenclature only. The export clears both routers'
// lines, has the editor price the whole room again, joins the two sets of lines into a new map
// (a line of the same key from both adds its amount and price; neither router's own lines are
// changed) and sends them to the estimate server. Without either router, or without lines, the
// alert "Цены не найдены" says that prices are to be loaded first.

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/tlaxo/TlaxoRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class TlaxoExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "TlaxoExport";

  engine::Handle<TlaxoRouter> tlaxoRouter;
  // The object of the second router entry; its lines are those of its IExportNomenclature.
  engine::Handle<engine::SceneObject> secondRouter;

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}

  // The two maps joined, the first's lines first, in their order.
  static ExportModulesMap Join(const ExportModulesMap* first, const ExportModulesMap* second);

 private:
  void InitPriceReader();
  IExportNomenclature* SecondNomenclature() const;
};

}  // namespace DuduverudIzeriv
