#pragma once
// The records every estimate export and order shares: the kinds of estimate documents, the buyer's
// data of an order form (UserDataOrderForm), the estimate format of an order and the order's
// settings. UserDataOrderForm is written by the engine's JSON utility and by the general writer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

// The kind of a document the estimate server makes; the value name is sent as "estimateType" and
// the part after its first underscore tells the file kind.
enum class FurnitureEstimateType : std::int32_t {
  Order_Pdf = 0,
  Order_Excel = 1,
  Estimate_Pdf = 2,
  Estimate_Excel = 3,
  Furniture_Pdf = 4,
  Furniture_Excel = 5,
  PlanSensors_Pdf = 6,
  PlanSensors_Excel = 7,
  Order_OnlineShop = 8,
};
// The value name ("Furniture_Excel"); the number as text for a value outside the enumeration.
std::string ToString(FurnitureEstimateType type);
// "pdf", "excel" or "" (lower-cased text after the first underscore of a name that has a file).
std::string FileKind(FurnitureEstimateType type);

// The buyer's data of one order. All texts; empty unless set.
struct UserDataOrderForm : engine::JsonRecord {
  std::string id;
  std::string firstName;
  std::string surname;   // family name
  std::string lastName;  // patronymic
  std::string email;
  std::string phone;
  std::string deliveryAddress;
  std::string orderNumber;
  std::string orderListJson;  // the order's estimate lines as a JSON array
  std::string date;           // the moment the form was sent
  void Fields(engine::JsonFields& f) override;

  // One entry per line of orderListJson: "<fullName> <amount> шт."; none when the text is empty or
  // reads as no array.
  std::optional<std::vector<std::string>> GetFurnituresList() const;
  // Each entry preceded by "\n"; empty without entries.
  std::string GetFurnituresListDescription() const;
};
void to_json(nlohmann::ordered_json& j, const UserDataOrderForm& form);
// Reads the keys it knows; a key of another type keeps its field empty.
void from_json(const nlohmann::ordered_json& j, UserDataOrderForm& form);

enum class OrderEstimateFormat : std::int32_t { PDF = 0, EXCEL = 1, NONE = 2 };
const char* ToString(OrderEstimateFormat format);

struct OrderSettings {
  bool sendEstimateMail = false;
  OrderEstimateFormat format = OrderEstimateFormat::NONE;
};

}  // namespace DuduverudIzeriv
