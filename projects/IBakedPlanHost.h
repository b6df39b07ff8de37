#pragma once
// IBakedPlanHost: what the baked plan scene changes above the project layer: the top toolbar's
// baked-plan and catalog buttons, the catalog view, the quick buttons' button set and the
// application's events. The application hands it through Provider<IBakedPlanHost>; a missing
// host skips these steps.

#include <functional>

#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class IBakedPlanHost {
 public:
  virtual ~IBakedPlanHost() = default;
  // The toolbar hides its catalog button and shows its baked-plan button with `unload` as click
  // action; the catalog view hides; the quick buttons switch to the baked plan's set.
  virtual void ShowBakedPlanControls(std::function<void()> unload) = 0;
  // The toolbar hides its baked-plan button and shows the catalog button; the quick buttons
  // switch back to the main plan's set.
  virtual void HideBakedPlanControls() = 0;
  // Raises the application's event that a baked plan's scene has started.
  virtual void DispatchBakedPlanLoaded() = 0;
  // The application's event that a project has finished loading.
  virtual engine::Event<>& ProjectLoadedEvent() = 0;
};

}  // namespace DuduverudIzeriv
