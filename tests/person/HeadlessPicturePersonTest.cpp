// The room in a real window and the headless run's screenshot of it at the same quality level draw
// the same picture: the window chooses its level (the automatic quality), the headless run starts
// on a copy of that data folder and so at that level, and the view's middle of the two pictures
// (the headless one at 1920×1080, the window at 1280×720, the same view scaled) agree.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(HeadlessPicturePersonTest, TheHeadlessScreenshotDrawsTheWindowsPictureAtItsQualityLevel) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  session.WaitFrames(20);
  const person::Box window = session.Window();
  const person::Image windowed = session.Screenshot(session.WorkDir() / "window.png");
  ASSERT_FALSE(windowed.Empty());
  ASSERT_EQ(session.Stop(), 0) << session.Log();

  // The same settings (the chosen level among them) for the headless run.
  const std::filesystem::path data = session.WorkDir() / "headless-data";
  std::filesystem::copy(session.DataDir(), data, std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(data / "Logs");
  const std::filesystem::path shot = session.WorkDir() / "headless.png";
  const std::string command = Quoted(ID_PROGRAM) + " --headless --frames 150 --content " + Quoted(session.ContentDir()) +
                              " --data-dir " + Quoted(data) + " --screenshot " + Quoted(shot) + " > " +
                              Quoted(session.WorkDir() / "headless.log") + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << person::ReadWholeFile(session.WorkDir() / "headless.log");
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(shot.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr) << shot;
  // The view's middle, where the room and the sky around it stand (no panel, no toast).
  long long difference = 0, samples = 0;
  for (int y = window.h / 4; y < 3 * window.h / 4; y += 2)
    for (int x = window.w / 4; x < 3 * window.w / 4; x += 2) {
      const std::uint8_t* p = windowed.At(x, y);
      const int hx = x * w / window.w, hy = y * h / window.h;
      const stbi_uc* q = pixels + (static_cast<std::size_t>(hy) * w + hx) * 3;
      for (int c = 0; c < 3; ++c) difference += std::abs(static_cast<int>(p[c]) - static_cast<int>(q[c]));
      samples += 3;
    }
  stbi_image_free(pixels);
  ASSERT_GT(samples, 0);
  // Edges and grid lines fall on other pixels at the other size: a few levels on average; another
  // sky, light or shadow differs by tens.
  EXPECT_LT(static_cast<double>(difference) / samples, 8.0)
      << "the headless picture differs from the window's; pictures in " << session.WorkDir();
}

}  // namespace
