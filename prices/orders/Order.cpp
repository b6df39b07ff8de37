/*
 * Converts orders between memory, the JSON of the local store and the record exchanged with the
 * orders server. OrderToJson and OrderFromJson serve the store, while an OrderDto is filled by
 * GetDto or FromJson and leaves through ToJson or ToOrder. The server record carries the estimate
 * lines and the order form as JSON text inside strings, whereas the store nests them as real
 * values. Reading is lenient: a field that is missing or of another type keeps its default, and a
 * whole record is refused in few cases.
 */
#include "prices/orders/Order.h"

#include "engine/core/Json.h"

namespace DuduverudIzeriv {
namespace {

// Leaves out untouched unless the key holds a value of the matching kind, so the caller's initial
// value is the default. The kind is tested first because the library would, for example, turn true
// into 1 for an int. A fraction read into an integer field loses its decimals: 2.7 gives 2.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    if constexpr (std::is_same_v<T, std::string>) {
      if (it->is_string()) out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (it->is_boolean()) out = it->template get<bool>();
    } else {
      if (it->is_number()) out = it->template get<T>();
    }
  } catch (const nlohmann::json::exception&) {
    // a number out of range keeps the default
  }
}

// Keeps a missing text apart from an empty one: "" is stored, while null or a number leaves the
// optional as it was.
void ReadOptional(const nlohmann::json& j, const char* key, std::optional<std::string>& out) {
  const auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

FurnitureExportData ExportLineFromJson(const nlohmann::json& j) {
  FurnitureExportData line;
  // A value that is no object still yields a line with defaults, so a list keeps its length and
  // positions.
  if (!j.is_object()) return line;
  Read(j, "id", line.id);
  Read(j, "vendorCode", line.vendorCode);
  Read(j, "fullName", line.fullName);
  Read(j, "units", line.units);
  Read(j, "price", line.price);
  Read(j, "totalPrice", line.totalPrice);
  Read(j, "fullDescription", line.fullDescription);
  Read(j, "amount", line.amount);
  Read(j, "iconUrl", line.iconUrl);
  Read(j, "factory", line.factory);
  Read(j, "currency", line.currency);
  Read(j, "parentName", line.parentName);
  Read(j, "number", line.number);
  // Read as a number first, so that -1 or a value above AdditionalPart keeps the default type
  // instead of becoming an invalid enumerator. A type added after AdditionalPart needs this bound
  // moved, or it will be dropped on reading.
  int type = 0;
  Read(j, "type", type);
  if (type >= 0 && type <= static_cast<int>(FurnitureExportDataType::AdditionalPart))
    line.type = static_cast<FurnitureExportDataType>(type);
  return line;
}

// "[]" gives an empty list, which callers can tell from the none of unreadable text.
std::optional<std::vector<FurnitureExportData>> ExportLinesFromJson(const std::string& text) {
  nlohmann::json lines;
  if (!engine::TryJsonParse(text, lines) || !lines.is_array()) return std::nullopt;
  std::vector<FurnitureExportData> out;
  for (const nlohmann::json& line : lines) out.push_back(ExportLineFromJson(line));
  return out;
}

std::string ExportLinesToJson(const std::vector<FurnitureExportData>& lines) {
  // Started as an array so that no lines give "[]" and not "null".
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const FurnitureExportData& line : lines) array.push_back(line);
  return engine::JsonDumpOrdered(array);
}

nlohmann::ordered_json OrderToJson(const Order& order) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["id"] = order.id;
  j["userId"] = order.userId;
  j["company"] = order.company;
  j["projectJson"] = engine::JsonOrNull(order.projectJson);
  // Written as text, but OrderFromJson does not read it back; ticks must therefore hold the moment
  // too.
  j["creationDate"] = engine::FormatInvariant(order.creationDate);
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const FurnitureExportData& line : order.orderItems) items.push_back(line);
  j["orderItems"] = std::move(items);
  j["orderForm"] = order.orderForm ? nlohmann::ordered_json(*order.orderForm) : nlohmann::ordered_json(nullptr);
  j["ticks"] = order.ticks;
  j["isLocal"] = order.isLocal;
  return j;
}

