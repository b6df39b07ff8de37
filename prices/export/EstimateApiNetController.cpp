/*
 * Turns the scene's furniture lines, the seller's and buyer's data and the screenshots into JSON
 * documents and posts them to the estimate server, handing the answer's bytes or an error text to
 * the caller. The static Create functions copy the application's records into request records, the
 * to_json functions write those as ordered JSON, and the two send tasks join the steps. Nothing is
 * kept between requests: each task owns its arguments, document and web request. SceneLines and
 * IconUrl also serve EstimateNetController, so a change to them alters its documents too.
 */
#include "prices/export/EstimateApiNetController.h"

#include <memory>

#include "catalog/model/WrittenRowNumber.h"
#include "core/base/UtilsFiles.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/ApiProjectsController.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {
namespace {

// A missing texture and an empty encoding both give nullopt, so a picture that can't be encoded
// counts as absent and is not sent as an empty text.
std::optional<std::string> PngBase64(const std::shared_ptr<const engine::Texture2D>& texture) {
  if (!texture) return std::nullopt;
  const std::vector<std::uint8_t> png = texture->EncodeToPNG();
  if (png.empty()) return std::nullopt;
  return UtilsFiles::ToBase64(png);
}

// Only the scheme changes: text inside the address that reads "https" stays as it is.
std::string PlainScheme(std::string address) {
  if (address.rfind("https://", 0) == 0) address.replace(0, 8, "http://");
  return address;
}

// Only a 2xx answer counts; a redirect that ends elsewhere or a status without error text is a
// failure too.
bool Succeeded(const engine::WebRequest& web) {
  return !web.HasError() && web.ResponseCode() >= 200 && web.ResponseCode() < 300;
}

// Where the request reports no error of its own the status stands in, such as "HTTP 404". Meant
// for requests that Succeeded has refused.
std::string ErrorText(const engine::WebRequest& web) {
  return web.HasError() ? web.Error() : "HTTP " + std::to_string(web.ResponseCode());
}

}  // namespace

// The JSON library finds this and the overloads below by argument-dependent lookup, so they must
// stay in the namespace of the records. Each key is spelled out: renaming a member of a record
// leaves the posted document as it was.
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::SellerV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["icon"] = engine::JsonOrNull(r.icon);
  j["name"] = r.name;
  j["address"] = r.address;
  j["phone"] = r.phone;
  j["email"] = r.email;
  j["description"] = r.description;
  j["banner"] = engine::JsonOrNull(r.banner);
}

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::CommonV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["projectNumber"] = r.projectNumber;
  j["date"] = r.date;
  j["projectKey"] = engine::JsonOrNull(r.projectKey);
  j["projectUrl"] = engine::JsonOrNull(r.projectUrl);
}

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::CustomerV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["firstName"] = r.firstName;
  j["secondName"] = r.secondName;
  j["lastName"] = r.lastName;
  j["deliveryAddress"] = r.deliveryAddress;
  j["phone"] = r.phone;
  j["email"] = r.email;
}

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::OrderV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["number"] = WrittenRowNumber(r.number);
  j["iconUrl"] = r.iconUrl;
  j["name"] = r.name;
  j["description"] = r.description;
  j["count"] = r.count;
  j["price"] = r.price;
  j["fullPrice"] = r.fullPrice;
}

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::ScreenshotV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["url"] = r.url;
}

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::EstimateConfigurationV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["icons"] = r.icons;
  j["screenshots"] = r.screenshots;
}

// The assignments convert the nested records and lists through the overloads above; an empty list
// becomes [] and not null.
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::EstimateV2Request& r) {
  j = nlohmann::ordered_json::object();
  j["seller"] = r.seller;
  j["common"] = r.common;
  j["customer"] = r.customer;
  j["order"] = r.order;
  j["screenshots"] = r.screenshots;
  j["estimateConfiguration"] = r.estimateConfiguration;
}

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::ShortEstimateRequest& r) {
  j = nlohmann::ordered_json::object();
  j["order"] = r.order;
  j["estimateConfiguration"] = r.estimateConfiguration;
}

