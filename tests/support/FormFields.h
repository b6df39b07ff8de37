#pragma once
// FormOf: the fields of a form body ("a=1&b=%D0%94"), decoded; `order`, when given, gets the field
// names in the order they were sent.

#include <map>
#include <string>
#include <vector>

#include "engine/net/UrlEncoding.h"

namespace testing_support {

inline std::map<std::string, std::string> FormOf(const std::string& body, std::vector<std::string>* order = nullptr) {
  std::map<std::string, std::string> fields;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string piece = body.substr(start, end - start);
    const std::size_t eq = piece.find('=');
    const std::string key = engine::PercentDecode(piece.substr(0, eq), true);
    if (order) order->push_back(key);
    fields[key] = eq == std::string::npos ? "" : engine::PercentDecode(piece.substr(eq + 1), true);
    start = end + 1;
  }
  return fields;
}

}  // namespace testing_support
