/*
 * Runs the Excel and PDF estimate exports and turns furniture and sensor data into tables for
 * them. Full and short estimates go through EstimateApiNetController, whose answer comes back to
 * OnAnswer and is stored by Save, while failures end in OnFailure. Tables take another way: they
 * are handed to EstimateNetController through ExportTables and no answer returns here.
 * ExcelExportManager and PDFManager differ mainly in the file name and the types they pass to the
 * shared base. An entry point that shows the loader before StartExport relies on OnAnswer or
 * OnFailure to hide it again.
 */
#include "prices/export/ExportManagers.h"

#include <exception>
#include <utility>

#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/ServerErrorsHandler.h"
#include "prices/export/ExportData.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {

// The two types belong to different paths: estimateType_ goes with full and short estimates,
// tableType_ with furniture tables.
EstimateExportManagerBase::EstimateExportManagerBase(const char* fileName, FurnitureEstimateType estimateType,
                                                     FurnitureEstimateType tableType)
    : fileName_(fileName), estimateType_(estimateType), tableType_(tableType) {}

void EstimateExportManagerBase::OnStart() { FindCollaborators(); }

// Called again at the start of each export and not just in OnStart, so a controller that appeared
// later or was replaced is still found. Handles that are already valid stay untouched.
void EstimateExportManagerBase::FindCollaborators() {
  if (!config.Exists()) config = EstimateExportConfig::Instance();
  if (!estimateApiNetController.Exists()) estimateApiNetController = EstimateApiNetController::Instance();
  if (!estimateNetController.Exists()) estimateNetController = EstimateNetController::Instance();
}

// The order data is taken by value because the coroutine may be suspended for the screenshot long
// before the data is sent.
engine::Task EstimateExportManagerBase::StartExport(UserDataOrderForm userData, bool isNeedScreenshot,
                                                    bool isNeedSensors) {
  FindCollaborators();
  if (isNeedScreenshot)
    if (ScreenshotManager* shots = ScreenshotManager::inst()) co_await shots->GetScreenshot2D();
  // The pointers are read after the screenshot wait, not before it, because either component could
  // disappear while the coroutine is suspended.
  EstimateApiNetController* api = estimateApiNetController.Get();
  EstimateExportConfig* settings = config.Get();
  if (!api || !settings) {
    OnFailure("The estimate export is not set up", true);
    co_return;
  }
  // The callbacks hold a handle, so an answer that arrives after this manager is destroyed is
  // dropped instead of reaching a dead object.
  const engine::Handle<EstimateExportManagerBase> self(this);
  co_await api->SendEstimate(
      std::move(userData), settings->sellerInfo, settings->estimateExportCommonConfig, estimateType_, isNeedSensors,
      [self](const std::vector<std::uint8_t>& bytes) {
        if (self.Exists()) self->OnAnswer(bytes);
      },
      [self](const std::string& text) {
        if (self.Exists()) self->OnFailure(text, self->logErrors_);
      });
}

// Sends the short estimate, which needs neither an order form nor a screenshot nor the seller
// data. The answer joins the same path as a full export and overwrites the same file name.
void EstimateExportManagerBase::ExportShort() {
  FindCollaborators();
  EstimateApiNetController* api = estimateApiNetController.Get();
  EstimateExportConfig* settings = config.Get();
  if (!api || !settings) {
    OnFailure("The estimate export is not set up", true);
    return;
  }
  SmallLoader::Show();
  const engine::Handle<EstimateExportManagerBase> self(this);
  // The request runs on the client, so that this manager's other tasks do not wait for it.
  api->StartTask(api->SendShortEstimate(
      settings->estimateExportCommonConfig, estimateType_, false,
      [self](const std::vector<std::uint8_t>& bytes) {
        if (self.Exists()) self->OnAnswer(bytes);
      },
      [self](const std::string& text) {
        if (self.Exists()) self->OnFailure(text, self->logErrors_);
      }));
}

void EstimateExportManagerBase::OnAnswer(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) {
    // Nothing to store: the file of an earlier export stays.
    engine::Log::Error("Файл не найден");
    // The error has just been logged, so logging is switched off for this call to avoid a second
    // entry.
    OnFailure("Файл не найден", false);
    return;
  }
  SmallLoader::Hide();
  // Save takes its own copy of the bytes because it resumes at the end of the frame, when the
  // buffer passed to the callback may already be gone.
  StartTask(Save(bytes));
}

