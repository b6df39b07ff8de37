#pragma once
// EstimateNetController: the estimate server's form endpoint "/Estimation/Estimation.php". Tables
// and estimate lines become one JSON document (EstimateContainer), posted as the fields "JSON" and
// "estimateType"; the PDF or workbook answered is stored as "Estimate/Смета.pdf" or
// "Estimate/Смета.xlsx" in the persistent data folder. Every send carries its own type and answer
// to the end, so a later send never decides how an earlier answer is stored; only a 2xx answer
// with a body is stored, and otherwise the file stored before stays. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/FurnitureExportData.h"
#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"
#include "prices/export/ExportRecords.h"

namespace DuduverudIzeriv {

// A table of texts, row after row; the first row holds the column titles. An absent cell is null.
struct EstimateTable {
  int rows = 0, columns = 0;
  std::vector<std::optional<std::string>> cells;  // rows * columns
  EstimateTable() = default;
  EstimateTable(int r, int c) : rows(r), columns(c), cells(static_cast<std::size_t>(r) * c) {}
  std::optional<std::string>& At(int r, int c) { return cells[static_cast<std::size_t>(r) * columns + c]; }
};

struct EstimateData {
  std::string name, url, description, factory;
  float price = 0;
  std::int32_t number = 0;
  float totalPrice = 0;
  std::int32_t amount = 0;
  std::string units;
};

// The document: every member absent (null) until a send sets it.
struct EstimateContainer {
  std::optional<std::string> firstName, surname, lastName, email, phone, deliveryAddress, orderNumber, savePath;
  std::optional<std::vector<EstimateData>> estimateDataList;
  std::optional<std::vector<std::string>> screenshotDictionary;
  std::optional<EstimateTable> complexFurnitures;
  std::optional<std::vector<EstimateTable>> complexFurnituresList;
  std::optional<std::vector<std::string>> titles;
  std::optional<std::vector<std::int32_t>> tableColumns;
};
// Tables as flat arrays of their cells, row after row.
void to_json(nlohmann::ordered_json& j, const EstimateContainer& c);

class EstimateNetController : public MonoSingleton<EstimateNetController> {
 public:
  static constexpr const char* kEmptySceneQuestion = "Список объектов пуст. Продолжить?";

  EstimateContainer estimateContainer;
  std::string json;  // the last document sent
  FurnitureEstimateType currentFurnitureEstimateType = FurnitureEstimateType::Order_Pdf;
  std::vector<std::uint8_t> file;  // the last answer stored
  std::vector<FurnitureExportData> exportData;

  // One table, or several when no single one is given.
  void SendComplexFurnitureEstimate(FurnitureEstimateType estimateType, const EstimateTable* furnitures,
                                    const std::vector<std::string>& titles,
                                    const std::vector<EstimateTable>* furnituresList = nullptr);
  // The scene's lines with the project's pictures; an empty scene asks first.
  void SendOrderEstimate(bool isNeedSensors, FurnitureEstimateType estimateType);
  void SendForceOrderEstimate(bool isNeedSensors, FurnitureEstimateType estimateType);
  void SendEstimate(UserDataOrderForm& userData, bool isNeedSensors, FurnitureEstimateType estimateType);
  void SendForceEstimate(UserDataOrderForm& userData, bool isNeedSensors, FurnitureEstimateType estimateType);
  void ClearContainer() { estimateContainer = EstimateContainer{}; }

  // The post of a prepared document and the storing of its answer.
  engine::Task SendEstimate(std::string document, FurnitureEstimateType estimateType);
  // Writes the answer of a PDF or Excel type; false (nothing written) otherwise. The path written.
  static std::optional<std::string> Store(FurnitureEstimateType type, const std::vector<std::uint8_t>& bytes);

 private:
  void SendCommonTail(FurnitureEstimateType type);
  void FillLines(bool isNeedSensors, bool withOrderForm);
};

}  // namespace DuduverudIzeriv
