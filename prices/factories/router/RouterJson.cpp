/*
 * Turns a JSON text into the ordered tree that the ReadValue overloads take apart. ParseJson lets
 * simdjson parse the whole text, then Convert walks the result recursively and builds a Json value
 * from each node. The simdjson nodes point into the parser's buffers, so the copying has to finish
 * while the parser lives; the returned tree owns its texts.
 */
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
      simdjson::dom::array items;
      if (element.get_array().get(items)) return array;
      for (const simdjson::dom::element child : items) values.push_back(Convert(child));
      return array;
    }
    case simdjson::dom::element_type::OBJECT: {
      Json object = Json::object();
      // An ordered_json object is itself a vector of pairs, so members can be appended without
      // operator[]'s search.
      Members& members = object.get_ref<Json::object_t&>();
      simdjson::dom::object fields;
      if (element.get_object().get(fields)) return object;
      members.reserve(fields.size());
      // A repeated member keeps its first place and takes the later value, as a plain parse does.
      // The keys seen point into the parser's own copy of the text.
      // Small objects (rows) are checked by a scan, large ones (tables) through an index.
      const bool indexed = fields.size() > 16;
      std::unordered_map<std::string_view, std::size_t> seen;
      for (const auto field : fields) {
        std::size_t at = members.size();
        if (indexed) {
          // emplace leaves a known key's entry alone and gives its first position; a new key gets
          // members.size(), which means append below.
          at = seen.emplace(field.key, members.size()).first->second;
        } else {
          for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first == field.key) at = i;
        }
        // With {"a":1,"b":2,"a":3} the third field finds at = 0, below the size 2, giving a = 3, b
        // = 2.
        if (at < members.size())
          members[at].second = Convert(field.value);
        else
          members.emplace_back(std::string(field.key), Convert(field.value));
      }
      return object;
    }
    case simdjson::dom::element_type::INT64: {
      std::int64_t value{};
      if (element.get_int64().get(value)) return nullptr;
      return value;
    }
    // simdjson reports this type only for integers above the int64 range: 5 arrives as INT64,
    // 9223372036854775808 here.
    case simdjson::dom::element_type::UINT64: {
      std::uint64_t value{};
      if (element.get_uint64().get(value)) return nullptr;
      return value;
    }
    case simdjson::dom::element_type::DOUBLE: {
      double value{};
      if (element.get_double().get(value)) return nullptr;
      return value;
    }
    case simdjson::dom::element_type::STRING: {
      std::string_view value;
      if (element.get_string().get(value)) return nullptr;
      return std::string(value);
    }
    case simdjson::dom::element_type::BOOL: {
      bool value{};
      if (element.get_bool().get(value)) return nullptr;
      return value;
    }
    case simdjson::dom::element_type::NULL_VALUE:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

Json ParseJson(std::string_view text) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // parse copies the text into a padded buffer by default, so the view needs neither padding nor a
  // terminator.
  if (const auto error = parser.parse(text.data(), text.size()).get(root); error)
    throw PriceRuleError(std::string("the text is no JSON: ") + simdjson::error_message(error));
  return Convert(root);
}

}  // namespace DuduverudIzeriv::router_kit
