#pragma once
// HttpResult: what one finished request of the transport hands to its callbacks.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

struct HttpResult {
  // The HTTP status; 0 when no answer came.
  std::int64_t responseCode = 0;
  std::string text;
  std::string error;
  // Reply headers by lower-case name (the GET and JSON POST operations fill them).
  std::map<std::string, std::string> headers;

  HttpResult() = default;
  HttpResult(std::string text, std::string error) : text(std::move(text)), error(std::move(error)) {}

  // "[HttpResult: text=…, error=…, headers=…]", backslash escapes of text and error resolved.
  std::string ToString() const;
};

using HttpCallback = std::function<void(const HttpResult&)>;
using HttpBytesCallback = std::function<void(const HttpResult&, const std::vector<std::uint8_t>&)>;
using HttpParams = std::map<std::string, std::string>;
using HttpHeaders = std::map<std::string, std::string>;
// Form fields in the order they are sent; a key set again keeps its first place (SetFormField).
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;
void SetFormField(HttpFormFields& fields, const std::string& key, std::string value);

}  // namespace DuduverudIzeriv
