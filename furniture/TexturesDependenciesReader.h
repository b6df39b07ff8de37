#pragma once
// The texture dependencies a model carries in its asset bundle: the bundle's node names the
// component "DuduverudIzeriv.TexturesDependencies" with its JSON text, read into a
// TexturesDependencies on that node's object. Material dependencies name their target material,
// which is found among the materials of the object's renderers (inactive ones included).
//   {"texturesPath": "Fab/Chairs",
//    "texturesNames": [{"name": "wood", "nameWithExtension": "wood.png"}],
//    "materialDependencies": [{"textureId": 0, "targetMaterial": "Wood", "materialProperty": "_MainTex"}],
//    "presetDependencies": [{"mpId": 0, "texturesDependencies": [{"tpId": 0, "textureId": 0}]}],
//    "millingDependencies": [{"pressetId": 0, "textureId": 0}]}

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

// Reads `json` into a new TexturesDependencies on `object`; false with `error` set for text that is
// not such a record, an index outside the picture list or a target material the object lacks.
bool ReadTexturesDependencies(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the component (the start scene calls it once).
void RegisterTexturesDependenciesReader();

}  // namespace DuduverudIzeriv
