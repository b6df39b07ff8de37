/*
 * Switches the emission keyword on the listed renderers' materials: Open and Close both go through
 * SetEmission and then record the state in _opened. OnOpened and OnClosed are separate from that
 * switch and only pass a completion on to listeners. OnStart hands the component's own two events
 * to FurnitureAnimation::ReportTo. Calls that need notifications or animation targets throw
 * NotSupportedError.
 */
#include "furniture/animation/MaterialAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kEmissionKeyword = "_EMISSION";
}  // namespace

void MaterialAnimation::OnStart() {
  FurnitureAnimation::ReportTo(*this, onStartAnimation, onCompleteAnimation);
}

void MaterialAnimation::OnCloned(const engine::CloneMap& map) {
  // Without the remap, a copied piece of furniture would switch the glow of the original's
  // renderers.
  for (TextureAnimationTarget& target : Targets) target.Target = map.Remap(target.Target);
}

void MaterialAnimation::SetEmission(bool on) {
  for (const TextureAnimationTarget& entry : Targets) {
    if (!entry.ToggleEmission) continue;
    engine::SceneObject* object = entry.Target.Get();
    engine::Renderer* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    // A missing object or renderer has no material to switch; the next entries still are.
    if (!renderer) continue;
    engine::Material* material = renderer->GetMaterial();
    if (!material || !material->HasProperty(kEmissionColor)) return;
    if (on)
      material->EnableKeyword(kEmissionKeyword);
    else
      material->DisableKeyword(kEmissionKeyword);
  }
}

void MaterialAnimation::Open() {
  SetEmission(true);
  _opened = true;
}

void MaterialAnimation::Close() {
  SetEmission(false);
  _opened = false;
}

std::vector<engine::SceneObject*> MaterialAnimation::GetTargets() {
  std::vector<engine::SceneObject*> out;
  // Entries whose object is gone are skipped, so the result can be shorter than Targets and its
  // indexes need not match.
  for (const TextureAnimationTarget& entry : Targets)
    if (engine::SceneObject* o = entry.Target.Get()) out.push_back(o);
  return out;
}

void MaterialAnimation::SyncAnimation(const AnimationSync& animationSync) {
  (void)animationSync;
  throw NotSupportedError("MaterialAnimation.SyncAnimation");
}

void MaterialAnimation::LockSyncThisFrame() { throw NotSupportedError("MaterialAnimation.LockSyncThisFrame"); }

std::vector<std::shared_ptr<AnimationTarget>> MaterialAnimation::GetAnimationTargets() {
  throw NotSupportedError("MaterialAnimation.GetAnimationTargets");
}

void MaterialAnimation::OnOpened() {
  // Listeners of the component's own event run before those of the IAnimation event; OnClosed
  // keeps the same order.
  onCompleteAnimation.Invoke();
  engine::Log::Info("OnOpened");
  onOpened.Invoke();
}

void MaterialAnimation::OnClosed() {
  onStartAnimation.Invoke();
  engine::Log::Info("OnClosed");
  onClosed.Invoke();
}

}  // namespace DuduverudIzeriv
