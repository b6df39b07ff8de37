#pragma once
// The program's start scene: every subsystem's installer, called in layer order. The program
// builds it after opening its window; the start-scene test fixture builds the same scene.

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace interior {

// Builds the start scene into the world's active scene. `arguments` are the command line's
// non-option arguments (a project file to open). On failure nothing of the scene is left and
// `error` says what went wrong.
bool BuildStartScene(engine::World& world, const std::vector<std::string>& arguments, std::string& error);

}  // namespace interior
