#include "renders/orders/RenderRecords.h"

#include <limits>

#include "engine/core/Json.h"
#include "engine/core/JsonError.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

// The member as a string; a member of another JSON type makes the whole reply unreadable.
void Take(const nlohmann::json& object, std::string_view key, std::string& out) {
  const nlohmann::json* member = engine::JsonMember(object, key);
  if (!member) return;
  if (!member->is_string()) throw engine::JsonError("\"" + std::string(key) + "\" is not a string");
  out = member->get_ref<const std::string&>();
}

void Take(const nlohmann::json& object, std::string_view key, std::int32_t& out) {
  const nlohmann::json* member = engine::JsonMember(object, key);
  if (!member) return;
  if (!member->is_number_integer()) throw engine::JsonError("\"" + std::string(key) + "\" is not an integer");
  const std::int64_t value = member->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw engine::JsonError("\"" + std::string(key) + "\" is out of range");
  out = static_cast<std::int32_t>(value);
}

template <class Record, class ReadOne>
std::vector<Record> ReadArray(std::string_view json, ReadOne readOne) {
  const nlohmann::json list = engine::JsonParse(json);
  if (!list.is_array()) throw engine::JsonError("the reply is not a JSON array");
  std::vector<Record> out;
  out.reserve(list.size());
  for (const nlohmann::json& item : list) {
    if (!item.is_object()) throw engine::JsonError("an entry of the reply is not an object");
    Record& record = out.emplace_back();
    readOne(item, record);
  }
  return out;
}

}  // namespace

std::vector<RenderPreview> ReadRenderPreviews(std::string_view json) {
  return ReadArray<RenderPreview>(json, [](const nlohmann::json& item, RenderPreview& r) {
    Take(item, "name", r.name);
    Take(item, "id", r.id);
    Take(item, "url", r.url);
    Take(item, "renderUrl", r.renderUrl);
    Take(item, "viewUrl", r.viewUrl);
  });
}

std::vector<RenderServer> ReadRenderServers(std::string_view json) {
  return ReadArray<RenderServer>(json, [](const nlohmann::json& item, RenderServer& s) {
    Take(item, "name", s.name);
    Take(item, "platform", s.platform);
    Take(item, "supportOnlineConnection", s.supportOnlineConnection);
    Take(item, "address", s.address);
    Take(item, "port", s.port);
  });
}

}  // namespace DuduverudIzeriv::OctaneNetwork
