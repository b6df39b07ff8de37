#pragma once
// AnimationEventBindings: the calls a model binds to the event lists of its tween animation. When
// the tween finishes opening (onCompleteAnimation) or closing (onStartAnimation), each bound call
// runs its operation on the particles animation at or below its target object: PlayParticles,
// StopParticles or PlayLoopParticles with the call's layer name. Lifecycle: OnStart adds the calls
// to the tween's lists (the tween on its own object, else the first one below); a copy calls on
// its own objects. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class TweenAnimation;

class AnimationEventBindings : public engine::Component {
 public:
  enum class Operation { PlayParticles, StopParticles, PlayLoopParticles };
  struct Call {
    engine::Handle<engine::SceneObject> target;
    Operation operation = Operation::PlayParticles;
    std::string layer;  // of PlayLoopParticles
  };

  // The operation called `name`; false when there is none of that name.
  static bool OperationNamed(std::string_view name, Operation& operation);
  // Runs `call` (nothing when its target or the particles animation there is gone).
  static void Run(const Call& call);

  // The tween whose lists the calls join; found on the first frame when empty.
  engine::Handle<TweenAnimation> tween;
  std::vector<Call> onStartAnimation;
  std::vector<Call> onCompleteAnimation;

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
