#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "app/lib/Application.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class StartRoom : public ::testing::Test {
 protected:
  ~StartRoom() override { engine::Paths::SetPersistentDataPath({}); }
  testing_support::TempDir dir;
};

// The colours of a coarse grid of pixels, rounded to 1/32, so noise does not count.
std::set<std::tuple<int, int, int>> SampledColours(const engine::Texture2D& image) {
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < image.GetHeight(); y += 20)
    for (int x = 0; x < image.GetWidth(); x += 20) {
      const engine::Color c = image.GetPixel(x, y);
      colours.emplace(int(c.r * 32), int(c.g * 32), int(c.b * 32));
    }
  return colours;
}

TEST_F(StartRoom, ANewProjectShowsTheDefaultRoomFromTheStartCamera) {
  testing_support::LogCapture logs;
  const auto file = dir / "start.png";
  // Late enough that the start loading screen has gone (the start flow ends once the content
  // server has answered or failed).
  ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "90", "--screenshot", file.string(), "--data-dir",
                                      dir.Path().string()}),
            0);
  EXPECT_TRUE(logs.Has(engine::LogType::Log, "CreateRoom"));
  std::ifstream f(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), {});
  engine::Texture2D image(2, 2);
  ASSERT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));

  // Not one flat colour: the floor and the differently lit walls stand out from the background.
  EXPECT_GE(SampledColours(image).size(), 3u);
  // The room is in the middle of the picture, the background at the corners.
  const engine::Color middle = image.GetPixel(image.GetWidth() / 2, image.GetHeight() / 2);
  const engine::Color corner = image.GetPixel(2, 2);
  EXPECT_GT(std::abs(middle.r - corner.r) + std::abs(middle.g - corner.g) + std::abs(middle.b - corner.b), 0.2f);
}

}  // namespace
