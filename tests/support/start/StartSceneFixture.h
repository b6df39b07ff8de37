#pragma once
// StartSceneFixture: the program's own start scene, built in the test's process as the program
// builds it (interior::BuildStartScene), headless, with the settings store in its own data folder.
// Tests drive it with the input script of the program (--input) or the input driver, step it
// frame by frame at the program's fixed frame time and take pictures of what the main camera sees.
// A second fixture on the same data folder is the program started again. The program's log goes
// to Logs/engine.log in the data folder, as the program's does, and is printed when a test failed.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"

namespace engine {
class GraphicsContext;
class RenderSystem;
}  // namespace engine

namespace testing_support {

class TempDir;

class StartSceneFixture {
 public:
  // `dataDir` empty: a fresh temporary folder of its own. `arguments`: the command line's
  // non-option arguments.
  explicit StartSceneFixture(const std::filesystem::path& dataDir = {}, std::vector<std::string> arguments = {});
  ~StartSceneFixture();
  StartSceneFixture(const StartSceneFixture&) = delete;
  StartSceneFixture& operator=(const StartSceneFixture&) = delete;

  // False when the start scene could not be built (Error() says why).
  bool Built() const { return built_; }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  engine::World& World() { return *world_; }
  engine::InputDriver& Drive() { return *drive_; }
  // The frames stepped so far.
  long long Frame() const { return frame_; }

  // Steps `count` frames at the program's frame time (1/60 s).
  void Frames(int count);
  // Plays an input script (the program's --input text): its frames count from the present frame,
  // it runs up to its last step and then `after` frames more. Screenshots of "shot" steps are
  // written; a script that cannot be parsed fails the test with the parser's message.
  void Play(const std::string& script, int after = 2);
  // What the main camera sees now, at the screen size; with the UI when `withUi`.
  engine::Texture2D Shot(bool withUi = false);
  // The window as it is now, the start loading screen included while it covers the window.
  engine::Texture2D ShotNow(bool withUi = false);

 private:
  std::unique_ptr<TempDir> ownDir_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::GraphicsContext> context_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::RenderSystem> render_;
  std::unique_ptr<engine::InputDriver> drive_;
  long long frame_ = 0;
  bool built_ = false;
  bool startScreenGone_ = false;  // a picture has waited for the start loading screen once
  std::string error_;
};

// Steps the program frame by frame, with a 2 ms pause after each for its worker threads and
// loopback servers, until `done`; false when `seconds` of wall time ran out first (bounded by
// time, not frames: a loaded machine runs slowly).
bool StepFramesUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds);
// StepFramesUntil for what the screen shows: until `done` holds of the picture of the main camera
// (with the UI when `withUi`), taken before each frame; the last picture taken goes to `last`.
bool StepFramesUntilPicture(StartSceneFixture& program, const std::function<bool(const engine::Texture2D&)>& done,
                            int seconds, bool withUi = false, std::optional<engine::Texture2D>* last = nullptr);

// The share of sampled pixels (every `step`-th in each direction) of a screen rectangle that
// differ between two pictures by more than 0.1 in the sum of their colour channels.
float ChangedShare(const engine::Texture2D& a, const engine::Texture2D& b, int x0, int y0, int x1, int y1,
                   int step = 6);
// The mean colour of a screen rectangle.
engine::Color MeanColor(const engine::Texture2D& image, int x0, int y0, int x1, int y1, int step = 4);

}  // namespace testing_support
