#pragma once
// The modules of the demo kit whose colours are its own: the kitchen modules' records under ids
// of their own, each allowing custom materials, so that the kit's material editor lists the
// colours of the modules placed in it. (Internal to the pack builders.)

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

// The colour kit's elements catalog.
inline constexpr const char* kColourKitModulesCatalog = "Кухонные модули с выбором цвета";
// Its modules' ids: the kitchen module's id plus this.
inline constexpr int kColourKitModuleIdOffset = 10;

// Copies of `modules` (the kitchen modules' element records) with the ids moved by the offset,
// their vendor codes after the new ids, and custom materials allowed; names, sizes, prices and
// models are the kitchen modules'.
Json ColourKitModules(const Json& modules);

}  // namespace demo_factory
