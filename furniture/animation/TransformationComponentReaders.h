#pragma once
// The moving parts a transformable furniture model carries from the bundle: a node's extras name
//   "DuduverudIzeriv.TweenAnimation"  {"duration": 1, "targets": [{"target": "<name>",
//       "type": "Move" | "Rotate" | "Scale", "changeValue": [x, y, z]}, …]}
//       the named objects (the node itself or ones below it) and their open values (local position,
//       Euler angles or scale), tweened between their closed pose and the open value; with
//       "setCallbackAutomaticly": true it reports its completions to the furniture animation;
//   "DuduverudIzeriv.ObjectTransformation"  {"targets": ["<name>", …], "setAtStart": true}
//       the moving parts of the node's tween animation that a value between 0 (closed) and 1 (open)
//       sets, as the side panel's transformation slider does.
// Each reader refuses text that is not a JSON object, a second component of its kind on the same
// object, a name that names no object at or below the node, and a member of the wrong kind.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadTweenAnimation(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadObjectTransformation(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the two components.
void RegisterTransformationComponentReaders();

}  // namespace DuduverudIzeriv
