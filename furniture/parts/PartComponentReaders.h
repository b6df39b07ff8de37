#pragma once
// The components a furniture model's parts carry from the bundle: a node's extras name
//   "DuduverudIzeriv.TextureTrimScaler"       {}  the part keeps its texture density when stretched;
//   "DuduverudIzeriv.BoundedScale"            {}  the part is sized by its mesh bounds;
//   "DuduverudIzeriv.BooleanOperatorCreator"  {"meshFilter": "<name>"} (optional) the part cuts
//       the tabletop like the mesh of the named object (itself or one below it), else like its
//       box collider;
//   "DuduverudIzeriv.FlipTool"                {}  the model mirrors itself (a corner piece's two hands);
//   "DuduverudIzeriv.HandlesSlots"            {"handleSlots": [{"topFacade": "<name>", "bottomFacade":
//       "<name>", "topFacadeOffset": -0.025, "bottomFacadeOffset": -0.025, "handleGo": "<name>"}]}
//       the handles between facades: while a handle is shown the facade place above is shortened at
//       its bottom and the one below at its top (places and handle named in the model, each optional;
//       a named place's own component comes earlier in the model's order).
// Each reader refuses text that is not a JSON object, a second component of its kind on the same
// object and a mesh name that names no mesh below the object.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadTextureTrimScaler(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadBoundedScale(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadBooleanOperatorCreator(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadFlipTool(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadHandlesSlots(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the five components (the start scene calls it once).
void RegisterPartComponentReaders();

}  // namespace DuduverudIzeriv
