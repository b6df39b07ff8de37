#pragma once
// GlobalEventsDispatcher: application-wide events for a finished project load and a loaded baked plan.
// Lifecycle: OnCreate (the singleton registration).

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class GlobalEventsDispatcher : public MonoSingleton<GlobalEventsDispatcher> {
 public:
  // Raised after the last object of an opened project is in place.
  static inline engine::Event<> onProjectLoaded;
  // Raised when a baked plan's scene has started.
  static inline engine::Event<> onBakedPlanLoaded;

  // A subscriber's exception is logged and the others still run.
  static void DispatchProjectLoadedEvent();
  static void DispatchBakedPlanLoadedEvent();
};

}  // namespace DuduverudIzeriv
