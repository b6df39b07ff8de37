#pragma once
// The walking parts a figure's model carries in its asset bundle: the bundle's node names each
// component with its JSON text, read onto that node's object.
//   "DuduverudIzeriv.CharacterController":
//       {"height": 1.8, "radius": 0.3, "center": [0, 0.9, 0], "stepOffset": 0.3, "skinWidth": 0.08,
//        "minMoveDistance": 0.001, "slopeLimit": 45}
//   "DuduverudIzeriv.CharacterControllerMovement": {"moveSpeed": 3, "rotateSpeed": 900}
//   "DuduverudIzeriv.CharacterPathfindingInput": {"stopThreshold": 0.1, "m_pathfinding": true}
//   "DuduverudIzeriv.Animator": {"triggers": ["SitDown", ...], "bools": ["Walk", ...],
//                                "clips": [["UpFromChair", 0.6], ...]}
//       each trigger leads to the state of its name, each bool holds the state of its name while
//       on (back to "Idle" when off); clips are named, with their length in seconds
//   "DuduverudIzeriv.CharacterAnimation": {}    "DuduverudIzeriv.HumanoidIKAnimationController": {}
//       (listed after the animator, which they drive)
// Every field may be left out (the component's default stays); a field of the wrong kind, a
// height or radius that is not above zero or a radius above half the height fails the read.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadCharacterController(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadCharacterControllerMovement(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadCharacterPathfindingInput(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadAnimator(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadCharacterAnimation(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadHumanoidIKAnimationController(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read these components (the start scene calls it once).
void RegisterCharacterModelReaders();

}  // namespace DuduverudIzeriv
