// The sun and sky through the program itself (its start scene, headless), with "Quality" 0 stored
// (the camera clears to a solid colour) and a TLS server that answers the light configuration of
// the sun's preset: the plan's "2D" button shows the 2D background with the sun off, "3D" brings
// the 3D background and the sun back, and the server's light is asked for once and applied; in the
// linear colour space the sun takes its linear preset and the room is lit in linear values.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "materials/lighting/AutoIntensity.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_sun_and_sky_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

std::string Click(const char* canvasName, const char* path) {
  engine::SceneObject* canvas = engine::SceneObject::Find(canvasName);
  engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
  EXPECT_NE(found, nullptr) << path;
  if (!found) return {};
  const engine::Rect r = engine::ui::RectTransform::Of(found->GetSceneObject())->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// The share of pixels (every 4th each way) within 3/255 of `c` in every channel.
float ShareOf(const engine::Texture2D& shot, const engine::Color& c) {
  int near = 0, all = 0;
  for (int y = 0; y < shot.GetHeight(); y += 4)
    for (int x = 0; x < shot.GetWidth(); x += 4) {
      const engine::Color p = shot.GetPixel(x, y);
      ++all;
      if (std::abs(p.r - c.r) < 3.0f / 255 && std::abs(p.g - c.g) < 3.0f / 255 && std::abs(p.b - c.b) < 3.0f / 255) ++near;
    }
  return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
}

// Steps the program until `done`, bounded by wall time (TLS handshakes on a loaded machine).
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 90);
}

// A TLS server answering the light configuration of the sun's preset, the program's addresses
// pointing at it, and a data folder where an earlier run stored "Quality" 0 (the lowest: the
// camera clears to its background colour).
struct LightServer {
  LightServer() {
    server.Routes().Get(R"(/api/v2/lighting_config/get/(.*))", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"ambientColor":{"r":0.3,"g":0.3,"b":0.35,"a":1},"ambientIntensity":1,)"
                      R"("lightColor":{"r":1,"g":0.8,"b":0.6,"a":1},"intensity":1.1,"atmosphereThikness":1,)"
                      R"("skyBoxColor":{"r":1,"g":1,"b":1,"a":1},"ambientMode":0,)"
                      R"("lightRotation":{"x":50,"y":330,"z":0},"phase":-1,"updatePhase":false})",
                      "application/json");
    });
    server.Start();
    EXPECT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                        R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" +
                                            server.HttpUrl() + R"("})"));
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
    engine::Settings::SetInt("Quality", 0);
    engine::Settings::Save();
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  }
  ~LightServer() {
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetStreamingAssetsPath({});
    engine::QualitySettings::Reset();
  }
  // The light configuration requests the server saw.
  std::vector<std::string> LightRequests() {
    std::vector<std::string> paths;
    for (const LocalHttpServer::Received& r : server.Requests())
      if (r.path.find("/lighting_config/get/") != std::string::npos) paths.push_back(r.path);
    return paths;
  }
  LocalHttpServer server{LocalHttpServer::Mode::Tls};
  testing_support::TempDir assets, data;
};

TEST(SunAndSkyRoad, TwoDAndThreeDSwitchTheSunAndTheBackgroundAndTheServersLightIsAskedForOnce) {
  LightServer light;
  const testing_support::TempDir& data = light.data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(10);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    AutoIntensity* sun = AutoIntensity::Instance();
    ASSERT_NE(sun, nullptr);
    ASSERT_TRUE(sun->mainLight.Exists());
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetClearFlags(), engine::CameraClearFlags::SolidColor);

    // The preset of the colour space the renderer lights in.
    EXPECT_EQ(sun->currentColorSpace, ColorSpace::Gamma);
    ASSERT_NE(sun->Preset(), nullptr);
    EXPECT_EQ(sun->Preset()->name, "desktop_gamma");
    program.Play(Click("PlanCanvas", "2D"), 10);
    EXPECT_TRUE(sun->Is2dLight());
    EXPECT_FALSE(sun->mainLight->IsEnabled()) << "no sun over the plan";
    EXPECT_EQ(sun->mainLight->GetRenderMode(), engine::LightRenderMode::ForceVertex);
    const engine::Texture2D plan = program.Shot();
    EXPECT_GT(ShareOf(plan, sun->cameraBackgroundColor2d), 0.02f) << "the 2D background shows around the plan";

    program.Play(Click("PlanCanvas", "3D"), 10);
    EXPECT_FALSE(sun->Is2dLight());
    EXPECT_TRUE(sun->mainLight->IsEnabled());
    EXPECT_EQ(sun->mainLight->GetRenderMode(), engine::LightRenderMode::Auto);
    // The first 3D light asks for the preset's tuned light; it arrives and is applied.
    ASSERT_TRUE(FramesUntil(program, [&] { return !sun->LightJson().empty(); }));
    EXPECT_NEAR(sun->mainLight->GetColor().g, 0.8f, 1e-4f);
    EXPECT_NEAR(sun->mainLight->GetIntensity(), 1.1f, 1e-4f);
    const engine::Texture2D room = program.Shot();
    EXPECT_GT(ShareOf(room, sun->cameraBackgroundColor3d), 0.02f) << "the 3D background shows above the room";
    EXPECT_LT(ShareOf(room, sun->cameraBackgroundColor2d), 0.001f);

    // Another round trip asks nothing more.
    program.Play(Click("PlanCanvas", "2D"), 5);
    program.Play(Click("PlanCanvas", "3D"), 30);
    const std::vector<std::string> asked = light.LightRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("desktop_gamma"), std::string::npos) << asked[0] << ": the preset's own light";
  }
}

