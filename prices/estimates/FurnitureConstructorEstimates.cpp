/*
 * Turns furniture objects into tables of text cells and hands the last shown tables to the export
 * service. The kitchen, complex-piece and door builders are static and keep no state: they append
 * a header row, then one row per item found, and return the table's title through a reference
 * argument. The exporter is the stateful part. One of its setters must store grids and pick the
 * mode before an export button has anything to send, and each setter clears what the other one
 * stored.
 */
#include "prices/estimates/FurnitureConstructorEstimates.h"

#include <cmath>
#include <memory>

#include "catalog/model/Furniture.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CDCDoorSegment.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "furniture/FurnitureController.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/objects/ConstructorRoomObject.h"

namespace DuduverudIzeriv {

namespace {

using engine::NumberFormat;

// The order is width, height, length, which the size columns of modules, parts and tabletops
// share.
std::string SizeText(const Size& s) {
  return NumberFormat::ToText(s.width) + "x" + NumberFormat::ToText(s.height) + "x" + NumberFormat::ToText(s.length);
}

// Half to even, to 2 decimals.
float Round2(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0); }

// The sources are tried in a fixed order: the name stored on the container, then its texture
// entry, then the main texture of its material. A null container or a material without a texture
// gives an empty string, so callers need no check of their own.
std::string TextureNameOf(const MaterialContainer* container) {
  if (!container) return {};
  if (!container->textureName.empty()) return container->textureName;
  if (const TextureContainer* entry = container->GetTextureContainer()) return entry->Name();
  const engine::Material* material = container->material.Get();
  const engine::Texture* texture = material ? material->GetMainTexture() : nullptr;
  return texture ? texture->GetName() : std::string();
}

}  // namespace

// Each call allocates its own row, so changing one row later cannot alter another. Callers append
// the header first, because ToGrid takes the column count from the first row.
void AddEstimateRow(TableRows& rows, const std::vector<std::string>& cells) {
  auto row = std::make_shared<TableRowDescription>();
  for (const std::string& text : cells) {
    TableCellDescription cell;
    cell.text = text;
    cell.isEditable = false;
    row->tableCellDescriptions.push_back(cell);
  }
  rows.push_back(row);
}

/* KITCHEN */

TableRows KitchenEstimateController::FillKitchenTableTopEstimate(const KitchenOptions* options, std::string& title) {
  title = "Столешница";
  TableRows rows;
  AddEstimateRow(rows, {"Размер столешницы", "Площадь столешницы", "Наименование материала", "Цена кв.м", "Стоимость"});
  // The header goes in before the null check, so missing options still yield a table of one row. A
  // size of 1 therefore means "nothing to list", which the exporter's several-table setter tests
  // for.
  if (!options) return rows;
  AddEstimateRow(rows, {SizeText(options->GetTableTopSize()), NumberFormat::ToText(options->GetTableTopSquare()),
                        options->GetTabletopMaterialName(), "0", "0"});
  return rows;
}

TableRows KitchenEstimateController::FillModulesEstimate(const std::vector<FurnitureController*>& furnituresChilds,
                                                         std::string& title) {
  title = "Модули";
  TableRows rows;
  AddEstimateRow(rows, {"Наименование", "Размер", "Материал", "Стоимость"});
  for (FurnitureController* fc : furnituresChilds) {
    if (!fc) continue;
    std::string materials;
    // Every container adds its name and a space, so two textures "A" and "B" read "A B " with the
    // space kept at the end.
    for (MaterialContainer* mc : FurnitureMaterialContainers::Of(*fc).GetMaterials(true)) materials += TextureNameOf(mc) + " ";
    AddEstimateRow(rows, {fc->GetSceneObject().GetName(), SizeText(fc->currentSize), materials,
                          NumberFormat::ToText(fc->GetPrice())});
  }
  return rows;
}

/* COMPLEX */

TableRows EstimateComplexFurnitureController::ShowComplexFurnitureEstimate(FurnitureController* furniture,
                                                                           std::string& title) {
  TableRows rows;
  title.clear();
  // Unlike the kitchen tables, a missing piece gives no header either, and the title is left
  // empty.
  if (!furniture) return rows;
  title = furniture->GetSceneObject().GetName();
  AddEstimateRow(rows, {"Наименование", "Размеры", "Описание", "Цена"});
  for (FurnitureController* child : furniture->Childs()) {
    if (!child) continue;
    const Furniture* item = child->GetFurniture();
    // A part without a catalogue item still gets its row, with an empty description and the price
    // "0".
    AddEstimateRow(rows, {child->GetSceneObject().GetName(), SizeText(child->currentSize),
                          item ? item->FullDescription() : std::string(), std::to_string(item ? item->editablePrice() : 0)});
  }
  return rows;
}

/* DOORS */

