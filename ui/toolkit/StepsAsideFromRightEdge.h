#pragma once
// StepsAsideFromRightEdge: keeps a card that stands low on the screen's right (the tips card) clear
// of the panels down that edge. While one of them is open where the card stands (a panel placed by
// RightSlotPlacement or hanging under the camera menu's handle, FollowsCameraMenu), the card moves
// left until it stands beside them; once they go it comes back to its own place. Only its
// horizontal place changes. Uses OnEnable and OnLateUpdate.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class StepsAsideFromRightEdge : public engine::Component {
 public:
  // Canvas units between the card and the panel it stands beside.
  float gap = 8;
  // Canvas units it stands left of its own place now (0 while nothing is in the way).
  float SteppedBy() const { return stepped_; }
  void Step();

 protected:
  void OnEnable() override { Step(); }
  void OnLateUpdate() override { Step(); }

 private:
  bool placed_ = false;
  engine::Vector2 home_;
  float stepped_ = 0;
};

}  // namespace DuduverudIzeriv
