#pragma once
// The particle emitter a model carries from the bundle: a node's extras name
//   "engine.ParticleSystem"  {"loop": false, "duration": 5, "emissionRate": 10, "startLifetime": 1.5,
//       "startSpeed": 1, "startSize": 0.05, "gravityModifier": 0, "coneAngle": 25,
//       "maxParticles": 200, "seed": 1}
// every member optional (an absent one keeps the emitter's default; a duration of 0 plays until
// stopped). The reader refuses text that is not a JSON object, a second emitter on the same object,
// a member of the wrong kind and a value the emitter cannot run with: a number that is not finite,
// a negative duration, rate or speed, a lifetime or size not above 0, a cone outside 0..180
// degrees, a particle limit outside 1..kMaxModelParticles and a seed that is not a whole number of
// 32 bits.

#include <string>

namespace engine {

class SceneObject;

// The most particles one emitter of a model may keep alive.
inline constexpr int kMaxModelParticles = 10000;

bool ReadParticleSystem(SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the emitter (the start scene calls it once).
void RegisterParticleSystemReader();

}  // namespace engine