// The common end of a failed export: the loader is hidden first so that it does not cover the
// message. The text goes to the errors handler, or to a plain alert when there is none.
void EstimateExportManagerBase::OnFailure(const std::string& text, bool log) {
  SmallLoader::Hide();
  if (log) engine::Log::Error(text);
  if (ServerErrorsHandler* errors = ServerErrorsHandler::Instance())
    errors->RouteError(text);
  else
    engine::ui::DialogManager::ShowAlert(text, "OK", {}, "Ошибка");
}

engine::Task EstimateExportManagerBase::Save(std::vector<std::uint8_t> bytes) {
  co_await engine::EndOfFrame();
  try {
    lastSavedPath_ = UtilsFiles::SaveFileAtPersistanceDatapath("Estimate", fileName_, bytes);
  } catch (const std::exception& e) {
    OnFailure(std::string(fileName_) + ": " + e.what(), true);
    co_return;
  }
  // Reached only after a successful write, so file and lastSavedPath_ describe the same stored
  // document. A failed save leaves both as they were.
  file = std::move(bytes);
  engine::ui::DialogManager::ShowToast("Файл " + lastSavedPath_ + " сохранен");
  // The screenshots are dropped only once the file is stored; after a failure they remain.
  if (ScreenshotManager* shots = ScreenshotManager::inst()) shots->ClearAllscreenshots();
}

// The callers here pass either a table or a list and null for the other. The pointers are good
// only until this call returns, since ExportSensorsEstimate, for one, passes a temporary table.
void EstimateExportManagerBase::ExportTables(const EstimateTable* table, const std::vector<EstimateTable>* list,
                                             const std::vector<std::string>& titles) {
  FindCollaborators();
  if (EstimateNetController* client = estimateNetController.Get())
    client->SendComplexFurnitureEstimate(tableType_, table, titles, list);
}

/* EXCEL */

ExcelExportManager::ExcelExportManager()
    : EstimateExportManagerBase("Смета.xlsx", FurnitureEstimateType::Estimate_Excel,
                                FurnitureEstimateType::Furniture_Excel) {}

void ExcelExportManager::ExportXls(UserDataOrderForm userData, bool isNeedScreenshot, bool isNeedSensors) {
  SmallLoader::Show();
  StartTask(StartExport(std::move(userData), isNeedScreenshot, isNeedSensors));
}

void ExcelExportManager::ExportEstimate() { ExportShort(); }

void ExcelExportManager::ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) {
  ExportTables(&furnitures, nullptr, titles);
}

void ExcelExportManager::ExportFurniture(const std::vector<EstimateTable>& furnituresList,
                                         const std::vector<std::string>& titles) {
  ExportTables(nullptr, &furnituresList, titles);
}

void ExcelExportManager::TestEstimateWebExcel() {
  SmallLoader::Show();
  StartTask(StartExport(UserDataOrderForm{}, false, false));
}

/* PDF */

PDFManager::PDFManager()
    : EstimateExportManagerBase("Смета.pdf", FurnitureEstimateType::Estimate_Pdf, FurnitureEstimateType::Furniture_Pdf) {
  // Makes failures reported by the estimate client appear in the log as well as on the screen.
  logErrors_ = true;
}

void PDFManager::OnCreate() {
  // The first instance keeps the role. A later one still exists as a component, but Instance does
  // not lead to it.
  if (instance_.Exists() && instance_.Get() != this) {
    engine::Log::Warning("[PDFManager] A second instance is ignored");
    return;
  }
  instance_ = this;
}

void PDFManager::OnDestroy() {
  // The check keeps an ignored second instance from clearing the handle of the active one when it
  // is destroyed.
  if (instance_.Get() == this) instance_.Reset();
}

void PDFManager::ExportPDF(UserDataOrderForm userData) {
  SmallLoader::Show();
  // An export with an order form takes the screenshot first and leaves the sensors out.
  StartTask(StartExport(std::move(userData), true, false));
}

void PDFManager::ExportShortEstimatePDF() { ExportShort(); }