// A picture needs both its include flag and a texture; with either missing its field stays absent.
EstimateApiNetController::SellerV2Request EstimateApiNetController::CreateSellerRequest(const SellerInfo& sellerInfo) {
  SellerV2Request r;
  r.name = sellerInfo.name;
  r.address = sellerInfo.address;
  r.phone = sellerInfo.phone;
  r.email = sellerInfo.email;
  r.description = sellerInfo.description;
  if (sellerInfo.includeCompanyIcon) r.icon = PngBase64(sellerInfo.CompanyIcon);
  if (sellerInfo.includeBanner) r.banner = PngBase64(sellerInfo.Banner);
  return r;
}

// Either pointer may be null: without a form the number is an empty text, and the key is set just
// for a project whose isAccessLink is on. projectUrl is not filled here and goes out as null.
EstimateApiNetController::CommonV2Request EstimateApiNetController::CreateCommonRequest(
    const UserDataOrderForm* orderData, const ProjectData* project) {
  CommonV2Request r;
  r.date = engine::FormatDayMonthYear(engine::Clock::LocalNow());
  r.projectNumber = orderData ? orderData->orderNumber : std::string();
  if (project && project->isAccessLink) r.projectKey = project->accessLink;
  return r;
}

EstimateApiNetController::CustomerV2Request EstimateApiNetController::CreateCustomerRequest(
    const UserDataOrderForm& orderData) {
  CustomerV2Request r;
  r.firstName = orderData.firstName;
  // The name fields don't pair up by name: a form with firstName A, lastName B and surname C gives
  // firstName A, secondName B and lastName C.
  r.secondName = orderData.lastName;
  r.lastName = orderData.surname;
  r.deliveryAddress = orderData.deliveryAddress;
  r.phone = orderData.phone;
  r.email = orderData.email;
  return r;
}

std::string EstimateApiNetController::IconUrl(const std::string& iconUrl) {
  // The parts are joined without a separator, so the slash before "Textures/" has to come from the
  // server address.
  return PlainScheme(HttpConfigController::ResourcesServerAddress() + "Textures/" + iconUrl);
}

// Gives one request line per export line, in the same order. Prices are copied, not worked out
// from the count.
std::vector<EstimateApiNetController::OrderV2Request> EstimateApiNetController::CreateOrderRequest(
    const std::vector<FurnitureExportData>& exportData) {
  std::vector<OrderV2Request> lines;
  lines.reserve(exportData.size());
  for (const FurnitureExportData& line : exportData) {
    OrderV2Request r;
    r.number = line.number;
    r.name = line.fullName;
    // The request has no field for the factory, so it travels as the last line of the description:
    // "Oak" and "Nord" give two lines. An empty factory still leaves the line break.
    r.description = line.fullDescription + "\n" + line.factory;
    r.count = line.amount;
    r.price = line.price;
    r.fullPrice = line.totalPrice;
    r.iconUrl = IconUrl(line.iconUrl);
    lines.push_back(std::move(r));
  }
  return lines;
}

std::vector<EstimateApiNetController::ScreenshotV2Request> EstimateApiNetController::CreateScreenshotRequest(
    const EstimateExportCommonConfig* config) {
  std::vector<ScreenshotV2Request> shots;
  ScreenshotManager* manager = ScreenshotManager::inst();
  if (!manager) return shots;
  // The switches are bools passed by position, plan before colorScreenshots, so a swap would
  // compile unnoticed.
  const std::vector<ScreenshotManager::Bytes> pictures =
      config ? manager->GetAllScreenshots(config->plan, config->colorScreenshots, config->walls)
             : manager->GetAllScreenshots();
  shots.reserve(pictures.size());
  for (const ScreenshotManager::Bytes& bytes : pictures) shots.push_back({UtilsFiles::ToBase64(bytes)});
  return shots;
}

EstimateApiNetController::EstimateConfigurationV2Request EstimateApiNetController::CreateEstimateConfigurationRequest(
    const EstimateExportCommonConfig& config) {
  // One flag covers three kinds of picture: with walls on and the other two off, screenshots is
  // still true.
  return {config.icons, config.colorScreenshots || config.plan || config.walls};
}

