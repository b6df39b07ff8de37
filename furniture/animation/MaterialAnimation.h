#pragma once
// MaterialAnimation: an animation system that switches the glow (emission) of materials on when
// open and off when closed; bindings in the model call OnOpened and OnClosed.
// Lifecycle: OnStart binds to the furniture animation.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

// One glowing object; only Target and ToggleEmission are read.
struct TextureAnimationTarget {
  // A scene object with a renderer.
  engine::Handle<engine::SceneObject> Target;
  // This target glows when open.
  bool ToggleEmission = false;
  engine::Color TargetEmissionColor;
  engine::Vector2 TargetTextureScale;
  float Duration = 0;
  engine::Handle<engine::Material> _material;
  const engine::Handle<engine::Material>& Material() const { return _material; }
};

class MaterialAnimation : public engine::Component, public IAnimation {
 public:
  std::vector<TextureAnimationTarget> Targets;
  // Closing completed, opening completed.
  engine::Event<> onStartAnimation;
  engine::Event<> onCompleteAnimation;
  bool _opened = false;

  // Emission on / off; a material without "_EmissionColor" ends the pass there.
  void Open() override;
  void Close() override;
  // The Target objects in order.
  std::vector<engine::SceneObject*> GetTargets() override;
  void Pause() override {}
  void Reset() override {}
  void Rewind() override {}
  void Stop() override {}
  void Toggle() override {}
  void SetTarget(engine::SceneObject* target) override { (void)target; }
  void AddAnimation(const std::shared_ptr<AnimationTarget>& animationTarget) override { (void)animationTarget; }
  // Not supported.
  void SyncAnimation(const AnimationSync& animationSync) override;
  void LockSyncThisFrame() override;
  std::vector<std::shared_ptr<AnimationTarget>> GetAnimationTargets() override;
  engine::Component& AnimationComponent() override { return *this; }

  // Bound in the model.
  void OnOpened();
  void OnClosed();

 protected:
  void OnStart() override;
  // A copy's targets are the copy's own objects.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetEmission(bool on);
};

}  // namespace DuduverudIzeriv
