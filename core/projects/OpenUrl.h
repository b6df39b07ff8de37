#pragma once
// OpenUrl: opens a link in the system browser (through Utils::OpenUrl: the address is handed to
// the desktop's handler as one argument, never through a shell).

#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class OpenUrl : public engine::Component {
 public:
  // An empty address is logged and nothing opens.
  static void Open(const std::string& url);
};

}  // namespace DuduverudIzeriv
