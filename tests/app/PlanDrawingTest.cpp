// The running program driven by scripted mouse input in the 2D plan editor: the "Стены" mode
// button enters the 2D view with wall drawing, four gestures draw four walls that close a room
// to the right of the default one (each new wall starts on the last one and the last ends on the first),
// and the "3D" button shows the result in the 3D view.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/lib/Application.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

class PlanDrawing : public ::testing::Test {
 protected:
  ~PlanDrawing() override { engine::Paths::SetPersistentDataPath({}); }

  engine::Texture2D Run(const std::string& name, int frames, const std::string& script) {
    const auto input = dir / (name + ".txt");
    const auto shot = dir / (name + ".png");
    std::ofstream(input) << script;
    EXPECT_EQ(interior::RunApplication({"--headless", "--after-start", "--frames", std::to_string(frames), "--input", input.string(),
                                        "--screenshot", shot.string(), "--data-dir", dir.Path().string()}),
              0);
    std::ifstream f(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    engine::Texture2D image(2, 2);
    EXPECT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    return image;
  }
  // One press-drag-release of the left button from a to b, starting at `frame`.
  static std::string Gesture(int frame, int ax, int ay, int bx, int by) {
    std::string s = std::to_string(frame) + " move " + std::to_string(ax) + " " + std::to_string(ay) + "\n";
    s += std::to_string(frame + 1) + " down 0\n";
    for (int i = 1; i <= 6; ++i)
      s += std::to_string(frame + 1 + i) + " move " + std::to_string(ax + (bx - ax) * i / 6) + " " +
           std::to_string(ay + (by - ay) * i / 6) + "\n";
    return s + std::to_string(frame + 8) + " up 0\n";
  }
  static std::string Click(int frame, int x, int y) {
    return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 1) + " down 0\n" + std::to_string(frame + 2) + " up 0\n";
  }

  testing_support::TempDir dir;
};

// The same scripted gestures serve the three tests; each starts the program anew on its own data
// folder, so the tests run side by side.
struct Gestures {
  // The mode buttons and the view switch sit at the top right of the 1920 × 1080 screen; the
  // 2D view shows the default room in the middle, from x 574 to 1346.
  std::string wallsMode, walls, threeD;
};

class PlanDrawingGestures : public PlanDrawing {
 protected:
  const Gestures g{Click(15, 1632, 1050),
                   Gesture(80, 1420, 650, 1820, 650) +    // free
                       Gesture(95, 1740, 650, 1740, 950) +   // from a point on the first wall
                       Gesture(110, 1740, 850, 1500, 850) +  // from a point on the second
                       Gesture(125, 1580, 850, 1580, 650),   // ending on the first wall
                   Click(150, 1878, 1050)};
};

TEST_F(PlanDrawingGestures, WallsDrawnWithTheMouseInTheTwoDViewShowWhereTheyWereDrawn) {
  const engine::Texture2D plan2d = Run("plan", 145, g.wallsMode);
  const engine::Texture2D drawn2d = Run("drawn", 145, g.wallsMode + g.walls);
  // The new walls show in the plan where they were drawn; the rest of the plan stays as it was.
  EXPECT_GT(testing_support::ChangedShare(plan2d, drawn2d, 1560, 630, 1760, 870), 0.3f);
  EXPECT_LT(testing_support::ChangedShare(plan2d, drawn2d, 0, 0, 900, 500), 0.01f);
}

TEST_F(PlanDrawingGestures, WallsDrawnWithTheMouseInTheTwoDViewShowInThreeD) {
  const engine::Texture2D start3d = Run("start", 200, "");
  const engine::Texture2D drawn3d = Run("drawn3d", 200, g.wallsMode + g.walls + g.threeD);
  // Back in 3D the start view is seen again, with the new room beside the default one.
  EXPECT_LT(testing_support::ChangedShare(start3d, drawn3d, 500, 300, 1300, 700), 0.01f);
  EXPECT_GT(testing_support::ChangedShare(start3d, drawn3d, 1380, 800, 1920, 1080), 0.15f);
}

TEST_F(PlanDrawingGestures, WithoutWallsTheSameClicksChangeNothingInThreeD) {
  const engine::Texture2D start3d = Run("start", 200, "");
  const engine::Texture2D empty3d = Run("empty3d", 200, g.wallsMode + g.threeD);
  EXPECT_LT(testing_support::ChangedShare(start3d, empty3d, 0, 0, 1920, 1080), 0.01f);
}

}  // namespace