void PDFManager::ExportPDF() {
  SmallLoader::Show();
  StartTask(StartExportWebGl(true, true));
  SmallLoader::Hide();
}

void PDFManager::ExportPDF(bool isNeedScreenshot, bool isNeedSensors) {
  StartTask(StartExportWebGl(isNeedScreenshot, isNeedSensors));
}

// Sends the order estimate through the other client, EstimateNetController, so neither OnAnswer
// nor Save takes part. The optional screenshot is finished before the request goes out.
engine::Task PDFManager::StartExportWebGl(bool isNeedScreenshot, bool isNeedSensors) {
  if (isNeedScreenshot)
    if (ScreenshotManager* shots = ScreenshotManager::inst()) co_await shots->GetScreenshot2D();
  FindCollaborators();
  if (EstimateNetController* client = estimateNetController.Get())
    client->SendOrderEstimate(isNeedSensors, FurnitureEstimateType::Order_Pdf);
}

void PDFManager::ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) {
  ExportTables(&furnitures, nullptr, titles);
}

void PDFManager::ExportFurniture(const std::vector<EstimateTable>& furnituresList,
                                 const std::vector<std::string>& titles) {
  ExportTables(nullptr, &furnituresList, titles);
}

void PDFManager::TestWebEstimatePDF() {
  UserDataOrderForm form;
  form.firstName = "Тест";
  SmallLoader::Show();
  StartTask(StartExport(std::move(form), false, false));
}

/* SMART HOME */

namespace {

// std::to_string writes six decimals, and the surplus is cut from the end: 1250.5 goes from
// "1250.500000" to "1250.5". For 1200 the cut stops at the decimal point, which is then removed,
// so the zeros of the whole part survive.
std::string NumberText(float value) {
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text.empty() ? "0" : text;
}

}  // namespace

std::string SensorsExportTables::IconAddress(const std::string& iconUrl) {
  // An empty address stays empty, leaving a blank cell instead of a link that names no icon.
  return iconUrl.empty() ? std::string() : EstimateApiNetController::IconUrl(iconUrl);
}

std::vector<EstimateTable> SensorsExportTables::PlanTables(const std::vector<PlanSensorExportRow>& rows) {
  // Counted in advance because the table gets its size at construction. With three sensors, one of
  // them without channels, the first table has 3 rows including the header and the second has 4.
  int withChannels = 0;
  for (const PlanSensorExportRow& row : rows) withChannels += row.channels.empty() ? 0 : 1;
  EstimateTable channels(withChannels + 1, 3);
  channels.At(0, 0) = "Наименование";
  channels.At(0, 1) = "Описание";
  channels.At(0, 2) = "Список каналов";
  int r = 1;
  for (const PlanSensorExportRow& row : rows) {
    // The row index advances only for rows that are written, so skipped sensors leave no gaps and
    // the index stays within the counted size.
    if (row.channels.empty()) continue;
    channels.At(r, 0) = row.title;
    channels.At(r, 1) = row.description;
    channels.At(r, 2) = row.channels;
    ++r;
  }
  EstimateTable locations(static_cast<int>(rows.size()) + 1, 3);
  locations.At(0, 0) = "Наименование";
  locations.At(0, 1) = "Иконка";
  locations.At(0, 2) = "Местоположение";
  r = 1;
  for (const PlanSensorExportRow& row : rows) {
    locations.At(r, 0) = row.title;
    std::string icon = row.iconUrl;
    // The extension is added only when it is missing: "lamp" becomes "lamp.png" and "lamp.png"
    // stays. The length test must come first, because size() - 4 would wrap around for a shorter
    // name and compare would throw.
    if (!icon.empty() && (icon.size() < 4 || icon.compare(icon.size() - 4, 4, ".png") != 0)) icon += ".png";
    locations.At(r, 1) = IconAddress(icon);
    locations.At(r, 2) = row.location;
    ++r;
  }
  // ExportPlanSensor lists its titles in this order, channels before locations, so the two must be
  // changed together.
  return {channels, locations};
}