// The same road in the gamma and the linear colour space: each takes its own preset and asks for
// its light; the plan's even white light looks the same in both, the sunlit room does not (light
// adds up in linear values, so the same light gives other shades and a stronger tint).
TEST(SunAndSkyRoad, TheLinearColourSpaceTakesItsOwnPresetAndLightsTheRoomInLinearValues) {
  struct Seen {
    std::string preset;
    std::vector<std::string> asked;
    std::optional<engine::Texture2D> plan, room;
  };
  auto run = [](engine::ColorSpace space) {
    Seen seen;
    LightServer light;
    engine::QualitySettings::SetActiveColorSpace(space);
    StartSceneFixture program(light.data.Path());
    EXPECT_TRUE(program.Built()) << program.Error();
    if (!program.Built()) return seen;
    program.Frames(10);
    AutoIntensity* sun = AutoIntensity::Instance();
    if (!sun || !sun->Preset()) {
      ADD_FAILURE() << "no sun or no preset";
      return seen;
    }
    seen.preset = sun->Preset()->name;
    program.Play(Click("PlanCanvas", "2D"), 10);
    EXPECT_EQ(sun->mainLight->GetRenderMode(), engine::LightRenderMode::ForceVertex);
    seen.plan.emplace(program.Shot());
    program.Play(Click("PlanCanvas", "3D"), 10);
    EXPECT_EQ(sun->mainLight->GetRenderMode(), engine::LightRenderMode::Auto);
    EXPECT_TRUE(FramesUntil(program, [&] { return !sun->LightJson().empty(); }));
    program.Frames(5);
    seen.room.emplace(program.Shot());
    seen.asked = light.LightRequests();
    return seen;
  };
  const Seen gamma = run(engine::ColorSpace::Gamma);
  const Seen linear = run(engine::ColorSpace::Linear);
  EXPECT_EQ(gamma.preset, "desktop_gamma");
  EXPECT_EQ(linear.preset, "desktop_linear");
  ASSERT_EQ(linear.asked.size(), 1u);
  EXPECT_NE(linear.asked[0].find("desktop_linear"), std::string::npos) << linear.asked[0];
  ASSERT_TRUE(gamma.room && linear.room && gamma.plan && linear.plan);
  ASSERT_EQ(gamma.room->GetWidth(), linear.room->GetWidth());
  const int w = gamma.room->GetWidth(), h = gamma.room->GetHeight();
  const float planChanged = testing_support::ChangedShare(*gamma.plan, *linear.plan, 0, 0, w, h);
  // The room stands in the middle of the view, the background and the grid around it.
  const float roomChanged =
      testing_support::ChangedShare(*gamma.room, *linear.room, w * 35 / 100, h * 30 / 100, w * 65 / 100, h * 90 / 100);
  const float aroundChanged = testing_support::ChangedShare(*gamma.room, *linear.room, 0, 0, w, h / 5);
  std::printf("changed: plan %.3f, room %.3f, around it %.3f\n", planChanged, roomChanged, aroundChanged);
  EXPECT_LT(planChanged, 0.02f) << "an even white light looks the same";
  EXPECT_GT(roomChanged, 0.6f) << "the sunlit walls and floor";
  EXPECT_LT(aroundChanged, 0.02f) << "the background is no light";
}

// A day phase set by the user or the smart-home clock stays where it was set: the sun does not run
// through the day on its own between two settings.
TEST(SunAndSkyRoad, TheSunStaysAtTheDayPhaseItWasGiven) {
  LightServer light;
  StartSceneFixture program(light.data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(10);
  AutoIntensity* sun = AutoIntensity::Instance();
  ASSERT_TRUE(sun && sun->mainLight.Exists());
  sun->SetPhase(0.275f);
  program.Frames(5);
  const engine::Vector3 noon = sun->mainLight->GetTransform().GetForward();
  for (int i = 0; i < 6; ++i) program.Frames(10);
  EXPECT_FLOAT_EQ(sun->Phase(), 0.275f);
  const engine::Vector3 later = sun->mainLight->GetTransform().GetForward();
  EXPECT_LT((later - noon).Magnitude(), 1e-4f);
  EXPECT_GT(engine::Vector3::Dot(later, engine::Vector3::Down()), 0.9f) << "the noon sun shines down";
}

}  // namespace

}  // namespace app_sun_and_sky_road_test_file
