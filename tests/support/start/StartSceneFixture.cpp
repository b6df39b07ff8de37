/*
 * Runs a whole start scene inside the test's process by pointing engine state that belongs to the
 * process (data path, log file, settings store) at one folder, and takes that state away from the
 * folder again when the fixture goes. Because it is shared, one fixture must be gone before the
 * next is made. Scripts and waits advance the world through Frames, so its counter covers their
 * steps too, and the pixel helpers at the end turn pictures into numbers a test can compare.
 */
#include "tests/support/start/StartSceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <span>
#include <thread>

#include "app/lib/InputScript.h"
#include "app/lib/ProgramState.h"
#include "app/lib/StartScene.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TempDir.h"

namespace testing_support {

namespace {
// World time per step, whatever the wall clock does: 120 frames are two seconds for the scene even
// when the machine needs ten.
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

StartSceneFixture::StartSceneFixture(const std::filesystem::path& dataDir, std::vector<std::string> arguments) {
  if (dataDir.empty()) {
    ownDir_ = std::make_unique<TempDir>();
    dataDir_ = ownDir_->Path();
  } else {
    dataDir_ = dataDir;
  }
  // Path, log and store are set before BuildStartScene, so what the scene reads or logs while it
  // is built already belongs to this folder.
  engine::Paths::SetPersistentDataPath(dataDir_);
  engine::Log::SetFile(dataDir_ / "Logs" / "engine.log");
  engine::Settings::SetStore(engine::SettingsStore::Open(dataDir_ / "settings.sqlite"));
  // The random tips come after twenty seconds of the program's time and stand over the screen's
  // lower right; a folder with no stored choice begins with them off.
  if (!engine::Settings::HasKey("show_tips")) engine::Settings::SetInt("show_tips", 0);
  std::string error;
  // Without a context render_ stays null; Frames does not use it, so the world can still be
  // stepped, and it is the request for a picture that fails the test.
  context_ = engine::GraphicsContext::CreateHeadless(error);
  world_ = std::make_unique<engine::World>();
  if (context_) {
    render_ = std::make_unique<engine::RenderSystem>(*world_, *context_);
    // As the program's headless runs: screenshots draw their own picture.
    render_->SetHeadlessScreenEvery(engine::RenderSystem::kHeadlessScreenEvery);
  }
  drive_ = std::make_unique<engine::InputDriver>(engine::InputSystem::Instance().State());
  built_ = interior::BuildStartScene(*world_, arguments, error_);
}

// The order matters: the world quits while everything still exists, then the renderer goes before
// the world and the context it was given references to. A temporary folder goes last, since
// ownDir_ is a member and outlives this body, so the log can still be read below.
StartSceneFixture::~StartSceneFixture() {
  world_->Quit();
  render_.reset();
  drive_.reset();
  world_.reset();
  context_.reset();
  interior::ResetProgramState();
  // Saved while the folder's store is still the current one; after the swap to the in-memory store
  // the values would not reach the file that a second start on this folder opens.
  engine::Settings::Save();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Paths::SetPersistentDataPath({});
  const std::filesystem::path log = engine::Log::File();
  engine::Log::SetFile({});
  // A failed road shows what the program logged on its way.
  if (::testing::Test::HasFailure()) {
    std::ifstream in(log);
    std::cerr << "---- the program's log (" << log.string() << ") ----\n" << in.rdbuf() << "---- end of log ----\n";
  }
}

void StartSceneFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    world_->Step(kFrameSeconds);
    ++frame_;
  }
}

// Script frame f is sent before the step and its shots are taken after it, so a picture shows the
// effect of that frame's input. LastFrame is included: with a last frame of 3 and `after` 2, six
// frames run. A failed ASSERT leaves only Play, so the caller goes on unless it checks for a fatal
// failure.
void StartSceneFixture::Play(const std::string& text, int after) {
  std::string error;
  const std::optional<interior::InputScript> script = interior::InputScript::Parse(text, error, dataDir_);
  ASSERT_TRUE(script) << error;
  for (long long f = 0; f <= script->LastFrame(); ++f) {
    script->Send(f, *drive_);
    Frames(1);
    for (const std::filesystem::path& shot : script->ShotsAfter(f)) {
      engine::Camera* camera = engine::Camera::GetMain();
      ASSERT_TRUE(render_ && camera) << "no picture of " << shot;
      const std::vector<std::uint8_t> png =
          render_->Screenshot(*camera, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight());
      ASSERT_FALSE(png.empty());
      std::string error;
      ASSERT_TRUE(engine::WriteFileAtomic(
          shot, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error))
          << shot << ": " << error;
    }
  }
  Frames(after);
}

