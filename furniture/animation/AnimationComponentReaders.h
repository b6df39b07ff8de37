#pragma once
// The animation components a furniture model carries from the bundle: a node's extras name
//   "DuduverudIzeriv.MaterialAnimation"  {"targets": [{"target": "<name>", "toggleEmission": true}, …]}
//       the named objects (the node itself or ones below it) glow while the piece is open;
//   "DuduverudIzeriv.ParticlesAnimation"  {}  the particle systems below the node, played by the
//       model's own bindings;
//   "DuduverudIzeriv.ObjectAnimationPositionHelper"  {"targetPosition": "<name>",
//       "animationTarget": "<name>"} (both optional) where a walking figure stands to use the
//       piece, and the moving part that carries what is put on it; the node's tween animation
//       (or the first one below it), when it has one, is the one that moves it.
// Each reader refuses text that is not a JSON object, a second component of its kind on the same
// object, a name that names no object at or below the node, and a member of the wrong kind.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadMaterialAnimation(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadParticlesAnimation(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadObjectAnimationPositionHelper(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the three components, the transformation ones, the furniture
// animation with its bound calls and the engine's particle emitter (the start scene calls it once).
void RegisterAnimationComponentReaders();

}  // namespace DuduverudIzeriv
