#include "net/NameParser.h"

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

void NameParser::OnStart() {
  url = "?project=10&catalog=Vantamark.json&textures=all.json";
  Parse(url);
}

bool NameParser::Parse(const std::string& text) {
  const std::size_t question = text.find('?');
  if (question == std::string::npos || question + 1 >= text.size()) return false;
  const std::string query = text.substr(question + 1);
  std::size_t start = 0;
  while (start <= query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string piece = query.substr(start, end - start);
    const std::size_t equals = piece.find('=');
    parseDictionary[piece.substr(0, equals)] = equals == std::string::npos ? std::string() : piece.substr(equals + 1);
    start = end + 1;
  }
  for (const char* key : {"project", "catalog", "textures"}) {
    const auto found = parseDictionary.find(key);
    engine::Log::Info(found == parseDictionary.end() ? std::string() : found->second);
  }
  return true;
}

}  // namespace DuduverudIzeriv
