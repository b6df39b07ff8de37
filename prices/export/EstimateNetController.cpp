/*
 * Builds the JSON document of an estimate in the shared estimateContainer, posts it and saves the
 * returned PDF or Excel file. The senders read the scene's lines into exportData or take ready
 * tables, fill the container and end in SendCommonTail, which turns it into text, clears it and
 * starts the request. An empty scene first leads to a question, and the request goes on only if
 * the user agrees. Once a file is stored, its bytes stay in the file member.
 */
#include "prices/export/EstimateNetController.h"

#include <exception>
#include <memory>

#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/export/EstimateApiNetController.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {
namespace {

// Both arms of the conditional need one type, so the null is made a JSON value too. A present but
// empty list gives [], a missing one null.
template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// Writes the cells as one list without row breaks, so tableColumns is needed to cut it into rows:
// six cells with 3 columns make two rows. A missing cell becomes null and keeps its place;
// dropping it would shift those that follow.
nlohmann::ordered_json Flat(const EstimateTable& table) {
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  for (const std::optional<std::string>& cell : table.cells) cells.push_back(OrNull(cell));
  return cells;
}

void ClearScreenshots() {
  if (ScreenshotManager* shots = ScreenshotManager::inst()) shots->ClearAllscreenshots();
}

}  // namespace

// Parts the sender did not fill are written as null, so the keys and their order are the same for
// a complex-furniture estimate and for an order.
void to_json(nlohmann::ordered_json& j, const EstimateContainer& c) {
  j = nlohmann::ordered_json::object();
  j["firstName"] = OrNull(c.firstName);
  j["surname"] = OrNull(c.surname);
  j["lastName"] = OrNull(c.lastName);
  j["email"] = OrNull(c.email);
  j["phone"] = OrNull(c.phone);
  j["deliveryAddress"] = OrNull(c.deliveryAddress);
  j["orderNumber"] = OrNull(c.orderNumber);
  j["savePath"] = OrNull(c.savePath);
  if (c.estimateDataList) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const EstimateData& d : *c.estimateDataList) {
      nlohmann::ordered_json line = nlohmann::ordered_json::object();
      line["name"] = d.name;
      line["url"] = d.url;
      line["description"] = d.description;
      line["factory"] = d.factory;
      line["price"] = d.price;
      line["number"] = d.number;
      line["totalPrice"] = d.totalPrice;
      line["amount"] = d.amount;
      line["units"] = d.units;
      lines.push_back(std::move(line));
    }
    j["estimateDataList"] = std::move(lines);
  } else {
    j["estimateDataList"] = nullptr;
  }
  j["screenshotDictionary"] = OrNull(c.screenshotDictionary);
  j["complexFurnitures"] = c.complexFurnitures ? Flat(*c.complexFurnitures) : nlohmann::ordered_json(nullptr);
  if (c.complexFurnituresList) {
    nlohmann::ordered_json tables = nlohmann::ordered_json::array();
    for (const EstimateTable& table : *c.complexFurnituresList) tables.push_back(Flat(table));
    j["complexFurnituresList"] = std::move(tables);
  } else {
    j["complexFurnituresList"] = nullptr;
  }
  j["titles"] = OrNull(c.titles);
  j["tableColumns"] = OrNull(c.tableColumns);
}

// A single table wins if both pointers are given; with neither, the titles are ignored and the
// container goes out as it stands. The tables are copied, so the caller may drop its own after the
// call.
void EstimateNetController::SendComplexFurnitureEstimate(FurnitureEstimateType estimateType,
                                                         const EstimateTable* furnitures,
                                                         const std::vector<std::string>& titles,
                                                         const std::vector<EstimateTable>* furnituresList) {
  if (furnitures) {
    estimateContainer.titles = titles;
    estimateContainer.complexFurnitures = *furnitures;
    // A list of one keeps tableColumns in one shape for both cases: a count per table, in table
    // order. Tables of 3 and 5 columns in the branch below give [3, 5].
    estimateContainer.tableColumns = std::vector<std::int32_t>{furnitures->columns};
  } else if (furnituresList) {
    estimateContainer.titles = titles;
    estimateContainer.complexFurnituresList = *furnituresList;
    std::vector<std::int32_t> columns;
    for (const EstimateTable& table : *furnituresList) columns.push_back(table.columns);
    estimateContainer.tableColumns = std::move(columns);
  }
  SendCommonTail(estimateType);
}

