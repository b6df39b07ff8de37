#pragma once
// NameParser: splits a page query ("?a=1&b=2") into key-value pairs. Its first-frame step parses a
// sample query.

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class NameParser : public engine::Component {
 public:
  std::string url;
  std::string catalogName;
  std::map<std::string, std::string> parseDictionary;

  // False without a "?" or with nothing after it; else adds every "key=value" piece after the "?"
  // and logs "project", "catalog" and "textures".
  bool Parse(const std::string& text);

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
