#pragma once
// The components that make a furniture model's moving parts playable from the bundle: a node's
// extras name
//   "DuduverudIzeriv.FurnitureAnimation"  {"animationSystem": "Tween" | "Animator",
//       "detachWhileAnimation": false}  the open or closed state of the furniture (both optional; the
//       system is the model's own first animation system, else one of that kind is added);
//   "DuduverudIzeriv.AnimationEventBindings"  {"onCompleteAnimation": [{"target": "<name>",
//       "call": "PlayParticles" | "StopParticles" | "PlayLoopParticles", "layer": "<name>"}, …],
//       "onStartAnimation": [ … ]}  the calls the node's tween animation (or the first one below
//       it) makes when it finishes opening and closing, on the particles animation at or below
//       the named object ("layer", of PlayLoopParticles only, names the engine layer).
// Each reader refuses text that is not a JSON object, a second component of its kind on the same
// object, a name that names no object at or below the node, an unknown system or operation and a
// member of the wrong kind.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadFurnitureAnimation(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadAnimationEventBindings(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the two components.
void RegisterAnimationBindingReaders();

}  // namespace DuduverudIzeriv
