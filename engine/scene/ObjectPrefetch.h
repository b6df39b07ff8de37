#pragma once
// Asks the processor to fetch an object's id slot ahead of a lookup, for loops over many handles
// whose objects were made long before (the world's start steps over a plan's new components).
// Only a hint: the lookup itself stays as it is.

#include "engine/scene/Object.h"

namespace engine::detail {

void PrefetchObjectSlot(ObjectId id) noexcept;

}  // namespace engine::detail
