#pragma once
// ParticleSystem: a particle emitter for authored effects (steam, sparks, a fire's flicker).
// While it plays it emits `emissionRate` particles a second from its object's position, each
// flying off within a cone of `coneAngle` degrees around the object's up axis at `startSpeed`,
// pulled by gravity times `gravityModifier` and living `startLifetime` seconds; at most
// `maxParticles` live at once. A play lasts `duration` seconds, again and again with `loop`.
// Stop ends the emission; the particles already out live their time. When its object has a
// mesh filter the particles are drawn there, each as two crossed squares of `startSize` in the
// object's space, so the object's renderer and material show them. The random choices come
// from `seed`, so a run repeats. Uses the update step.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Mesh;

class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
  };

  // Starts a play from its beginning (a play under way goes on).
  void Play();
  // Ends the emission; live particles stay until their time is up.
  void Stop() { playing_ = false; }
  // Emitting now.
  bool IsPlaying() const { return playing_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Ends the emission and removes every particle at once.
  void Clear();
  // Runs the effect `seconds` forward (the update step does it with the frame's time).
  void Simulate(float seconds);

  bool loop = false;
  float duration = 5.0f;
  float emissionRate = 10.0f;
  float startLifetime = 1.5f;
  float startSpeed = 1.0f;
  float startSize = 0.05f;
  float gravityModifier = 0.0f;
  float coneAngle = 25.0f;
  int maxParticles = 200;
  std::uint32_t seed = 1;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  // A copy draws into a mesh of its own (the original's stays the original's, destroyed with it).
  void OnCloned(const CloneMap& map) override;

 private:
  void Emit();
  void Draw();

  bool playing_ = false;
  float time_ = 0;        // into the current play
  float toEmit_ = 0;      // emission owed from earlier steps
  bool seeded_ = false;
  std::mt19937 random_;
  std::vector<Particle> particles_;
  Handle<Mesh> mesh_;     // the mesh it draws into
  bool redraw_ = false;   // a copy still shows the original's mesh
};

}  // namespace engine
