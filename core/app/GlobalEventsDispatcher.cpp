/*
 * Static entry points raise the two application-wide events through a guarded invoke, passing each
 * event's name as a label.
 */
#include "core/app/GlobalEventsDispatcher.h"

namespace DuduverudIzeriv {

void GlobalEventsDispatcher::DispatchProjectLoadedEvent() {
  onProjectLoaded.InvokeGuarded("GlobalEventsDispatcher.onProjectLoaded");
}

void GlobalEventsDispatcher::DispatchBakedPlanLoadedEvent() {
  onBakedPlanLoaded.InvokeGuarded("GlobalEventsDispatcher.onBakedPlanLoaded");
}

}  // namespace DuduverudIzeriv