engine::Texture2D StartSceneFixture::Shot(bool withUi) {
  // The start loading screen covers the window until the program has started, which on a busy
  // machine comes after a test's first steps: the first picture with the interface is of the
  // screen a person sees once it has gone (it goes by itself after its timeout at the latest).
  // Later loads that show the screen again are pictured as they are.
  if (withUi && !startScreenGone_) {
    // Set before the wait, so a wait that ends at its deadline is not repeated by the next
    // picture. Pictures without the interface neither wait nor set it.
    startScreenGone_ = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (true) {
      // Looked up anew on each pass, since a frame may hide the screen or remove it.
      const engine::SceneObject* loading = engine::SceneObject::Find("LoadingView");
      if (!loading || !loading->ActiveInHierarchy() || std::chrono::steady_clock::now() > deadline) break;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  return ShotNow(withUi);
}

// Failures are reported without stopping, as a function that returns a value cannot use ASSERT;
// the caller then still gets a texture, the 2 × 2 one made here.
engine::Texture2D StartSceneFixture::ShotNow(bool withUi) {
  engine::Texture2D image(2, 2);
  engine::Camera* camera = engine::Camera::GetMain();
  if (!render_ || !camera) {
    ADD_FAILURE() << "nothing is drawn or there is no main camera";
    return image;
  }
  const std::vector<std::uint8_t> png =
      render_->Screenshot(*camera, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight(), withUi);
  EXPECT_TRUE(image.LoadImage(std::span(png.data(), png.size())));
  return image;
}

// The condition is asked before the clock, so one that already holds costs no frame, and one that
// comes true in the last frame counts even if the time has run out.
bool StepFramesUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool StepFramesUntilPicture(StartSceneFixture& program, const std::function<bool(const engine::Texture2D&)>& done,
                            int seconds, bool withUi, std::optional<engine::Texture2D>* last) {
  // The clock starts before the first Shot, so with the interface its wait for the loading screen
  // counts against `seconds`; at least one picture is judged in any case.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (true) {
    const engine::Texture2D picture = program.Shot(withUi);
    const bool reached = done(picture);
    // Stored before either return, so after a timeout the caller can still look at the picture
    // that did not satisfy `done`.
    if (last) last->emplace(picture);
    if (reached) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// x1 and y1 are exclusive and `step` must be positive. A 12 × 12 rectangle at step 6 gives four
// samples, so one differing sample makes 0.25; an empty rectangle gives 0, the same as no change.
float ChangedShare(const engine::Texture2D& a, const engine::Texture2D& b, int x0, int y0, int x1, int y1, int step) {
  int changed = 0, all = 0;
  for (int y = y0; y < y1; y += step)
    for (int x = x0; x < x1; x += step) {
      const engine::Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
      // The comparison adds 0 or 1. Differences of 0.04 in each of three channels sum to 0.12 and
      // count, 0.09 in a single one does not; alpha is left out.
      changed += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.1f;
      ++all;
    }
  return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
}

// Alpha is averaged too, unlike in ChangedShare. An empty rectangle gives the zero sum itself,
// which avoids a division by zero.
engine::Color MeanColor(const engine::Texture2D& image, int x0, int y0, int x1, int y1, int step) {
  engine::Color sum(0, 0, 0, 0);
  int n = 0;
  for (int y = y0; y < y1; y += step)
    for (int x = x0; x < x1; x += step) {
      const engine::Color c = image.GetPixel(x, y);
      sum = engine::Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a);
      ++n;
    }
  return n ? engine::Color(sum.r / n, sum.g / n, sum.b / n, sum.a / n) : sum;
}

}  // namespace testing_support
