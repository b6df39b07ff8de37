#pragma once
// BoxAreaManager: the manager of one box area; writes the area's project JSON.

#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class BoxAreaManager : public engine::Component {
 public:
  // Outer size of the area, metres.
  float height = 0;
  float width = 0;
  float length = 0;

  // The project JSON of the manager's area, indented when `prettyPrint`.
  virtual std::string SerializeToJson(bool prettyPrint) { return (void)prettyPrint, std::string(); }
};

}  // namespace DuduverudIzeriv
