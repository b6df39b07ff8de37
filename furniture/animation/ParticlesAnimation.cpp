/*
 * Plays and stops the particle systems held in _particleSystems, a list that is either set
 * beforehand or gathered from the children by CollectWhenEmpty. OnStart and PlayLoopParticles do
 * that gathering, while PlayParticles and StopParticles use the list as it stands. Systems that no
 * longer exist are skipped in every pass.
 */
#include "furniture/animation/ParticlesAnimation.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void ParticlesAnimation::OnStart() { CollectWhenEmpty(); }

void ParticlesAnimation::OnCloned(const engine::CloneMap& map) {
  // The copied list still points at the original's systems, so the copy would start and stop those
  // without the remap.
  for (engine::Handle<engine::ParticleSystem>& system : _particleSystems) system = map.Remap(system);
}

void ParticlesAnimation::CollectWhenEmpty() {
  // The list counts as empty when no handle in it resolves, so a list of destroyed systems is
  // gathered anew. One living system is enough to keep it unchanged: with one alive out of three,
  // the two dead entries stay.
  const bool empty = std::none_of(_particleSystems.begin(), _particleSystems.end(),
                                  [](const engine::Handle<engine::ParticleSystem>& p) { return p.Exists(); });
  if (!empty) return;
  _particleSystems.clear();
  for (engine::ParticleSystem* p : GetSceneObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    _particleSystems.emplace_back(p);
}

void ParticlesAnimation::PlayParticles() {
  // Before OnStart, a list that was not set in advance is still empty and nothing plays.
  for (const auto& p : _particleSystems)
    if (engine::ParticleSystem* s = p.Get()) s->Play();
}

void ParticlesAnimation::StopParticles() {
  for (const auto& p : _particleSystems)
    if (engine::ParticleSystem* s = p.Get()) s->Stop();
}

void ParticlesAnimation::PlayLoopParticles(std::string_view layerName) {
  CollectWhenEmpty();
  const int layer = engine::LayerMask::NameToLayer(layerName);
  for (const auto& p : _particleSystems) {
    engine::ParticleSystem* s = p.Get();
    if (!s) continue;
    // The flag stays set on the system, so a later PlayParticles loops as well.
    s->loop = true;
    if (layer >= 0) s->GetSceneObject().SetLayer(layer);
    s->Play();
  }
}

// The throwing overrides from here on raise an error instead of quietly doing nothing, so code
// that handles different IAnimation systems alike must expect NotSupportedError from this one.
void ParticlesAnimation::Open() { throw NotSupportedError("ParticlesAnimation.Open"); }
void ParticlesAnimation::Close() { throw NotSupportedError("ParticlesAnimation.Close"); }
void ParticlesAnimation::Stop() { throw NotSupportedError("ParticlesAnimation.Stop"); }
void ParticlesAnimation::Reset() { throw NotSupportedError("ParticlesAnimation.Reset"); }
void ParticlesAnimation::Toggle() { throw NotSupportedError("ParticlesAnimation.Toggle"); }
void ParticlesAnimation::Pause() { throw NotSupportedError("ParticlesAnimation.Pause"); }
void ParticlesAnimation::Rewind() { throw NotSupportedError("ParticlesAnimation.Rewind"); }
void ParticlesAnimation::SetTarget(engine::SceneObject* target) {
  (void)target;
  throw NotSupportedError("ParticlesAnimation.SetTarget");
}
std::vector<engine::SceneObject*> ParticlesAnimation::GetTargets() {
  throw NotSupportedError("ParticlesAnimation.GetTargets");
}
std::vector<std::shared_ptr<AnimationTarget>> ParticlesAnimation::GetAnimationTargets() {
  throw NotSupportedError("ParticlesAnimation.GetAnimationTargets");
}
void ParticlesAnimation::SyncAnimation(const AnimationSync& animationSync) {
  (void)animationSync;
  throw NotSupportedError("ParticlesAnimation.SyncAnimation");
}
void ParticlesAnimation::LockSyncThisFrame() { throw NotSupportedError("ParticlesAnimation.LockSyncThisFrame"); }

}  // namespace DuduverudIzeriv
