#pragma once
// A door model for a wall opening brings its door component in the bundle: the node's extras name
// "DuduverudIzeriv.DoorAnimationController" with {"palyerTag": "<tag>", "characterTag": "<tag>"}
// (both optional; "Player" and "Character" by default), and the node's object gets the component.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

// False with `error` set for text that is not a JSON object, a tag that is not text, or an object
// that has the component already.
bool ReadDoorAnimationController(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the component (the editor's installer calls it once).
void RegisterDoorAnimationControllerReader();

}  // namespace DuduverudIzeriv
