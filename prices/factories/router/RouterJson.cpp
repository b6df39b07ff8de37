#include "prices/factories/router/RouterJson.h"

#include <unordered_map>

#include <simdjson.h>

namespace DuduverudIzeriv::router_kit {

namespace {

using Members = std::vector<std::pair<const std::string, Json>>;

Json Convert(const simdjson::dom::element& element) {
  switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
      Json array = Json::array();
      auto& values = array.get_ref<Json::array_t&>();
      for (const simdjson::dom::element child : element.get_array().value_unsafe()) values.push_back(Convert(child));
      return array;
    }
    case simdjson::dom::element_type::OBJECT: {
      Json object = Json::object();
      Members& members = object.get_ref<Json::object_t&>();
      const simdjson::dom::object fields = element.get_object().value_unsafe();
      members.reserve(fields.size());
      // A repeated member keeps its first place and takes the later value, as a plain parse does.
      // The keys seen point into the parser's own copy of the text.
      std::unordered_map<std::string_view, std::size_t> seen;
      for (const auto field : fields) {
        const auto [at, fresh] = seen.emplace(field.key, members.size());
        if (!fresh) {
          members[at->second].second = Convert(field.value);
          continue;
        }
        members.emplace_back(std::string(field.key), Convert(field.value));
      }
      return object;
    }
    case simdjson::dom::element_type::INT64:
      return element.get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64:
      return element.get_uint64().value_unsafe();
    case simdjson::dom::element_type::DOUBLE:
      return element.get_double().value_unsafe();
    case simdjson::dom::element_type::STRING:
      return std::string(element.get_string().value_unsafe());
    case simdjson::dom::element_type::BOOL:
      return element.get_bool().value_unsafe();
    case simdjson::dom::element_type::NULL_VALUE:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

Json ParseJson(std::string_view text) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (const auto error = parser.parse(text.data(), text.size()).get(root); error)
    throw PriceRuleError(std::string("the text is no JSON: ") + simdjson::error_message(error));
  return Convert(root);
}

}  // namespace DuduverudIzeriv::router_kit
