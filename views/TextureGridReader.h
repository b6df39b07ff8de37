#pragma once
// The textured floor grid from its bundle: the main object's extras name
//   "DuduverudIzeriv.TextureGrid"  {"mainLinesSteps": [numbers], "smallLinesSteps": [numbers],
//       "texturesPath": "<folder in the textures folder>", "metricsTextures": ["<file>", …]}
// the tilings of the main and the small lines per level (the grid's defaults when left out) and
// the level pictures, one a level, fetched from the textures folder when the grid starts.
// The reader refuses text that is not a JSON object, a second grid on the object, an object
// without a plane (renderer) to draw on, tilings that are not positive numbers or whose lists
// differ in length, and picture names that are not plain file names within the textures folder.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadTextureGrid(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the textured grid (the start scene calls it once).
void RegisterTextureGridReader();

}  // namespace DuduverudIzeriv
