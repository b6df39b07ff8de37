/*
 * Turns the lines of a company estimate into a document, posts it to the export service and stores
 * the workbook that comes back. WriteDataToExcel serialises the lines and starts
 * SendEstimateToServer, a coroutine that polls the request frame by frame and then hands over to
 * either OnSuccessDownloadExcel or OnErrorLoadExcel. Both handlers are virtual, so a derived
 * exporter can change what happens to the answer without touching the request.
 * QuenvaleEstimateExport shares none of this path: it reads the lines from the editor and writes
 * them to a local file at once.
 */
#include "prices/export/ExcelExportCompanyEstimate.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/base/UtilsFiles.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

std::string Number(float value) { return engine::NumberFormat::ToText(value); }

void ShowNoLinesAlert() {
  // The cancel button can only be hidden once the alert exists, so it is done on the returned
  // dialog. A missing dialog or popup component is tolerated, and the alert then keeps its default
  // buttons.
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
      ExcelExportCompanyEstimate::kNoPricesText, "OK", {}, ExcelExportCompanyEstimate::kNoPricesTitle);
  if (!alert) return;
  if (auto* popup = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) popup->ShowCancelButton(false);
}

ExportModuleCell Cell(std::int32_t column, std::string value) {
  ExportModuleCell cell;
  cell.columnNumber = column;
  cell.value = std::move(value);
  return cell;
}

}  // namespace

// Copies the pairs in the map's own iteration order, which therefore becomes the row order of both
// JSON forms.
ExportLines OrderedExportLines(const ExportModulesMap& lines) { return ExportLines(lines.begin(), lines.end()); }

/* ExcelExportCompanyEstimate */

void ExcelExportCompanyEstimate::OnStart() { FindCollaborators(); }

void ExcelExportCompanyEstimate::FindCollaborators() {
  // Only handles that point to nothing are looked up, so a collaborator assigned before the start
  // is kept.
  if (!roomTestGUI.Exists()) roomTestGUI = RoomTestGUI::inst();
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
}

void ExcelExportCompanyEstimate::WriteDataToExcel(const ExportLines& prices) {
  if (prices.empty()) {
    ShowNoLinesAlert();
    return;
  }
  // The JSON is built completely before the task starts, so the request does not depend on prices
  // staying alive after this call.
  StartTask(SendEstimateToServer(ConvertPricesToJson(prices)));
}

std::string ExcelExportCompanyEstimate::ConvertPricesToJson(const ExportLines& prices) {
  // The ordered JSON type keeps the fields in the order they are assigned below, where the plain
  // type would sort them by name. The key of each pair is left out of the document.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& [key, line] : prices) {
    nlohmann::ordered_json j;
    j["name"] = line.name;
    j["amount"] = line.amount;
    j["moduleSystem"] = line.moduleSystem;
    j["color"] = line.color;
    j["price"] = line.price;
    j["exportModuleType"] = ExportModuleTypeName(line.exportModuleType);
    j["size"] = line.size;
    j["moduleTag"] = line.moduleTag;
    j["vendorCode"] = line.vendorCode;
    j["characteristicCode"] = line.characteristicCode;
    j["article"] = line.article;
    j["furnitureId"] = line.furnitureId;
    array.push_back(std::move(j));
  }
  return engine::JsonDumpOrdered(array);
}

std::string ExcelExportCompanyEstimate::ConvertPricesToTableJson(const ExportLines& prices) {
  static const char* const kHeader[] = {"Код",        "Наименование товара", "Кол",  "Вес",
                                        "Итого вес",  "Объем",               "Итого объем",
                                        "Цена",       "Цена со скидкой",     "Сумма со скидкой"};
  ExportModuleTable table;
  table.rows.reserve(prices.size() + 1);
  ExportModuleRow header;
  header.rowNumber = 0;
  for (std::int32_t c = 0; c < 10; ++c) header.exportModuleCells.push_back(Cell(c, kHeader[c]));
  table.rows.push_back(std::move(header));
  ExportModuleColumnSize code;
  code.number = 0;
  code.size = 6000;
  ExportModuleColumnSize name;
  name.number = 1;
  name.size = 12000;
  table.columnsSize = {code, name};
  // Row 0 is taken by the header, so the first line gets row number 1.
  std::int32_t rowNumber = 1;
  for (const auto& [key, line] : prices) {
    ExportModuleRow row;
    row.rowNumber = rowNumber++;
    // Without an amount the unit price is the line's price rather than a division by zero.
    const float unit = line.amount != 0 ? line.price / static_cast<float>(line.amount) : line.price;
    // Cells are addressed by columnNumber, not by their place in the list, so columns 3 to 6
    // (weights and volumes) simply get no cell. A line with amount 4 and price 300 puts 75 into
    // columns 7 and 8 and 300 into column 9.
    row.exportModuleCells = {Cell(0, line.vendorCode),  Cell(1, line.name),   Cell(2, std::to_string(line.amount)),
                             Cell(7, Number(unit)),     Cell(8, Number(unit)), Cell(9, Number(line.price))};
    table.rows.push_back(std::move(row));
  }
  return engine::JsonUtility::ToJson(table);
}

