#pragma once
// ParticleSystem: a minimal particle emitter standing in for authored effects: whether it plays
// and whether it loops. Emission itself is not simulated. Uses no lifecycle steps.

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  bool loop = false;

 private:
  bool playing_ = false;
};

}  // namespace engine
