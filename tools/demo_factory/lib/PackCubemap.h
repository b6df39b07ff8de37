#pragma once
// The pack's reflection cube map: a bundle whose main asset is a cube map (six PNG faces in one
// binary glTF), the soft light of a bright studio that glossy fronts reflect in the wardrobe
// constructor. Written under a resources folder's Bundles at kReflectionCubemapBundle, listed in
// that folder's version list.

#include <map>
#include <string>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

// The bundle's address below Bundles/, without the platform suffix (the program asks for it so).
inline constexpr const char* kReflectionCubemapBundle = "Environment/ReflectionCubemap";
inline constexpr const char* kReflectionCubemapName = "ReflectionCubemap";

// The bundle's bytes.
std::string ReflectionCubemapGlb();
// Adds the bundle to `files` under `resourcesFolder` and its entry to `versions`.
void AddReflectionCubemap(std::map<std::string, std::string>& files, const std::string& resourcesFolder, Json& versions);

}  // namespace demo_factory
