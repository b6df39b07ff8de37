#pragma once
// WhitePlaneManager: shows a plain white plane under the plan in place of the grid and the
// ground, and gives both back their states afterwards. Uses no lifecycle steps.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class PlanManager;

class WhitePlaneManager : public engine::Component {
 public:
  engine::Handle<PlanManager> planManager;  // set on the scene object

  // On: the grid and ground states are kept and both switched off. Off: both go back to the
  // kept states. Either way the plan manager shows or hides its white plane.
  void SetActiveWhitePlane(bool active);

 private:
  bool _gridActive = false;
  bool _groundActive = false;
};

}  // namespace DuduverudIzeriv