EstimateTable SensorsExportTables::EstimateTableOf(const std::vector<SensorsEstimateExportRow>& rows) {
  static const char* const kHeader[] = {"№",          "Иконка",    "Наименование", "Описание",
                                        "Количество", "Цена ус-ва", "Цена работ",   "Итого"};
  EstimateTable table(static_cast<int>(rows.size()) + 1, 8);
  for (int c = 0; c < 8; ++c) table.At(0, c) = kHeader[c];
  int r = 1;
  for (const SensorsEstimateExportRow& row : rows) {
    // A number of zero or less gives a blank cell, as does such an amount below. Prices and the
    // total are written even when they are zero, as "0".
    table.At(r, 0) = row.number > 0 ? std::to_string(row.number) : std::string();
    table.At(r, 1) = IconAddress(row.iconUrl);
    table.At(r, 2) = row.title;
    table.At(r, 3) = row.description;
    table.At(r, 4) = row.amount > 0 ? std::to_string(row.amount) : std::string();
    table.At(r, 5) = NumberText(row.price);
    table.At(r, 6) = NumberText(row.costOfWork);
    table.At(r, 7) = NumberText(row.total);
    ++r;
  }
  return table;
}

void ExcelExportManager::ExportPlanSensor(const std::vector<PlanSensorExportRow>& data) {
  const std::vector<EstimateTable> tables = SensorsExportTables::PlanTables(data);
  ExportFurniture(tables, {SensorsExportTables::kChannelsTitle, SensorsExportTables::kLocationsTitle});
}

void ExcelExportManager::ExportSensorsEstimate(const std::vector<SensorsEstimateExportRow>& estimateData) {
  ExportFurniture(SensorsExportTables::EstimateTableOf(estimateData), {"Оборудование"});
}

void PDFManager::ExportSensorsEstimate(const std::vector<SensorsEstimateExportRow>& estimateData) {
  ExportFurniture(SensorsExportTables::EstimateTableOf(estimateData), {"Оборудование"});
}

/* FURNITURE TABLES */

void FurnitureTablesExport::OnCreate() {
  // The provider receives a function that goes through a handle, so it yields null once this
  // component is gone instead of a dangling pointer.
  const engine::Handle<FurnitureTablesExport> self(this);
  Provider<IFurnitureTablesExport>::Set([self]() -> IFurnitureTablesExport* { return self.Get(); });
}

void FurnitureTablesExport::OnDestroy() {
  // Cleared only while the provider still leads here; a component that registered later keeps its
  // place.
  if (Provider<IFurnitureTablesExport>::Get() == this) Provider<IFurnitureTablesExport>::Set({});
}

// PDF falls back to the active PDFManager when no link is set. Excel has no such fallback, so the
// result can be null and both ExportFurniture overloads check it.
IExportTo* FurnitureTablesExport::Target(bool toPdf) const {
  if (toPdf) return pdf.Exists() ? pdf.Get() : PDFManager::Instance();
  return excel.Get();
}

EstimateTable FurnitureTablesExport::ToTable(const TextGrid& grid) {
  const int rows = static_cast<int>(grid.size());
  // The first row sets the width. With a first row of 3 cells, a row of 2 leaves its last cell at
  // the table's default and a row of 5 contributes only its first 3.
  const int columns = grid.empty() ? 0 : static_cast<int>(grid.front().size());
  EstimateTable table(rows, columns);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns && c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c)
      table.At(r, c) = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return table;
}

void FurnitureTablesExport::ExportFurniture(bool toPdf, const TextGrid& grid, const std::vector<std::string>& titles) {
  IExportTo* target = Target(toPdf);
  if (!target) return;
  ExportComplexFurniture data(ToTable(grid));
  data._titles = titles;
  // The data object picks the matching overload of the target: a single table here, the list in
  // the overload below. Either way the call ends in ExportTables with the other pointer null.
  data.Export(*target);
}

void FurnitureTablesExport::ExportFurniture(bool toPdf, const std::vector<TextGrid>& grids,
                                            const std::vector<std::string>& titles) {
  IExportTo* target = Target(toPdf);
  if (!target) return;
  std::vector<EstimateTable> tables;
  tables.reserve(grids.size());
  for (const TextGrid& grid : grids) tables.push_back(ToTable(grid));
  ExportCupboardFurniture data(std::move(tables));
  data._titles = titles;
  data.Export(*target);
}

}  // namespace DuduverudIzeriv

