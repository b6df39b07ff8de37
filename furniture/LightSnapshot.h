#pragma once
// The saved snapshot of a lamp's light (Serialization::LightProperties): taken from a light,
// applied to one, and the lamp's default light. Shared by the furniture record and the light
// panel's undo steps.

#include "scene/records/FurnitureControllerData.h"

namespace engine {
class Light;
}

namespace DuduverudIzeriv {

// Intensity, shadow strength, range, colour (red, green, blue), the Euler angles of the light's
// transform (within the lamp, so a record applies wherever the lamp stands), type, shadow type, enabled state, world position and spot angle.
Serialization::LightProperties LightPropertiesOf(const engine::Light& light);
// Nothing for a missing light; otherwise intensity, range, colour (alpha 1), Euler angles, type,
// shadow type (unless `shadowsIndex` is -1), the enabled state (only with `setEnabled`), shadow
// strength and spot angle, in this order. The position is kept in the record only.
void InitLight(const Serialization::LightProperties& properties, engine::Light* light, bool setEnabled);
// Range 5, intensity 1, shadow strength 0.5 and white into the record, and those four into the
// light (when there is one).
void SetDefaultLight(Serialization::LightProperties& properties, engine::Light* light);

}  // namespace DuduverudIzeriv
