#pragma once
// FurnitureAnimation: the opening animation of a furniture model, as far as the furniture
// component uses it: its targets (which transform turns, about which axis, by how much), whether
// it is open, the reset to the closed start and the start and stop callbacks. Uses no lifecycle
// steps.

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class FurnitureAnimation : public engine::Component {
 public:
  struct AnimationTarget {
    engine::Handle<engine::Transform> target;
    bool rotateY = false;         // turns about the vertical axis
    engine::Vector3 changeValue;  // the opening change (degrees for turns)
    bool IsRotateY() const { return rotateY; }
  };

  std::vector<AnimationTarget> targets;
  bool isOpen = false;

  // The first target whose transform has `child` below it (or is it); null when none.
  AnimationTarget* GetAnimationTagertByChild(const engine::Transform* child);
  bool IsOpen() const { return isOpen; }
  // Back to the closed start.
  void ResetToStart();
  void SetOnStartEvent(std::function<void()> callback) { onStart_ = std::move(callback); }
  void SetOnStopEvent(std::function<void()> callback) { onStop_ = std::move(callback); }

 private:
  std::function<void()> onStart_;
  std::function<void()> onStop_;
};

}  // namespace DuduverudIzeriv
