#pragma once
// RenderOrderRun: the program's render-only run (`--render FILE`), the drawing of one render order
// off screen: the project file named on the command line opens as any command-line project does
// (a render worker's later orders open theirs in the running program, see RenderWorker.h), the
// run waits until its objects' models have arrived and the picture has come to rest, then draws,
// with shadows, ambient occlusion, anti-aliasing and the sky, either what the project's saved
// camera saw (a still render, at the ordered size, the camera's pose as the project holds it) or
// the whole sphere around a point (a panorama, an equirectangular picture of the ordered size),
// and writes it as PNG; a render-only run then ends the program.
//
// Exit codes: 0 the picture is written; 4 the project cannot be read or opened; 5 it could not be
// drawn (no drawing context, its content never came to rest, the picture not written). The reason
// goes to the standard error as one line "interior-designer: render: ...".

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class RenderSystem;
class World;
}  // namespace engine

namespace interior {

struct RenderOrderOptions {
  std::filesystem::path picture;  // the PNG written; empty: no render-only run
  int width = 1920, height = 1080;
  int quality = 0;                          // the order's quality, 0 (low) to 3 (very high)
  std::optional<engine::Vector3> panoramaAt;  // a panorama around this point instead of the view
  // The longest the run waits for the project and its content (the server bounds it as well).
  std::chrono::seconds limit{240};

  bool Wanted() const { return !picture.empty(); }
};

// Reads the render-only option at args[i] ("--render FILE", "--render-size WxH",
// "--render-quality N", "--render-panorama X,Y,Z"), moving i past its value. 1 when it was one of
// them, 0 when args[i] is another option, -1 (with `error`) when its value is wrong.
int ParseRenderOrderOption(const std::vector<std::string>& args, std::size_t& i, RenderOrderOptions& options,
                           std::string& error);

class RenderOrderRun {
 public:
  RenderOrderRun(RenderOrderOptions options, std::filesystem::path project);
  RenderOrderRun(const RenderOrderRun&) = delete;
  RenderOrderRun& operator=(const RenderOrderRun&) = delete;

  // Before the start scene: the project file must be there and read as a project container.
  bool CheckProject();
  // The project is opened by the run itself in the program already running (a render worker's
  // later orders) rather than by the command-line road of the start.
  void OpenInTheRunningProgram() { opensItself_ = true; }
  const std::filesystem::path& Project() const { return project_; }
  // The camera pose the project was saved with (a still render's view), once CheckProject has read it.
  const std::optional<engine::Vector3>& SavedPosition() const { return savedPosition_; }
  const engine::Quaternion& SavedRotation() const { return savedRotation_; }
  // After each frame: true once the run is over (the picture written or the reason told).
  bool AfterFrame(engine::World& world, engine::RenderSystem* render);
  int ExitCode() const { return exitCode_; }
  const std::string& Reason() const { return reason_; }

 private:
  enum class Phase { Opening, Loading, Settling, Done };
  bool Fail(int code, std::string reason);
  void StartSettling(engine::World& world);
  bool Draw(engine::World& world, engine::RenderSystem& render);

  RenderOrderOptions options_;
  std::filesystem::path project_;
  std::string json_;  // the project's text, as CheckProject read it
  bool opensItself_ = false;
  Phase phase_ = Phase::Opening;
  std::uint64_t rejectedBefore_ = 0;
  // The camera the project was saved with (its 3D pose), when it has one.
  std::optional<engine::Vector3> savedPosition_;
  engine::Quaternion savedRotation_ = engine::Quaternion::Identity();
  bool deserialized_ = false;
  engine::Subscription deserializeComplete_;
  std::uint64_t lastSignature_ = 0;
  int stillFrames_ = 0, settlingFrames_ = 0;
  std::chrono::steady_clock::time_point started_;
  int exitCode_ = 0;
  std::string reason_;
};

}  // namespace interior
