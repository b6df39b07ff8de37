#include "prices/export/ExportRecords.h"

#include "engine/core/Json.h"

namespace DuduverudIzeriv {

std::string ToString(FurnitureEstimateType type) {
  switch (type) {
    case FurnitureEstimateType::Order_Pdf: return "Order_Pdf";
    case FurnitureEstimateType::Order_Excel: return "Order_Excel";
    case FurnitureEstimateType::Estimate_Pdf: return "Estimate_Pdf";
    case FurnitureEstimateType::Estimate_Excel: return "Estimate_Excel";
    case FurnitureEstimateType::Furniture_Pdf: return "Furniture_Pdf";
    case FurnitureEstimateType::Furniture_Excel: return "Furniture_Excel";
    case FurnitureEstimateType::PlanSensors_Pdf: return "PlanSensors_Pdf";
    case FurnitureEstimateType::PlanSensors_Excel: return "PlanSensors_Excel";
    case FurnitureEstimateType::Order_OnlineShop: return "Order_OnlineShop";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

std::string FileKind(FurnitureEstimateType type) {
  const std::string name = ToString(type);
  const std::size_t bar = name.find('_');
  if (bar == std::string::npos) return "";
  std::string kind = name.substr(bar + 1);
  for (char& c : kind)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return kind == "pdf" || kind == "excel" ? kind : "";
}

void UserDataOrderForm::Fields(engine::JsonFields& f) {
  f("id", id);
  f("firstName", firstName);
  f("surname", surname);
  f("lastName", lastName);
  f("email", email);
  f("phone", phone);
  f("deliveryAddress", deliveryAddress);
  f("orderNumber", orderNumber);
  f("orderListJson", orderListJson);
  f("date", date);
}

std::optional<std::vector<std::string>> UserDataOrderForm::GetFurnituresList() const {
  if (orderListJson.empty()) return std::nullopt;
  nlohmann::json lines;
  if (!engine::TryJsonParse(orderListJson, lines) || !lines.is_array()) return std::nullopt;
  std::vector<std::string> list;
  for (const nlohmann::json& line : lines) {
    if (!line.is_object()) continue;
    const std::string name = line.contains("fullName") && line["fullName"].is_string() ? line["fullName"].get<std::string>() : "";
    const long long amount =
        line.contains("amount") && line["amount"].is_number() ? line["amount"].get<long long>() : 0;
    list.push_back(name + " " + std::to_string(amount) + " шт.");
  }
  return list;
}

std::string UserDataOrderForm::GetFurnituresListDescription() const {
  std::string text;
  if (const auto list = GetFurnituresList())
    for (const std::string& entry : *list) text += "\n" + entry;
  return text;
}

void to_json(nlohmann::ordered_json& j, const UserDataOrderForm& form) {
  j = nlohmann::ordered_json::object();
  j["id"] = form.id;
  j["firstName"] = form.firstName;
  j["surname"] = form.surname;
  j["lastName"] = form.lastName;
  j["email"] = form.email;
  j["phone"] = form.phone;
  j["deliveryAddress"] = form.deliveryAddress;
  j["orderNumber"] = form.orderNumber;
  j["orderListJson"] = form.orderListJson;
  j["date"] = form.date;
}

void from_json(const nlohmann::ordered_json& j, UserDataOrderForm& form) {
  if (!j.is_object()) return;
  auto text = [&](const char* key, std::string& out) {
    const auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
  };
  text("id", form.id);
  text("firstName", form.firstName);
  text("surname", form.surname);
  text("lastName", form.lastName);
  text("email", form.email);
  text("phone", form.phone);
  text("deliveryAddress", form.deliveryAddress);
  text("orderNumber", form.orderNumber);
  text("orderListJson", form.orderListJson);
  text("date", form.date);
}

const char* ToString(OrderEstimateFormat format) {
  switch (format) {
    case OrderEstimateFormat::PDF: return "PDF";
    case OrderEstimateFormat::EXCEL: return "EXCEL";
    case OrderEstimateFormat::NONE: return "NONE";
  }
  return "NONE";
}

}  // namespace DuduverudIzeriv
