#pragma once
// The pack's textured floor grid: a model bundle of one plane whose main object carries the
// program's TextureGrid component, with its four level pictures (one main cell each, its small
// lines inside) drawn here and written in the textures folder. Written under a resources folder's
// Bundles at kTextureGridBundle, listed in that folder's version list.

#include <map>
#include <string>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

// The bundle's address below Bundles/, without the platform suffix (the program asks for it so).
inline constexpr const char* kTextureGridBundle = "Environment/TextureGrid";
// The pictures' folder below Textures/.
inline constexpr const char* kTextureGridTextures = "Grid";
inline constexpr int kTextureGridLevels = 4;

// The level picture's file name.
std::string TextureGridPictureName(int level);
// A level's picture: PNG, see-through but for its lines.
std::string TextureGridPicturePng(int level);
// The bundle's bytes.
std::string TextureGridGlb();
// Adds the bundle and its pictures to `files` under `resourcesFolder` and the bundle's entry to
// `versions`.
void AddTextureGrid(std::map<std::string, std::string>& files, const std::string& resourcesFolder, Json& versions);

}  // namespace demo_factory
