#pragma once
// EstimateApiNetController: asks the estimate server for the finished customer estimate (the
// request records below, posted as the form fields "data" and "format" to
// EstimateServerAddressApiV2) and for the short estimate (ShortEstimateServerAddressApiV2). The
// records are written by the general JSON writer, members in order, absent ones as null. Each
// request is a frame-driven task that ends with exactly one of its callbacks. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/FurnitureExportData.h"
#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"
#include "prices/export/ExportRecords.h"
#include "prices/export/SellerInfo.h"

namespace DuduverudIzeriv {

struct ProjectData;

class EstimateApiNetController : public MonoSingleton<EstimateApiNetController> {
 public:
  struct SellerV2Request {
    std::optional<std::string> icon;  // Base64 of a PNG
    std::string name, address, phone, email, description;
    std::optional<std::string> banner;
  };
  struct CommonV2Request {
    std::string projectNumber, date;
    std::optional<std::string> projectKey, projectUrl;
  };
  struct CustomerV2Request {
    std::string firstName, secondName, lastName, deliveryAddress, phone, email;
  };
  struct OrderV2Request {
    float number = 0;
    std::string iconUrl, name, description;
    std::int32_t count = 0;
    float price = 0, fullPrice = 0;
  };
  struct ScreenshotV2Request {
    std::string url;  // Base64 of the image file's bytes
  };
  struct EstimateConfigurationV2Request {
    bool icons = false, screenshots = false;
  };
  struct EstimateV2Request {
    SellerV2Request seller;
    CommonV2Request common;
    CustomerV2Request customer;
    std::vector<OrderV2Request> order;
    std::vector<ScreenshotV2Request> screenshots;
    EstimateConfigurationV2Request estimateConfiguration;
  };
  struct ShortEstimateRequest {
    std::vector<OrderV2Request> order;
    EstimateConfigurationV2Request estimateConfiguration;
  };

  using BytesCallback = std::function<void(const std::vector<std::uint8_t>&)>;
  using ErrorCallback = std::function<void(const std::string&)>;

  // The full estimate of the scene's lines with the seller's, the buyer's data and the images.
  engine::Task SendEstimate(UserDataOrderForm orderData, SellerInfo sellerInfo, EstimateExportCommonConfig config,
                            FurnitureEstimateType estimateType, bool isNeedSensors, BytesCallback OnSuccess = {},
                            ErrorCallback OnError = {});
  engine::Task SendShortEstimate(EstimateExportCommonConfig config, FurnitureEstimateType estimateType,
                                 bool isNeedSensors, BytesCallback OnSuccess = {}, ErrorCallback OnError = {});

  static SellerV2Request CreateSellerRequest(const SellerInfo& sellerInfo);
  static CommonV2Request CreateCommonRequest(const UserDataOrderForm* orderData, const ProjectData* project);
  static CustomerV2Request CreateCustomerRequest(const UserDataOrderForm& orderData);
  static std::vector<OrderV2Request> CreateOrderRequest(const std::vector<FurnitureExportData>& exportData);
  // All pictures without settings.
  static std::vector<ScreenshotV2Request> CreateScreenshotRequest(const EstimateExportCommonConfig* config);
  static EstimateConfigurationV2Request CreateEstimateConfigurationRequest(const EstimateExportCommonConfig& config);
  static EstimateConfigurationV2Request CreateShortEstimateConfigurationRequest(const EstimateExportCommonConfig& config);

  // The scene's lines as the requests take them (every object, sensors as asked, unsorted).
  static std::vector<FurnitureExportData> SceneLines(bool isNeedSensors);
  // The icon address of a line: the resources server, "Textures/", the line's icon, with a leading
  // "https://" made "http://".
  static std::string IconUrl(const std::string& iconUrl);
};

void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::SellerV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::CommonV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::CustomerV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::OrderV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::ScreenshotV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::EstimateConfigurationV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::EstimateV2Request& r);
void to_json(nlohmann::ordered_json& j, const EstimateApiNetController::ShortEstimateRequest& r);

}  // namespace DuduverudIzeriv
