#pragma once
// The tables an estimate exporter writes: IExportTo is the exporter (spreadsheet, PDF), IExportData
// a table or a list of tables handed to it. ExportComplexFurniture carries a composite item's
// table, ExportCupboardFurniture a wardrobe's tables.

#include <string>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

// A table of texts, rows of cells.
using StringTable = std::vector<std::vector<std::string>>;

class IExportTo {
 public:
  virtual ~IExportTo() = default;
  virtual void ExportFurniture(const StringTable& furnitures, const std::vector<std::string>& titles) = 0;
  virtual void ExportFurniture(const std::vector<StringTable>& furnituresList, const std::vector<std::string>& titles) = 0;
};

class IExportData {
 public:
  virtual ~IExportData() = default;
  virtual void Export(IExportTo& exportTo) = 0;
};

class ExportComplexFurniture : public IExportData {
 public:
  explicit ExportComplexFurniture(StringTable furnitures) : _furnitures(std::move(furnitures)) {}
  void Export(IExportTo& exportTo) override { exportTo.ExportFurniture(_furnitures, _titles); }

  StringTable _furnitures;
  std::vector<std::string> _titles;
};

class ExportCupboardFurniture : public IExportData {
 public:
  explicit ExportCupboardFurniture(std::vector<StringTable> furnituresList) : _furnituresList(std::move(furnituresList)) {}
  void Export(IExportTo& exportTo) override { exportTo.ExportFurniture(_furnituresList, _titles); }

  std::vector<StringTable> _furnituresList;
  std::vector<std::string> _titles;
};

}  // namespace DuduverudIzeriv
