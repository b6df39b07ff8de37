#pragma once
// LightAnimation: the switch of a lamp: its light and the glow of its shades (the emission colour
// of its renderers' materials) on and off, optionally reported to the other users of an online
// session through ILightAnimation::onAnimation (1 on, 0 off). Its first-frame step collects the
// renderers and their glow. The editor adds it to a lamp when the lamp is selected.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/animation/IAnimationServices.h"

namespace DuduverudIzeriv {

class LightAnimation : public engine::Component, public ILightAnimation {
 public:
  engine::Handle<engine::Light> light;
  std::vector<engine::Handle<engine::Renderer>> rndrs;
  std::vector<engine::Color> emission;  // one per renderer: its shared material's glow at start
  // The lamp is on; starts from the first renderer's glow (on unless it is opaque black).
  bool turnOn = false;

  // Once: the renderers of active objects below the lamp and their glow.
  void InitEmission();
  // The context menu's lamp button: from the light's own state, the other state, reported.
  void SwtichLight();
  void TurnOn(bool sync);
  void TurnOff(bool sync);
  void SwitchEmission(bool enable);
  // Raises ILightAnimation::onAnimation for this lamp when anyone listens.
  void OnAnimation(int type);
  // A received switch: 1 on, 0 off, without reporting it again; other types are ignored.
  void SyncLight(const AnimationSync& animationSync) override;

 protected:
  void OnStart() override { InitEmission(); }

 private:
  void FindLight();
  bool emissionInited_ = false;
};

}  // namespace DuduverudIzeriv
