#pragma once
// StartScene: what the subsystem installers build the program's start scene into. Each subsystem
// library has one installer, `Install(StartScene&)` in its own namespace, that creates the
// library's managers in the start scene and hands the seams they implement; the program calls
// the installers in layer order and nothing else. An installer that cannot do its part throws
// StartSceneError with a message for the user; the program then stops without a half-built scene.

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace DuduverudIzeriv {

class StartSceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StartScene {
 public:
  explicit StartScene(engine::World& world, std::vector<std::string> arguments = {})
      : world_(world), arguments_(std::move(arguments)) {}

  engine::World& World() const { return world_; }
  // The object that carries the program-wide managers ("Managers"), made on first ask.
  engine::SceneObject& Managers();
  // The command-line arguments that are not options (a project file, for one).
  const std::vector<std::string>& Arguments() const { return arguments_; }

  // Stops the start: `what` names the installer's step, `why` what went wrong.
  [[noreturn]] static void Fail(const std::string& what, const std::string& why);

 private:
  engine::World& world_;
  std::vector<std::string> arguments_;
  engine::SceneObject* managers_ = nullptr;
};

}  // namespace DuduverudIzeriv
