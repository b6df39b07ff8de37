#pragma once
// The table builders of furniture made with a constructor, and the exporter of their tables:
// - KitchenEstimateController: a kitchen set's tabletop ("Столешница") and modules ("Модули").
// - EstimateComplexFurnitureController: a complex piece's parts, titled by the piece.
// - EstimateDoorsController: a door set's doors ("Двери"), doors numbered from 1, sections from 0.
// - EstimateFurnitureExporter: the grids of the tables last shown, sent to the PDF or Excel
//   export through IFurnitureTablesExport when the estimate window's export buttons are pressed.
// Every cell made here is not editable. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "prices/estimates/EstimateCupboardModel.h"
#include "prices/estimates/ITableExporter.h"
#include "prices/model/IFurnitureTablesExport.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

class ConstructorRoomObject;
class FurnitureController;
class KitchenOptions;

namespace Cupboard::Doors {
class CupboardDoorsConstuctor;
}

// A row of cells that are not editable, appended to the table.
void AddEstimateRow(TableRows& rows, const std::vector<std::string>& cells);

class KitchenEstimateController : public engine::Component {
 public:
  // The tabletop's size, area and material; its price per m² and cost are "0" (not priced here).
  static TableRows FillKitchenTableTopEstimate(const KitchenOptions* options, std::string& title);
  // One row per module: name, current size, the texture names of its materials, price.
  static TableRows FillModulesEstimate(const std::vector<FurnitureController*>& furnituresChilds, std::string& title);
};

class EstimateComplexFurnitureController : public engine::Component {
 public:
  // The parts table of a complex piece; its title is the piece's object name. None: no rows.
  static TableRows ShowComplexFurnitureEstimate(FurnitureController* furniture, std::string& title);
};

class EstimateDoorsController : public engine::Component {
 public:
  // The doors of a door set: sizes to 2 decimals, the box material's texture, each section's
  // height and texture. An absent set gives no doors.
  static DoorsEstimate DoorsEstimateOf(const Cupboard::Doors::CupboardDoorsConstuctor* doors);
  static TableRows FillDoorsEstimateData(const ConstructorRoomObject* ro, std::string& title);
  static TableRows EstimateDoors(const DoorsEstimate& doorsEstimate, std::string& title);
};

class EstimateFurnitureExporter : public engine::Component, public ITableExporter {
 public:
  enum class ExportEstimate : int { ComplexFurniture = 0, Doors = 1, Cupboards = 2 };

  ExportEstimate currentExportEstimate = ExportEstimate::ComplexFurniture;

  // One table: a grid of the table's cells, the one title.
  void SetFurnitureForExport(const TableRows& table, const std::string& title);
  // Several: a grid per table that has more than its header; the titles stay as given.
  void SetFurnitureForExport(const std::vector<std::optional<TableRows>>& tables, const std::vector<std::string>& titles);
  void OnClickPdfExport() { Export(true); }
  void OnClickExcelExport() { Export(false); }
  void ExportToPdf() override { OnClickPdfExport(); }
  void ExportToExcel() override { OnClickExcelExport(); }

  const TextGrid& Grid() const { return _furnitures; }
  const std::vector<TextGrid>& Grids() const { return _furnituresList; }
  const std::vector<std::string>& Titles() const { return _titles; }

  static TextGrid ToGrid(const TableRows& table);

 private:
  void Export(bool pdf);

  TextGrid _furnitures;
  std::vector<TextGrid> _furnituresList;
  std::vector<std::string> _titles;
};

}  // namespace DuduverudIzeriv
