/*
 * Switches a lamp by keeping its light, its renderers' emission colours and the turnOn flag in
 * step. The original glow is recorded once before the first switch, because switching off
 * overwrites it with black. Switches made with sync true are announced through onAnimation;
 * SyncLight applies a received message with sync false, so it isn't announced again.
 */
#include "materials/lighting/LightAnimation.h"

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "furniture/IFurnitureRoomObject.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kEmission = "_EmissionColor";

}  // namespace

void LightAnimation::FindLight() {
  if (!light.Exists()) light = GetComponentInChildren<engine::Light>();
}

void LightAnimation::InitEmission() {
  // A second run would overwrite turnOn from the materials.
  if (emissionInited_) return;
  emissionInited_ = true;
  rndrs.clear();
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(false)) rndrs.emplace_back(r);
  // A renderer without the property keeps a colour of four zeros, which counts as glowing.
  emission.assign(rndrs.size(), engine::Color(0, 0, 0, 0));
  // Both lists share one index, which SwitchEmission relies on to restore each colour.
  for (std::size_t i = 0; i < rndrs.size(); ++i) {
    const engine::Material* shared = rndrs[i]->GetSharedMaterial();
    if (shared && shared->HasProperty(kEmission)) emission[i] = shared->GetColor(kEmission);
  }
  if (!emission.empty()) {
    const engine::Color& first = emission.front();
    // Only the first renderer decides, and only opaque black counts as off; without renderers
    // turnOn keeps its value.
    turnOn = !(first.r == 0 && first.g == 0 && first.b == 0 && first.a == 1);
  }
}

void LightAnimation::SwtichLight() {
  InitEmission();
  FindLight();
  // The light's real state outranks the remembered flag, which may be out of date.
  if (const engine::Light* l = light.Get()) turnOn = l->IsEnabled();
  if (turnOn)
    TurnOff(true);
  else
    TurnOn(true);
}

void LightAnimation::TurnOn(bool sync) {
  // Before the state is set: the glow is collected once, and collecting it sets the state.
  InitEmission();
  FindLight();
  if (engine::Light* l = light.Get()) l->SetEnabled(true);
  turnOn = true;
  SwitchEmission(true);
  if (sync) OnAnimation(1);
}

void LightAnimation::TurnOff(bool sync) {
  InitEmission();
  FindLight();
  if (engine::Light* l = light.Get()) l->SetEnabled(false);
  turnOn = false;
  SwitchEmission(false);
  if (sync) OnAnimation(0);
}

void LightAnimation::SwitchEmission(bool enable) {
  for (std::size_t i = 0; i < rndrs.size(); ++i) {
    engine::Renderer* r = rndrs[i].Get();
    if (!r || !r->GetSharedMaterial()) continue;
    engine::Material* own = r->GetMaterial();
    if (!own || !own->HasProperty(kEmission)) continue;
    own->SetColor(kEmission, enable ? emission[i] : engine::Color::Black());
  }
}

void LightAnimation::OnAnimation(int type) {
  // Without listeners the lookups below are skipped.
  if (onAnimation.Count() == 0) return;
  AnimationSync sync;
  if (IFurnitureRoomObject* ro = GetComponentInParent<IFurnitureRoomObject>(true))
    if (IAnimatedRoomObjects* rooms = Provider<IAnimatedRoomObjects>::Get()) {
      // With no room object, service or id, the message still goes out with its type and object
      // name.
      const engine::Guid id = rooms->RoomEntityId(*ro);
      if (!id.IsEmpty()) sync.animationId = id.ToStringD();
    }
  sync.animationType = type;
  sync.targetObjectName = GetSceneObject().GetName();
  onAnimation.Invoke(sync);
}

void LightAnimation::SyncLight(const AnimationSync& animationSync) {
  // Types other than 1 and 0 change nothing.
  if (animationSync.animationType == 1)
    TurnOn(false);
  else if (animationSync.animationType == 0)
    TurnOff(false);
}

}  // namespace DuduverudIzeriv
