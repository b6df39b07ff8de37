#pragma once
// ParticlesAnimation: particle effects of a model (steam, a fire), started and stopped by
// bindings in the model; as an animation system it supports nothing but AddAnimation.
// Lifecycle: OnStart collects the particle systems below when none are set.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class ParticleSystem;
}

namespace DuduverudIzeriv {

class ParticlesAnimation : public engine::Component, public IAnimation {
 public:
  std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
  const std::vector<engine::Handle<engine::ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

  void PlayParticles();
  void StopParticles();
  // Collects the systems when none are set, then plays each looping on the engine layer named
  // `layerName` (an unknown name keeps the layer).
  void PlayLoopParticles(std::string_view layerName);

  // Not supported.
  void Open() override;
  void Close() override;
  void Stop() override;
  void Reset() override;
  void Toggle() override;
  void Pause() override;
  void Rewind() override;
  void SetTarget(engine::SceneObject* target) override;
  std::vector<engine::SceneObject*> GetTargets() override;
  std::vector<std::shared_ptr<AnimationTarget>> GetAnimationTargets() override;
  void SyncAnimation(const AnimationSync& animationSync) override;
  void LockSyncThisFrame() override;
  // Does nothing.
  void AddAnimation(const std::shared_ptr<AnimationTarget>& animationTarget) override { (void)animationTarget; }
  engine::Component& AnimationComponent() override { return *this; }

 protected:
  void OnStart() override;
  // A copy plays the copy's own particle systems.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CollectWhenEmpty();
};

}  // namespace DuduverudIzeriv
