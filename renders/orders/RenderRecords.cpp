/*
 * Turns the bare JSON arrays of the render service into records. Both readers parse the text,
 * insist on an array of objects and let the Take overloads copy members by key after checking
 * their JSON type. A mismatch leaves as engine::JsonError, so the caller never sees a half-filled
 * list.
 */
#include "renders/orders/RenderRecords.h"

#include <algorithm>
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
  // A whole number written as 80.0 is a JSON float and is refused here as well.
  if (!member->is_number_integer()) throw engine::JsonError("\"" + std::string(key) + "\" is not an integer");
  // Read as 64 bits first so that the range check sees the value before it is narrowed: 3000000000
  // is above 2147483647 and throws instead of turning negative.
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
    // The record is filled in place inside the vector; if readOne throws, the vector goes with it.
    Record& record = out.emplace_back();
    readOne(item, record);
  }
  return out;
}

}  // namespace

std::vector<RenderPreview> ReadRenderPreviews(std::string_view json) {
  const nlohmann::json list = engine::JsonParse(json);
  if (!list.is_array()) throw engine::JsonError("the reply is not a JSON array");
  // The service lists the oldest first: the newest entries are read, from the end, until either
  // bound is reached, and come back in the reply's order.
  std::vector<RenderPreview> out;
  out.reserve(std::min(list.size(), kMaxRenderPreviews));
  std::size_t bytes = 0;
  for (auto it = list.rbegin(); it != list.rend() && out.size() < kMaxRenderPreviews; ++it) {
    if (!it->is_object()) throw engine::JsonError("an entry of the reply is not an object");
    RenderPreview r;
    Take(*it, "name", r.name);
    Take(*it, "id", r.id);
    Take(*it, "url", r.url);
    Take(*it, "renderUrl", r.renderUrl);
    Take(*it, "viewUrl", r.viewUrl);
    bytes += r.name.size() + r.id.size() + r.url.size() + r.renderUrl.size() + r.viewUrl.size();
    // The entry that crosses the bound is dropped whole, as the test comes before push_back: a
    // total of exactly 1048576 bytes still fits, one more ends the loop. Older entries are then
    // not looked at, so their types are not checked.
    if (bytes > kMaxRenderPreviewBytes) break;
    out.push_back(std::move(r));
  }
  // Collected newest first, so the list is turned round to the reply's oldest-first order.
  std::reverse(out.begin(), out.end());
  return out;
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
