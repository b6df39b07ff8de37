#pragma once
// IStartFlow: the start flow as the loading screen follows it: the event raised once the flow has
// shown its first screen. The start flow implements it and hands a finder (Provider) at its
// creation step.

#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class IStartFlow {
 public:
  virtual ~IStartFlow() = default;
  virtual engine::Event<>& StartedEvent() = 0;
};

}  // namespace DuduverudIzeriv
