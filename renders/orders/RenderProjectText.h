#pragma once
// RenderProjectText: the text form of a project in the render and panorama orders ("project_json"):
// the project JSON as the compressed string container of OnlineUtils, each byte written as two
// upper-case hexadecimal digits, the pairs joined by "-" (a gzip stream reads "1F-8B-08-...").

#include <optional>
#include <string>
#include <string_view>

namespace DuduverudIzeriv::OctaneNetwork {

class RenderProjectText {
 public:
  RenderProjectText() = delete;

  // The text of a project JSON; "" for an empty JSON (there is no container of nothing).
  static std::string FromProjectJson(std::string_view projectJson);
  // The project JSON back from its text. None, with `error` saying why, when a piece is not one
  // byte of two hexadecimal digits, when the text is empty or when the bytes are not a container.
  static std::optional<std::string> ToProjectJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace DuduverudIzeriv::OctaneNetwork