DoorsEstimate EstimateDoorsController::DoorsEstimateOf(const Cupboard::Doors::CupboardDoorsConstuctor* doors) {
  DoorsEstimate estimate;
  if (!doors) return estimate;
  for (const Cupboard::Doors::CDCDoorObject* door : doors->Doors()) {
    // Skipped doors leave no gap in the numbering, which is done later over the collected entries:
    // with the second of three doors null, the rows are numbered 1 and 2.
    if (!door) continue;
    const std::vector<Cupboard::Doors::CDCDoorSegment*> segments = door->Segments();
    // Under the default rounding mode a width of 0.125 becomes 12.5, then 12, and is stored as
    // 0.12, while 0.375 becomes 37.5, then 38, and is stored as 0.38. The segment count includes
    // null segments.
    DoorEstimate entry(Round2(door->Width()), Round2(door->Height()), static_cast<int>(segments.size()));
    const engine::Material* box = door->DoorMaterial();
    const engine::Texture* boxTexture = box ? box->GetMainTexture() : nullptr;
    entry.materialName = boxTexture ? boxTexture->GetName() : std::string();
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const Cupboard::Doors::CDCDoorSegment* segment = segments[i];
      if (!segment) continue;
      SegmentEstimate section(segment->Height(), TextureNameOf(segment->MatContainer()));
      // The panel's own texture names the section when it has one.
      const engine::Texture* texture = segment->Texture();
      section.materialName = texture ? texture->GetName() : std::string();
      // Written by index rather than appended, so a null segment skipped above does not shift the
      // sections after it.
      entry.sections[i] = section;
    }
    estimate.doors.push_back(entry);
  }
  return estimate;
}

TableRows EstimateDoorsController::FillDoorsEstimateData(const ConstructorRoomObject* ro, std::string& title) {
  // A null object, one without a constructor, and one whose constructor is not a door set all end
  // as a null pointer here. The result is then a table with only its header.
  const auto* doors =
      ro ? dynamic_cast<const Cupboard::Doors::CupboardDoorsConstuctor*>(ro->CDConstructor()) : nullptr;
  return EstimateDoors(DoorsEstimateOf(doors), title);
}

TableRows EstimateDoorsController::EstimateDoors(const DoorsEstimate& doorsEstimate, std::string& title) {
  title = "Двери";
  TableRows rows;
  AddEstimateRow(rows, {"Наименование", "Размеры", "Материал", "Количество секций", "Секции"});
  // Raised before use, so the first door is number 1.
  int number = 0;
  for (const DoorEstimate& door : doorsEstimate.doors) {
    ++number;
    AddEstimateRow(rows, {"Дверь " + std::to_string(number),
                          NumberFormat::ToText(door.size.x) + "x" + NumberFormat::ToText(door.size.y), door.materialName,
                          std::to_string(door.sections.size()), door.SectionLines()});
  }
  return rows;
}

/* EXPORT */

TextGrid EstimateFurnitureExporter::ToGrid(const TableRows& table) {
  TextGrid grid;
  // Without a header row there is no column count, so the grid stays empty.
  if (table.empty() || !table.front()) return grid;
  const std::size_t columns = table.front()->tableCellDescriptions.size();
  for (const auto& row : table) {
    // The grid is rectangular, as wide as the header. With a header of three cells, a row of two
    // gets an empty third cell, a row of four loses its fourth, and a null row becomes three empty
    // cells.
    std::vector<std::string> cells(columns);
    // A shorter row leaves its missing cells empty rather than reading past its end.
    if (row)
      for (std::size_t j = 0; j < columns && j < row->tableCellDescriptions.size(); ++j)
        cells[j] = row->tableCellDescriptions[j].text;
    grid.push_back(std::move(cells));
  }
  return grid;
}

void EstimateFurnitureExporter::SetFurnitureForExport(const TableRows& table, const std::string& title) {
  _titles = {title};
  _furnitures = ToGrid(table);
  _furnituresList.clear();
  // The mode tells Export which of the two stores to read, so it has to change together with them.
  currentExportEstimate = ExportEstimate::ComplexFurniture;
}

void EstimateFurnitureExporter::SetFurnitureForExport(const std::vector<std::optional<TableRows>>& tables,
                                                      const std::vector<std::string>& titles) {
  _titles = titles;
  _furnitures.clear();
  _furnituresList.clear();
  // Absent tables and those with only a header are dropped: given an absent table, one of one row
  // and one of three, a single grid is stored.
  for (const std::optional<TableRows>& table : tables)
    if (table && table->size() > 1) _furnituresList.push_back(ToGrid(*table));
  currentExportEstimate = ExportEstimate::Cupboards;
}

void EstimateFurnitureExporter::Export(bool pdf) {
  // The service is looked up at each export, so it may be registered after the tables are set.
  // Without it the stored grids stay as they are and only a warning is logged.
  IFurnitureTablesExport* exporter = Provider<IFurnitureTablesExport>::Get();
  if (!exporter) {
    engine::Log::Warning("No furniture estimate export");
    return;
  }
  switch (currentExportEstimate) {
    case ExportEstimate::Cupboards:
      exporter->ExportFurniture(pdf, _furnituresList, _titles);
      break;
    case ExportEstimate::ComplexFurniture:
      exporter->ExportFurniture(pdf, _furnitures, _titles);
      break;
    // Nothing is sent in this mode, and neither setter selects it. A door table set through the
    // single-table setter is exported in the ComplexFurniture mode.
    case ExportEstimate::Doors:
      break;
  }
}

}  // namespace DuduverudIzeriv
