/*
 * Converts between an engine light and the plain record saved for it. The light type and shadow
 * type travel as 32-bit integers and are cast back to the engine's enums on the way in, so a
 * record stays readable without engine types. Taking a snapshot leaves the light unchanged.
 */
#include "furniture/LightSnapshot.h"

#include <cstdint>

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

Serialization::LightProperties LightPropertiesOf(const engine::Light& light) {
  Serialization::LightProperties p;
  p.intensicty = light.GetIntensity();
  p.shadowStrength = light.GetShadowStrength();
  p.range = light.GetRange();
  // Alpha is dropped here, which is why InitLight builds its colour with alpha 1.
  const engine::Color c = light.GetColor();
  p.lightColor = {c.r, c.g, c.b};
  p.eulerAngles = light.GetTransform().GetLocalEulerAngles();
  p.lightType = static_cast<std::int32_t>(light.GetType());
  p.shadowsIndex = static_cast<std::int32_t>(light.GetShadows());
  p.enabled = light.IsEnabled();
  p.position = light.GetTransform().GetPosition();
  p.spotAngle = light.GetSpotAngle();
  return p;
}

void InitLight(const Serialization::LightProperties& p, engine::Light* light, bool setEnabled) {
  if (!light) return;
  light->SetIntensity(p.intensicty);
  light->SetRange(p.range);
  light->SetColor(engine::Color(p.lightColor.x, p.lightColor.y, p.lightColor.z, 1));
  light->GetTransform().SetLocalEulerAngles(p.eulerAngles);
  light->SetType(static_cast<engine::LightType>(p.lightType));
  // Shadow types outside the engine's three leave the shadows as they are, like -1.
  if (p.shadowsIndex >= 0 && p.shadowsIndex <= 2) light->SetShadows(static_cast<engine::LightShadows>(p.shadowsIndex));
  if (setEnabled) light->SetEnabled(p.enabled);
  light->SetShadowStrength(p.shadowStrength);
  light->SetSpotAngle(p.spotAngle);
}

// The record is filled before the null test, so a caller without a light still gets the defaults.
// Angles, type, shadow type, enabled state, position and spot angle keep whatever the record held.
void SetDefaultLight(Serialization::LightProperties& p, engine::Light* light) {
  p.range = 5;
  p.intensicty = 1;
  p.shadowStrength = 0.5f;
  p.lightColor = {1, 1, 1};
  if (!light) return;
  light->SetIntensity(p.intensicty);
  light->SetRange(p.range);
  light->SetColor(engine::Color::White());
  light->SetShadowStrength(p.shadowStrength);
}

}  // namespace DuduverudIzeriv
