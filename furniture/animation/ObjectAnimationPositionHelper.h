#pragma once
// ObjectAnimationPositionHelper: where a walking avatar stands to use a piece of furniture, and
// the moving part that carries objects put on it. Uses no lifecycle steps.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class TweenAnimation;

class ObjectAnimationPositionHelper : public engine::Component {
 public:
  // Where an avatar stands.
  engine::Handle<engine::Transform> TargetPositionTransform;
  // The moving part that carries objects; empty: the nearest one does.
  engine::Handle<engine::Transform> AnimationTarget;
  engine::Handle<TweenAnimation> _tweenAnimation;

  // The world position of TargetPositionTransform; zero without one.
  engine::Vector3 TargetPosition() const;
  void AttachToAnimation(engine::Transform* transform);
  void DeattachFromAnimation(engine::Transform* transform);

 protected:
  // A copy's stand, carrier and tween animation are the copy's own.
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