// Expects exportData to be loaded already, as both callers do first. Without a screenshot manager
// the pictures become an empty list and not null.
void EstimateNetController::FillLines(bool isNeedSensors, bool withOrderForm) {
  (void)isNeedSensors;
  std::vector<std::string> shots;
  if (ScreenshotManager* manager = ScreenshotManager::inst())
    for (const ScreenshotManager::Bytes& bytes : manager->GetAllScreenshots()) shots.push_back(UtilsFiles::ToBase64(bytes));
  estimateContainer.screenshotDictionary = std::move(shots);
  std::vector<EstimateData> lines;
  int number = 1;
  for (const FurnitureExportData& line : exportData) {
    EstimateData d;
    // Numbered afresh from 1 in list order; the number carried by the export line is not used.
    d.number = number++;
    d.name = line.fullName;
    d.url = EstimateApiNetController::IconUrl(line.iconUrl);
    d.description = line.fullDescription;
    // With the order form a line shows price, amount, units and total apart; without it the total
    // takes the place of the price and the factory is added. Price 100, amount 3 and totalPrice
    // 300 go out as those three values in the first case and as a price of 300 in the second.
    if (withOrderForm) {
      d.price = line.price;
      d.amount = line.amount;
      d.units = line.units;
      d.totalPrice = line.totalPrice;
    } else {
      d.price = line.totalPrice;
      d.factory = line.factory;
    }
    lines.push_back(std::move(d));
  }
  estimateContainer.estimateDataList = std::move(lines);
}

void EstimateNetController::SendOrderEstimate(bool isNeedSensors, FurnitureEstimateType estimateType) {
  exportData = EstimateApiNetController::SceneLines(isNeedSensors);
  if (exportData.empty()) {
    // The answer comes later, when this component may be gone, so the callback holds a handle and
    // checks it; a plain this could dangle.
    const engine::Handle<EstimateNetController> self(this);
    engine::ui::DialogManager::ShowAlert(kEmptySceneQuestion, "Да", [self, isNeedSensors, estimateType] {
      if (self.Exists()) self->SendForceOrderEstimate(isNeedSensors, estimateType);
    }, "Внимание");
    return;
  }
  SendForceOrderEstimate(isNeedSensors, estimateType);
}

void EstimateNetController::SendForceOrderEstimate(bool isNeedSensors, FurnitureEstimateType estimateType) {
  // Read again, since the scene may have changed while the question was open. If there are still
  // no lines, the estimate is sent with an empty list.
  exportData = EstimateApiNetController::SceneLines(isNeedSensors);
  FillLines(isNeedSensors, false);
  SendCommonTail(estimateType);
}

void EstimateNetController::SendEstimate(UserDataOrderForm& userData, bool isNeedSensors,
                                         FurnitureEstimateType estimateType) {
  exportData = EstimateApiNetController::SceneLines(isNeedSensors);
  if (exportData.empty()) {
    // The question outlives the caller's form: the answer sends a copy of it.
    const engine::Handle<EstimateNetController> self(this);
    engine::ui::DialogManager::ShowAlert(kEmptySceneQuestion, "Да", [self, form = userData, isNeedSensors, estimateType]() mutable {
      if (self.Exists()) self->SendForceEstimate(form, isNeedSensors, estimateType);
    }, "Внимание");
    return;
  }
  SendForceEstimate(userData, isNeedSensors, estimateType);
}