// The document is taken by value because a coroutine outlives the call that started it; a
// reference to the caller's temporary would dangle after the first suspension.
engine::Task ExcelExportCompanyEstimate::SendEstimateToServer(std::string json) {
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Post(HttpConfigController::ExportExcelEstimateUrl(), {{"data", std::move(json)}});
  web->Send();
  // Each pass reports the progress and gives the frame back, so the interface keeps running while
  // the answer is on its way.
  while (!web->Poll()) {
    SmallLoader::SetBackgroundLoadingProgress(kProgressTitle, 1.0f, web->DownloadProgress());
    co_await engine::NextFrame();
  }
  SmallLoader::SetBackgroundLoadingProgress(std::string(kProgressTitle) + " ", 1.0f, 1.0f);
  const int status = web->ResponseCode();
  // A transport error takes precedence over the status. Without one, a status outside 200 to 299
  // becomes the message itself, for example "HTTP 404" followed by the address.
  if (web->HasError() || status < 200 || status >= 300) {
    const std::string error = web->HasError() ? web->Error() : "HTTP " + std::to_string(status);
    OnErrorLoadExcel(error + " " + web->Url());
  } else if (web->Bytes().empty()) {
    OnErrorLoadExcel("An empty answer " + web->Url());
  } else {
    OnSuccessDownloadExcel(web->Bytes());
  }
}

void ExcelExportCompanyEstimate::OnSuccessDownloadExcel(const std::vector<std::uint8_t>& file) {
  engine::Log::Info("OnSuccessDownloadExcel");
  try {
    // The path is assigned only when the save returns, so after an exception lastSavedPath_ still
    // names the workbook stored before.
    lastSavedPath_ = UtilsFiles::SaveFileAtPersistanceDatapath(kFolder, kFileName, file);
  } catch (const std::exception& e) {
    OnErrorLoadExcel(std::string("The workbook cannot be stored: ") + e.what());
    return;
  }
  engine::ui::DialogManager::ShowToast("Файл " + lastSavedPath_ + " сохранен");
}

void ExcelExportCompanyEstimate::OnErrorLoadExcel(const std::string& text) {
  // The detailed text goes to the log alone; the user sees the fixed kErrorText.
  engine::Log::Error(text);
  engine::ui::DialogManager::ShowToast(kErrorText);
}

bool ExcelExportCompanyEstimate::SaveToDefaultPath(const std::vector<std::uint8_t>& bytes) {
  engine::Log::Info("SaveToDefaultPath " + defaultSavePath);
  if (defaultSavePath.empty()) return false;
  std::string error;
  // The view borrows the bytes without copying them, so it is valid only as long as the caller's
  // vector.
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::WriteFileAtomic(defaultSavePath, view, &error)) {
    engine::Log::Error("SaveToDefaultPath: " + error);
    return false;
  }
  return true;
}

/* QuenvaleEstimateExport */

std::string QuenvaleEstimateExport::EstimateText(const std::vector<FurnitureExportData>& lines) {
  std::string text;
  // Each line ends with a line break, the last one included, and an empty list gives an empty
  // text.
  for (const FurnitureExportData& line : lines) text += line.fullName + ":" + Number(line.price) + "\n";
  return text;
}

void QuenvaleEstimateExport::Export() {
  try {
    RoomTestGUI* editor = RoomTestGUI::inst();
    // Thrown so that a missing editor is logged by the same handler as a failure while the lines
    // are collected.
    if (!editor) throw std::runtime_error("no editor");
    itemDesc = editor->GetFurnitureExportData(false, true, SortFurnituresType::None);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[QuenvaleEstimateExport] The estimate lines cannot be taken: ") + e.what());
  }
  try {
    UtilsFiles::SaveJsonFile("", kFileName, EstimateText(itemDesc));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[QuenvaleEstimateExport] ") + e.what());
  }
}

}  // namespace DuduverudIzeriv
