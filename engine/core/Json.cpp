#include "engine/core/Json.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

std::string Describe(const nlohmann::json::exception& e) {
  std::string what = e.what();
  // Drops the library's "[json.exception.parse_error.101] " tag.
  if (const auto end = what.find("] "); what.starts_with("[") && end != std::string::npos) what.erase(0, end + 2);
  return "Ошибка JSON: " + what;
}

// Builds the value from the parser's events, refusing values deeper than kJsonMaxDepth. Of two equal
// keys in an object the last one stays.
template <class Json>
class DomBuilder {
 public:
  explicit DomBuilder(Json& root) : root_(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(typename Json::number_integer_t v) { return Put(v); }
  bool number_unsigned(typename Json::number_unsigned_t v) { return Put(v); }
  bool number_float(typename Json::number_float_t v, const typename Json::string_t&) { return Put(v); }
  bool string(typename Json::string_t& v) { return Put(std::move(v)); }
  bool binary(typename Json::binary_t&) { return Fail("binary values are not JSON", 0); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(typename Json::string_t& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (const auto end = what.find("] "); what.starts_with("[") && end != std::string::npos) what.erase(0, end + 2);
    return Fail(what, position);
  }

  const std::string& Error() const { return error_; }
  std::size_t ErrorPosition() const { return errorPosition_; }

 private:
  // The slot the next value goes to.
  Json* Slot() {
    if (open_.empty()) return &root_;
    Json& container = *open_.back();
    if (container.is_array()) {
      auto& array = container.template get_ref<typename Json::array_t&>();
      array.emplace_back();
      return &array.back();
    }
    return &container[key_];
  }
  template <class V>
  bool Put(V&& value) {
    if (open_.size() >= kJsonMaxDepth) return Fail(JsonTooDeepMessage(), 0);
    *Slot() = std::forward<V>(value);
    return true;
  }
  bool Open(Json value) {
    if (open_.size() >= kJsonMaxDepth) return Fail(JsonTooDeepMessage(), 0);
    Json* slot = Slot();
    *slot = std::move(value);
    open_.push_back(slot);
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  bool Fail(std::string message, std::size_t position) {
    if (error_.empty()) {
      error_ = std::move(message);
      errorPosition_ = position;
    }
    return false;
  }

  Json& root_;
  std::vector<Json*> open_;
  std::string key_;
  std::string error_;
  std::size_t errorPosition_ = 0;
};

}  // namespace

namespace {

// True when the value nests no deeper than kJsonMaxDepth; walked without recursion, so a value
// of any depth is measured.
template <class Json>
bool WithinDepth(const Json& value) {
  struct Open {
    const Json* container;
    std::size_t depth;
  };
  std::vector<Open> stack{{&value, 0}};
  while (!stack.empty()) {
    const Open open = stack.back();
    stack.pop_back();
    if (!open.container->is_structured()) continue;
    if (open.depth >= kJsonMaxDepth) return false;
    for (const Json& child : *open.container)
      if (child.is_structured()) stack.push_back({&child, open.depth + 1});
  }
  return true;
}

}  // namespace

std::string JsonDump(const nlohmann::json& value, bool prettyPrint) {
  // The writer recurses once per level: a deeper value is refused before it can end the program.
  if (!WithinDepth(value)) throw JsonError("Ошибка JSON: " + JsonTooDeepMessage(), 0);
  return value.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonDumpOrdered(const nlohmann::ordered_json& value, bool prettyPrint) {
  if (!WithinDepth(value)) throw JsonError("Ошибка JSON: " + JsonTooDeepMessage(), 0);
  return value.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

template <class Json>
Json Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return Json::object();
  Json value;
  DomBuilder<Json> builder(value);
  try {
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
      throw JsonError("Ошибка JSON: " + builder.Error(), builder.ErrorPosition());
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(Describe(e));
  }
  return value;
}

}  // namespace

nlohmann::json JsonParse(std::string_view text) { return Parse<nlohmann::json>(text); }

nlohmann::ordered_json JsonParseOrdered(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

const nlohmann::json* JsonMember(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

bool TryJsonParse(std::string_view text, nlohmann::json& out, std::string* error) {
  try {
    out = JsonParse(text);
    return true;
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace engine
