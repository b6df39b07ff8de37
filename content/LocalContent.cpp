#include "content/LocalContent.h"

#include <filesystem>

#include "engine/core/FileUtil.h"

namespace DuduverudIzeriv::LocalContent {

bool IsLocal(const std::string& address) { return address.rfind("file://", 0) == 0; }

std::optional<std::string> Read(const std::string& address, std::size_t maxBytes, std::string& error) {
  if (!IsLocal(address)) {
    error = "not a local address";
    return std::nullopt;
  }
  // The query part of an address (a time stamp against caches) names no file.
  const std::string path = address.substr(7, address.find('?') == std::string::npos ? std::string::npos
                                                                                    : address.find('?') - 7);
  std::optional<std::string> text = engine::ReadRegularFile(std::filesystem::path(path), maxBytes, &error);
  // Callers get a reason even when the reader gave none.
  if (!text && error.empty()) error = "the file cannot be read";
  return text;
}

}  // namespace DuduverudIzeriv::LocalContent