EstimateApiNetController::EstimateConfigurationV2Request
EstimateApiNetController::CreateShortEstimateConfigurationRequest(const EstimateExportCommonConfig& config) {
  // Icons follow tableIcons here, a setting apart from the icons flag of the full estimate. The
  // short request has no picture list, hence the fixed false.
  return {config.tableIcons, false};
}

std::vector<FurnitureExportData> EstimateApiNetController::SceneLines(bool isNeedSensors) {
  RoomTestGUI* editor = RoomTestGUI::Instance();
  // Without an editor the result looks the same as for an empty scene; callers can't tell the two
  // apart.
  if (!editor) return {};
  return editor->GetFurnitureExportData(true, isNeedSensors, SortFurnituresType::None);
}

// The arguments come by value because the task can outlive the call: references to the caller's
// objects could dangle once it is suspended. The document is built and sent before the first wait,
// so it shows the scene at one moment.
engine::Task EstimateApiNetController::SendEstimate(UserDataOrderForm orderData, SellerInfo sellerInfo,
                                                    EstimateExportCommonConfig config,
                                                    FurnitureEstimateType estimateType, bool isNeedSensors,
                                                    BytesCallback OnSuccess, ErrorCallback OnError) {
  EstimateV2Request request;
  request.seller = CreateSellerRequest(sellerInfo);
  request.common = CreateCommonRequest(&orderData, nullptr);
  request.customer = CreateCustomerRequest(orderData);
  request.order = CreateOrderRequest(SceneLines(isNeedSensors));
  request.screenshots = CreateScreenshotRequest(&config);
  request.estimateConfiguration = CreateEstimateConfigurationRequest(config);
  const std::string json = engine::JsonDumpOrdered(nlohmann::ordered_json(request));
  // Types other than PDF and Excel give an empty text, and the format field is posted all the
  // same; SendShortEstimate leaves the field out in that case.
  const std::string format = estimateType == FurnitureEstimateType::Estimate_Pdf     ? "pdf"
                             : estimateType == FurnitureEstimateType::Estimate_Excel ? "excel"
                                                                                     : "";
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Post(HttpConfigController::EstimateServerAddressApiV2(), {{"data", json}, {"format", format}});
  web->Send();
  // Polled by hand, not awaited as in SendShortEstimate, so that the download progress can be
  // shown while it runs. Without the wait for the next frame the loop would hold the main thread
  // until the answer came.
  while (!web->Poll()) {
    SmallLoader::SetBackgroundLoadingProgress("Загрузка " + format, 1.0f, web->DownloadProgress());
    co_await engine::NextFrame();
  }
  // The poll that ends the loop skips its body, so the last progress reported may be below 1. This
  // brings it to 1 for failures as well, as the outcome is checked later.
  SmallLoader::SetBackgroundLoadingProgress("Загрузка " + format, 1.0f, 1.0f);
  if (!Succeeded(*web)) {
    if (OnError) OnError(ErrorText(*web) + " " + web->Url());
  } else if (OnSuccess) {
    OnSuccess(web->Bytes());
  }
}

engine::Task EstimateApiNetController::SendShortEstimate(EstimateExportCommonConfig config,
                                                         FurnitureEstimateType estimateType, bool isNeedSensors,
                                                         BytesCallback OnSuccess, ErrorCallback OnError) {
  ShortEstimateRequest request;
  request.order = CreateOrderRequest(SceneLines(isNeedSensors));
  request.estimateConfiguration = CreateShortEstimateConfigurationRequest(config);
  engine::WebRequest::FormFields fields{{"data", engine::JsonDumpOrdered(nlohmann::ordered_json(request))}};
  if (estimateType == FurnitureEstimateType::Estimate_Excel) fields.emplace_back("format", "excel");
  if (estimateType == FurnitureEstimateType::Estimate_Pdf) fields.emplace_back("format", "pdf");
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Post(HttpConfigController::ShortEstimateServerAddressApiV2(), fields);
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    // The error carries the answer's body here, where SendEstimate adds the address.
    if (OnError) OnError(ErrorText(*web) + " " + web->Text());
  } else if (OnSuccess) {
    OnSuccess(web->Bytes());
  }
}

}  // namespace DuduverudIzeriv