void EstimateNetController::SendForceEstimate(UserDataOrderForm& userData, bool isNeedSensors,
                                              FurnitureEstimateType estimateType) {
  exportData = EstimateApiNetController::SceneLines(isNeedSensors);
  estimateContainer.firstName = userData.firstName;
  estimateContainer.surname = userData.surname;
  estimateContainer.lastName = userData.lastName;
  estimateContainer.email = userData.email;
  estimateContainer.phone = userData.phone;
  estimateContainer.deliveryAddress = userData.deliveryAddress;
  estimateContainer.orderNumber = userData.orderNumber;
  FillLines(isNeedSensors, true);
  SendCommonTail(estimateType);
  // Writes the lines into the passed form as JSON text, after the request has been handed over.
  // With no lines orderListJson keeps what it had.
  if (!exportData.empty()) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const FurnitureExportData& line : exportData) lines.push_back(line);
    userData.orderListJson = engine::JsonDumpOrdered(lines);
  }
}

void EstimateNetController::SendCommonTail(FurnitureEstimateType type) {
  // The text has to be made before the container is cleared. Senders fill just their own parts, so
  // parts left from an earlier request would go out with the next one.
  json = engine::JsonDumpOrdered(nlohmann::ordered_json(estimateContainer));
  ClearContainer();
  currentFurnitureEstimateType = type;
  // The task takes its own copy of the text, so a later request can replace the json member while
  // this one is still waiting.
  StartTask(SendEstimate(json, type));
}

// Gives nullopt for a type without a file kind and for a failed write, which is logged and not
// thrown on, so the task can run to its end. A kind other than "pdf" gets the Excel name.
std::optional<std::string> EstimateNetController::Store(FurnitureEstimateType type,
                                                        const std::vector<std::uint8_t>& bytes) {
  const std::string kind = FileKind(type);
  if (kind.empty()) return std::nullopt;
  const char* name = kind == "pdf" ? "Смета.pdf" : "Смета.xlsx";
  try {
    return UtilsFiles::SaveFileAtPersistanceDatapath("Estimate", name, bytes);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[EstimateNetController] ") + name + " could not be written: " + e.what());
    return std::nullopt;
  }
}

engine::Task EstimateNetController::SendEstimate(std::string document, FurnitureEstimateType estimateType) {
  SmallLoader::Show("Загружаем смету");
  const std::string address = HttpConfigController::EstimateServerAddress() + "/Estimation/Estimation.php";
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Post(address, {{"JSON", std::move(document)}, {"estimateType", ToString(estimateType)}});
  co_await web->SendWebRequest();
  // Hidden before the outcome is examined, so that none of the exits below leaves the loader on
  // screen.
  SmallLoader::Hide();
  const bool ok = !web->HasError() && web->ResponseCode() >= 200 && web->ResponseCode() < 300;
  if (!ok) {
    engine::Log::Error("[EstimateNetController] " + (web->HasError() ? web->Error() : "HTTP " + std::to_string(web->ResponseCode())) +
                       " " + address);
    ClearScreenshots();
    co_return;
  }
  // An empty body counts as a failure even with a success status, so no empty file is stored.
  if (web->Text().empty()) {
    engine::Log::Error("Файл не найден");
    ClearScreenshots();
    co_return;
  }
  std::vector<std::uint8_t> bytes = web->Bytes();
  if (FileKind(estimateType).empty()) co_return;  // a type without a file: the answer is dropped
  co_await engine::EndOfFrame();
  // Stored first and moved afterwards, as the move takes the content out of bytes. If the write
  // fails, file keeps the earlier document and no success message is shown.
  if (Store(estimateType, bytes)) {
    file = std::move(bytes);
    engine::ui::DialogManager::ShowToast(std::string("Файл ") +
                                         (FileKind(estimateType) == "pdf" ? "Смета.pdf" : "Смета.xlsx") + " сохранен");
  }
  ClearScreenshots();
}

}  // namespace DuduverudIzeriv
