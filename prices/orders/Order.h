#pragma once
// Order: one order in memory (what the own-server shop sends and the orders list shows), and
// OrderDto, its form on the orders server. The local store (settings key "Orders") holds the local
// orders as a general-JSON array with the keys of Order; an order of the server is known by its
// id, a local one by its ticks (the creation moment in 100-ns intervals since 0001-01-01).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/FurnitureExportData.h"
#include "engine/core/Clock.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/ExportRecords.h"

namespace DuduverudIzeriv {

struct Order {
  std::int32_t id = 0;
  std::int64_t userId = 0;
  std::string company;
  std::optional<std::string> projectJson;
  engine::DateTime creationDate;
  std::vector<FurnitureExportData> orderItems;
  std::optional<UserDataOrderForm> orderForm;
  std::int64_t ticks = 0;
  bool isLocal = false;
};

// The general writer's object of an order (creationDate as its invariant text).
nlohmann::ordered_json OrderToJson(const Order& order);
// Reads an order of the local store; creationDate comes from ticks. None for a value that is no
// object.
std::optional<Order> OrderFromJson(const nlohmann::json& value);
// An estimate line read back from the general writer's object; unknown or mistyped keys keep their
// defaults.
FurnitureExportData ExportLineFromJson(const nlohmann::json& value);
// A JSON array of estimate lines; none for text that is no array.
std::optional<std::vector<FurnitureExportData>> ExportLinesFromJson(const std::string& text);
std::string ExportLinesToJson(const std::vector<FurnitureExportData>& lines);

struct OrderDto {
  std::int32_t id = 0;
  std::int64_t user_id = 0;
  std::string order_number;
  std::string company;
  std::optional<std::string> project_json;
  std::string order_json;
  std::string order_info;
  std::optional<std::string> creation_date;
  std::optional<std::string> extension;
  bool is_send = false;
  std::optional<EstimateApiNetController::EstimateV2Request> estimate_data;

  static OrderDto GetDto(const Order& order, const EstimateApiNetController::EstimateV2Request& request);
  // None when creation_date does not read as "yyyy-MM-dd HH:mm:ss" (the order is left out).
  std::optional<Order> ToOrder() const;
  std::string ToJson() const;
  // One record of a server reply; keys of another type keep their defaults. None for no object.
  static std::optional<OrderDto> FromJson(const nlohmann::json& value);
};

}  // namespace DuduverudIzeriv