std::optional<Order> OrderFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  Order order;
  Read(j, "id", order.id);
  Read(j, "userId", order.userId);
  Read(j, "company", order.company);
  ReadOptional(j, "projectJson", order.projectJson);
  Read(j, "ticks", order.ticks);
  Read(j, "isLocal", order.isLocal);
  // Has to precede FromTicks, which takes the value as the creation moment; a missing ticks gives
  // 0 as well.
  if (order.ticks < 0) order.ticks = 0;
  order.creationDate = engine::DateTime::FromTicks(order.ticks);
  if (const auto it = j.find("orderItems"); it != j.end() && it->is_array())
    for (const nlohmann::json& line : *it) order.orderItems.push_back(ExportLineFromJson(line));
  if (const auto it = j.find("orderForm"); it != j.end() && it->is_object()) {
    UserDataOrderForm form;
    // The form's reader is handed an ordered JSON value, hence the conversion from the plain one.
    from_json(nlohmann::ordered_json(*it), form);
    order.orderForm = std::move(form);
  }
  return order;
}

// Leaves creation_date, extension and is_send at their defaults and does not carry ticks or
// isLocal over. Without a creation_date, ToOrder on this record gives none.
OrderDto OrderDto::GetDto(const Order& order, const EstimateApiNetController::EstimateV2Request& request) {
  OrderDto dto;
  dto.id = order.id;
  dto.user_id = order.userId;
  dto.company = order.company;
  dto.order_number = order.orderForm ? order.orderForm->orderNumber : std::string();
  dto.project_json = order.projectJson;
  dto.order_json = ExportLinesToJson(order.orderItems);
  // Without a form the text is "null", which ToOrder parses, finds to be no object and turns back
  // into no form.
  dto.order_info = order.orderForm ? engine::JsonDumpOrdered(nlohmann::ordered_json(*order.orderForm)) : "null";
  dto.estimate_data = request;
  return dto;
}

std::string OrderDto::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["id"] = id;
  j["user_id"] = user_id;
  j["order_number"] = order_number;
  j["company"] = company;
  j["project_json"] = engine::JsonOrNull(project_json);
  // The two texts go in as strings, not as nested JSON: an order without lines sends the string
  // "[]".
  j["order_json"] = order_json;
  j["order_info"] = order_info;
  j["creation_date"] = engine::JsonOrNull(creation_date);
  j["extension"] = engine::JsonOrNull(extension);
  j["is_send"] = is_send;
  j["estimate_data"] = estimate_data ? nlohmann::ordered_json(*estimate_data) : nlohmann::ordered_json(nullptr);
  return engine::JsonDumpOrdered(j);
}

// The estimate data is not read back. order_json and order_info must arrive as strings; a nested
// array or object would leave them empty.
std::optional<OrderDto> OrderDto::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  OrderDto dto;
  Read(j, "id", dto.id);
  Read(j, "user_id", dto.user_id);
  Read(j, "order_number", dto.order_number);
  Read(j, "company", dto.company);
  ReadOptional(j, "project_json", dto.project_json);
  Read(j, "order_json", dto.order_json);
  Read(j, "order_info", dto.order_info);
  ReadOptional(j, "creation_date", dto.creation_date);
  ReadOptional(j, "extension", dto.extension);
  Read(j, "is_send", dto.is_send);
  return dto;
}

// Only the date can refuse the order. Unreadable lines give an empty list and an unreadable form
// gives none, while the rest is kept. The result has ticks 0 and isLocal false, so it is to be
// identified by its id. order_number is not copied; a number comes back only through the form in
// order_info.
std::optional<Order> OrderDto::ToOrder() const {
  const std::optional<engine::DateTime> created = creation_date ? engine::ParseInvariant(*creation_date) : std::nullopt;
  if (!created) return std::nullopt;
  Order order;
  order.id = id;
  order.userId = user_id;
  order.company = company;
  order.projectJson = project_json;
  order.creationDate = *created;
  if (!order_json.empty()) order.orderItems = ExportLinesFromJson(order_json).value_or(std::vector<FurnitureExportData>{});
  if (!order_info.empty()) {
    nlohmann::json info;
    if (engine::TryJsonParse(order_info, info) && info.is_object()) {
      UserDataOrderForm form;
      from_json(nlohmann::ordered_json(info), form);
      order.orderForm = std::move(form);
    }
  }
  return order;
}

}  // namespace DuduverudIzeriv
