#pragma once
// ParticleSystem: a particle emitter's play state for authored effects: whether it plays and
// whether it loops. Uses no lifecycle steps.

#include "engine/scene/Component.h"

namespace engine {

// Not built yet: the emission itself; only the play and loop state is kept.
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
