/*
 * Computes the probe's world box from its position, centre offset and size.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/scene/Transform.h"

namespace engine {

Bounds ReflectionProbe::GetBounds() const { return Bounds(GetTransform().GetPosition() + center_, size_); }

}  // namespace engine
