/*
 * Resolves the catalog's routers at the start of each export, has the room priced again and passes
 * one merged set of lines to the base class. InitPriceReader must run first, because
 * SecondNomenclature and Export read the handles it sets. Either router may be missing; the
 * other's lines are then exported alone.
 */
#include "prices/factories/tlaxo/TlaxoExport.h"

#include "editor/RoomTestGUI.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void TlaxoExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TlaxoExport>();
  });
}

void TlaxoExport::InitPriceReader() {
  FindCollaborators();
  const ExelManager* manager = exelManager.Get();
  const ExelCatalog* catalog = manager ? manager->CurrentExelCatalog() : nullptr;
  // Returns before the handles are touched, so routers found by an earlier call stay in use.
  if (!catalog || catalog->exelRouters.empty()) return;
  const auto object = [catalog](std::size_t i) -> engine::SceneObject* {
    return i < catalog->exelRouters.size() ? catalog->exelRouters[i].router.Get() : nullptr;
  };
  engine::SceneObject* first = object(0);
  tlaxoRouter = first ? first->GetComponent<TlaxoRouter>() : nullptr;
  engine::SceneObject* second = object(1);
  secondRouter = second && second->GetComponent<IExportNomenclature>() ? second : nullptr;
}

IExportNomenclature* TlaxoExport::SecondNomenclature() const {
  engine::SceneObject* object = secondRouter.Get();
  return object ? object->GetComponent<IExportNomenclature>() : nullptr;
}

ExportModulesMap TlaxoExport::Join(const ExportModulesMap* first, const ExportModulesMap* second) {
  ExportModulesMap joined;
  for (const ExportModulesMap* lines : {first, second}) {
    if (!lines) continue;
    joined.reserve(joined.size() + lines->size());
    for (const auto& [key, line] : *lines) {
      if (ExportModuleData* taken = joined.Find(key)) {
        // Amounts 2 and 1 with prices 300 and 150 become one line of 3 and 450; its other fields
        // stay those of the first map.
        taken->amount += line.amount;
        taken->price += line.price;
      } else {
        joined[key] = line;
      }
    }
  }
  return joined;
}

void TlaxoExport::Export() {
  InitPriceReader();
  TlaxoRouter* tlaxo = tlaxoRouter.Get();
  IExportNomenclature* other = SecondNomenclature();
  if (!tlaxo && !other) {
    router_kit::ShowNoPricesAlert();
    return;
  }
  // Clearing has to precede the pricing pass; done afterwards, it would drop the lines that pass
  // has just recorded.
  if (tlaxo) tlaxo->ClearExportModulesData();
  if (other) other->ClearExportModulesData();
  if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
  WriteDataToExcel(Join(tlaxo ? &tlaxo->ExportModulesData() : nullptr, other ? &other->ExportModulesData() : nullptr));
}

}  // namespace DuduverudIzeriv
