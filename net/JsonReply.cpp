#include "net/JsonReply.h"

#include <stdexcept>

#include "engine/core/Json.h"

namespace DuduverudIzeriv::JsonReply {

nlohmann::json Object(const std::string& text, const std::string& what) {
  nlohmann::json o;
  std::string error;
  if (!engine::TryJsonParse(text, o, &error)) throw std::runtime_error(error);
  if (!o.is_object()) throw std::runtime_error(what + " is not an object");
  return o;
}

std::string Text(const nlohmann::json& object, const char* key) {
  const auto f = object.find(key);
  if (f == object.end() || f->is_null()) return {};
  if (!f->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
  return f->get<std::string>();
}

std::int64_t WholeNumber(const nlohmann::json& object, const char* key) {
  const auto f = object.find(key);
  if (f == object.end() || f->is_null()) return 0;
  if (!f->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
  return f->get<std::int64_t>();
}

std::int64_t Number(const nlohmann::json& object, const char* key) {
  const auto f = object.find(key);
  if (f == object.end() || f->is_null()) return 0;
  if (f->is_boolean()) return f->get<bool>() ? 1 : 0;
  if (!f->is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
  return f->get<std::int64_t>();
}

}  // namespace DuduverudIzeriv::JsonReply
