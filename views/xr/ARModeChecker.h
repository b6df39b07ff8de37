#pragma once
// ARModeChecker: the marker back end's check of its AR mode, started when that back end shows.
// The check has nothing to look at yet: starting it changes nothing.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class ARModeChecker : public engine::Component {
 public:
  void StartCheckVuforiaMode() {}
};

}  // namespace DuduverudIzeriv
