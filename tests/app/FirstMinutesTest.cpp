// The running program driven as a new user would: scripted mouse, keys, typing and window sizes
// against the default room, each result read off the screenshot of what the window shows.
// Screen coordinates are pixels from the lower left corner of the 1920 × 1080 headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/lib/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_first_minutes_test_file {

namespace {

// The controls at the top right, laid out from the right edge (see the plan editor's buttons).
constexpr int kTopRow = 1050;
constexpr int kNodesButton = 1562, kWallsButton = 1632, kSubstrateButton = 1715, k2dButton = 1808, k3dButton = 1878;
constexpr int kLoadButtonX = 1680, kLoadButtonY = 1008;
// Above the caption of the toolbar's «Фон плана».
constexpr int kBackgroundButtonX = 418, kBackgroundButtonY = 1022;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class FirstMinutes : public ::testing::Test {
 protected:
  ~FirstMinutes() override { engine::Paths::SetPersistentDataPath({}); }

  engine::Texture2D Run(const std::string& name, int frames, const std::string& script,
                        std::vector<std::string> extra = {}) {
    const auto input = dir / (name + ".txt");
    const auto shot = dir / (name + ".png");
    std::ofstream(input) << script;
    std::vector<std::string> args{"--headless", "--after-start", "--frames", std::to_string(frames), "--input", input.string(),
                                  "--screenshot", shot.string()};
    if (extra.empty()) extra = {"--data-dir", (dir / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(interior::RunApplication(args), 0);
    std::ifstream f(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    engine::Texture2D image(2, 2);
    EXPECT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    return image;
  }
  static Rgb At(const engine::Texture2D& image, int x, int y) {
    const engine::Color c = image.GetPixel(x, y);
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
  }
  static std::string Click(int frame, int x, int y) {
    return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 1) + " down 0\n" + std::to_string(frame + 2) + " up 0\n";
  }
  // The share of sampled pixels of a rectangle that differ between two pictures.
  static float Changed(const engine::Texture2D& a, const engine::Texture2D& b, int x0 = 0, int y0 = 0, int x1 = 1920,
                       int y1 = 1080) {
    int changed = 0, all = 0;
    for (int y = y0; y < y1; y += 6)
      for (int x = x0; x < x1; x += 6) {
        const Rgb p = At(a, x, y), q = At(b, x, y);
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 25;
        ++all;
      }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
  }
  // The plan editor's wall colour and the labels' text colour.
  static bool IsWall(const Rgb& p) { return std::abs(p.r - 64) < 12 && std::abs(p.g - 64) < 12 && std::abs(p.b - 77) < 14; }
  static bool IsText(const Rgb& p) { return p.r < 45 && p.g < 45 && p.b < 45; }
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void Add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
    bool Empty() const { return x1 < 0; }
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
  };
  // Like Find, but only where the test holds in a cross of `r` pixels round the point: solid bands
  // such as walls, not the edges of letters.
  template <class Test>
  static Box FindSolid(const engine::Texture2D& image, Test test, int x0, int y0, int x1, int y1, int step, int r) {
    Box box;
    for (int y = y0; y < y1; y += step)
      for (int x = x0; x < x1; x += step)
        if (test(At(image, x, y)) && test(At(image, x - r, y)) && test(At(image, x + r, y)) &&
            test(At(image, x, y - r)) && test(At(image, x, y + r)))
          box.Add(x, y);
    return box;
  }
  template <class Test>
  static Box Find(const engine::Texture2D& image, Test test, int x0 = 0, int y0 = 0, int x1 = 1920, int y1 = 1080, int step = 1) {
    Box box;
    for (int y = y0; y < y1; y += step)
      for (int x = x0; x < x1; x += step)
        if (test(At(image, x, y))) box.Add(x, y);
    return box;
  }

  const std::string twoD = Click(0, k2dButton, kTopRow);
  testing_support::TempDir dir;
};

TEST_F(FirstMinutes, TheFirstDragMovesTheViewOnlyByWhatThePointerMoved) {
  // The same 30 px drag, once with the pointer known before it and once starting the pointer's
  // life (as when the window opens under a resting pointer): the views agree.
  for (int button : {0, 1}) {
    SCOPED_TRACE(button);
    const std::string b = std::to_string(button);
    const std::string drag = "5 down " + b + "\n6 move-by 10 0\n7 move-by 10 0\n8 move-by 10 0\n9 up " + b + "\n";
    const engine::Texture2D known = Run("known" + b, 40, "0 move 960 540\n" + drag);
    const engine::Texture2D first = Run("first" + b, 40, "5 move 960 540\n" + drag);
    EXPECT_LT(Changed(known, first), 0.02f);
  }
}

TEST_F(FirstMinutes, TheStartViewShowsTheFloorWithTheGridAroundTheRoom) {
  // Late enough that the start loading screen has gone (the start flow ends once the content
  // server has answered or failed).
  const engine::Texture2D start = Run("start", 90, "");
  // The floor (the brightest surface) shows over the front wall.
  const Box floor = Find(start, [](const Rgb& p) { return p.r > 245 && p.g > 245 && p.b > 245; }, 0, 0, 1920, 1080, 4);
  ASSERT_FALSE(floor.Empty());
  EXPECT_GT(floor.Height(), 100);
  // Grid lines (grey on the blue background) on both sides of the room, below it too.
  auto grid = [](const Rgb& p) { return std::abs(p.r - p.b) < 30 && p.r > 110 && p.r < 200; };
  EXPECT_FALSE(Find(start, grid, 0, 100, 400, 500, 2).Empty());
  EXPECT_FALSE(Find(start, grid, 1520, 100, 1920, 500, 2).Empty());
}

TEST_F(FirstMinutes, TheTwoDViewFramesTheRoomsAndZoomsOutBeyondItsStartScale) {
  const engine::Texture2D plan = Run("plan", 30, twoD);
  // Above the saved views' button at the lower left, below the top buttons; the wall bands, not
  // the letters of the wall settings under the view.
  const Box walls = FindSolid(plan, IsWall, 0, 60, 1920, 1000, 2, 4);
  ASSERT_FALSE(walls.Empty());
  // The whole outline is on screen, about in the middle.
  EXPECT_GT(walls.x0, 100);
  EXPECT_LT(walls.x1, 1820);
  EXPECT_GT(walls.y0, 80);
  EXPECT_LT(walls.y1, 980);
  EXPECT_NEAR((walls.x0 + walls.x1) / 2, 960, 60);
  EXPECT_NEAR((walls.y0 + walls.y1) / 2, 540, 60);
  std::string out = twoD + "5 move 960 540\n";
  for (int frame = 10; frame < 30; ++frame) out += std::to_string(frame) + " scroll -1\n";
  const engine::Texture2D zoomed = Run("zoomed", 80, out);
  const Box smaller = FindSolid(zoomed, IsWall, 0, 60, 1920, 1000, 2, 4);
  ASSERT_FALSE(smaller.Empty());
  EXPECT_LT(smaller.Width(), walls.Width() * 9 / 10);
}

TEST_F(FirstMinutes, WallLengthLabelsReadAlongTheirWallsOutsideThem) {
  const engine::Texture2D plan = Run("labels", 30, twoD);
  // The top wall's band along the middle column, and the left wall's along the middle row.
  const Box top = Find(plan, IsWall, 955, 700, 966, 1000);
  const Box left = Find(plan, IsWall, 300, 535, 960, 546);
  ASSERT_FALSE(top.Empty());
  ASSERT_FALSE(left.Empty());
  // No label text is drawn over a wall.
  EXPECT_TRUE(Find(plan, IsText, 700, top.y0, 1220, top.y1 + 1).Empty());
  EXPECT_TRUE(Find(plan, IsText, left.x0, 300, left.x1 + 1, 780).Empty());
  // The top wall's label lies above it, as a line of text; the left wall's beside it, turned
  // to run up the wall.
  const Box above = Find(plan, IsText, 860, top.y1 + 1, 1060, top.y1 + 40);
  ASSERT_FALSE(above.Empty());
  EXPECT_GT(above.Width(), above.Height());
  const Box beside = Find(plan, IsText, left.x0 - 40, 440, left.x0, 640);
  ASSERT_FALSE(beside.Empty());
  EXPECT_GT(beside.Height(), beside.Width());
}

TEST_F(FirstMinutes, TheModeButtonsShowTheCurrentModeAndHoldTheirLabels) {
  // The quality level chosen before: a first measurement on a slow machine may end within these
  // frames and change the look of the view behind the buttons.
  {
    std::filesystem::create_directories(dir / "data");
    auto store = engine::SettingsStore::Open(dir / "data" / "settings.sqlite");
    ASSERT_TRUE(store->SetInt("AutoQuality", 1));
    store->Save();
  }
  const engine::Texture2D walls = Run("walls-mode", 30, Click(0, kWallsButton, kTopRow));
  auto highlighted = [](const Rgb& p) { return p.b > 230 && p.r > 120 && p.r < 170; };
  auto face = [&](const Rgb& p) { return highlighted(p) || (p.r > 225 && p.g > 225 && p.b > 225); };
  // Off the label, near the top edge of each mode button: the current one is highlighted.
  EXPECT_TRUE(highlighted(At(walls, kWallsButton - 25, kTopRow + 14)));
  EXPECT_FALSE(highlighted(At(walls, kNodesButton - 25, kTopRow + 14)));
  EXPECT_FALSE(highlighted(At(walls, kSubstrateButton - 35, kTopRow + 14)));
  // Every letter of the labels lies on a button's face, not on the scene beside it.
  const int y0 = kTopRow - 12, y1 = kTopRow + 12;
  for (int y = y0; y < y1; ++y)
    for (int x = 1450; x < 1920; ++x) {
      if (!IsText(At(walls, x, y))) continue;
      int faces = 0;
      for (int dx = -4; dx <= 4; ++dx) faces += face(At(walls, x + dx, kTopRow + 14)) ? 1 : 0;
      ASSERT_EQ(faces, 9) << "label text at " << x << ", " << y << " off its button";
    }
}

TEST_F(FirstMinutes, ASelectedNodeIsHighlightedAndDeleteRemovesIt) {
  // The top left corner of the default room in the 2D view.
  const std::string select = twoD + Click(20, 574, 927);
  const engine::Texture2D selected = Run("node", 40, select);
  const Rgb node = At(selected, 574, 927);
  EXPECT_TRUE(node.b > 200 && node.r < 60 && node.g < 60) << node.r << " " << node.g << " " << node.b;
  const engine::Texture2D removed = Run("node-deleted", 60, select + "30 key-down delete\n31 key-up delete\n");
  // The corner's two walls became one: the top wall's left half is gone.
  EXPECT_TRUE(IsWall(At(selected, 700, 925)));
  EXPECT_FALSE(IsWall(At(removed, 700, 925)));
}

TEST_F(FirstMinutes, TheSubstrateButtonLoadsAPictureOrSaysWhyNot) {
  engine::Texture2D picture(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.SetPixel(x, y, engine::Color(0.9f, 0.2f, 0.1f, 1));
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  std::ofstream(dir / "plan.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                          static_cast<std::streamsize>(png.size()));
  std::ofstream(dir / "notes.txt") << "not a picture";
  const std::string mode = Click(0, kSubstrateButton, kTopRow);
  const engine::Texture2D shown = Run("substrate", 20, mode);
  // The load button appears under the mode buttons in the substrate mode.
  const Rgb load = At(shown, kLoadButtonX - 60, kLoadButtonY + 12);
  EXPECT_TRUE(load.r > 225 && load.g > 225 && load.b > 225);
  struct Case {
    std::string file, log;
    bool loaded;
  };
  for (const Case& c : {Case{"plan.png", "Substrate picture loaded", true},
                        Case{"missing.png", "нет такого файла", false},
                        Case{"notes.txt", "это не картинка", false}}) {
    SCOPED_TRACE(c.file);
    testing_support::LogCapture logs;
    // The load button, the path field of its dialog, the path typed, the dialog's load button;
    // then back to editing the walls.
    const std::string script = mode + Click(20, kLoadButtonX, kLoadButtonY) + Click(30, 960, 556) + "35 text " +
                               (dir / c.file).string() + "\n" + Click(40, 1155, 425) + Click(55, kWallsButton, kTopRow);
    const engine::Texture2D after = Run("load", 70, script);
    EXPECT_EQ(logs.Has(engine::LogType::Log, c.log), c.loaded);
    EXPECT_EQ(logs.Has(engine::LogType::Warning, c.log), !c.loaded);
    // A refusal is told in a toast at the bottom of the screen; a picture is not.
    const Box toast = Find(after, [](const Rgb& p) { return p.r > 235 && p.g > 235 && p.b > 235; }, 500, 118, 1420, 152, 2);
    EXPECT_EQ(toast.Empty(), c.loaded);
    // A loaded picture is shown with its own colours, under the middle of the view.
    const Rgb middle = At(after, 700, 300);
    EXPECT_EQ(middle.r > 180 && middle.g < 110 && middle.b < 100, c.loaded)
        << middle.r << " " << middle.g << " " << middle.b;
    // The toolbar's «Фон плана» is lit once the plan has its picture, plain while it has none.
    const Rgb face = At(after, kBackgroundButtonX, kBackgroundButtonY);
    EXPECT_EQ(face.b > 240 && face.r < 170, c.loaded) << face.r << " " << face.g << " " << face.b;
  }
}

TEST_F(FirstMinutes, TheTopButtonsKeepToTheTopRightCornerAtEverySize) {
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{1000, 600}, Size{1400, 800}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    const engine::Texture2D image = Run("size", 10, "2 size " + std::to_string(s.w) + " " + std::to_string(s.h) + "\n");
    ASSERT_EQ(image.GetWidth(), s.w);
    ASSERT_EQ(image.GetHeight(), s.h);
    // The faces of the 3D and 2D buttons, beside their labels, 10 px from the right edge (the
    // shown view's, 3D, lit blue, the other plain); below 1920 x 1080 the interface is scaled down
    // with the window.
    const float k = std::min({1.0f, s.w / 1920.0f, s.h / 1080.0f});
    const Rgb threeD = At(image, s.w - static_cast<int>(16 * k), s.h - static_cast<int>(36 * k));
    EXPECT_TRUE(threeD.b > 240 && threeD.r < 175 && threeD.g > 165 && threeD.g < 215)
        << threeD.r << " " << threeD.g << " " << threeD.b;
    const Rgb twoD = At(image, s.w - static_cast<int>(86 * k), s.h - static_cast<int>(36 * k));
    EXPECT_TRUE(twoD.r > 225 && twoD.g > 225 && twoD.b > 225) << twoD.r << " " << twoD.g << " " << twoD.b;
  }
}

TEST_F(FirstMinutes, ASettingsProblemShowsAToastOnScreen) {
  std::ofstream(dir / "a-file") << "a data folder that is a file";
  auto white = [](const Rgb& p) { return p.r > 235 && p.g > 235 && p.b > 235; };
  const engine::Texture2D bad = Run("bad-data", 30, "", {"--data-dir", (dir / "a-file").string()});
  const engine::Texture2D sound = Run("sound-data", 30, "");
  // The toast's text on its dark bar at the bottom centre, only when the settings are kept in memory
  // (searched between the catalog and the camera panel, whose faces are white too: the whole line).
  const Box text = Find(bad, white, 340, 118, 1500, 152);
  ASSERT_FALSE(text.Empty());
  EXPECT_GT(text.Width(), 300);
  const Rgb bar = At(bad, text.x0 - 8, (text.y0 + text.y1) / 2);
  EXPECT_TRUE(bar.r < 70 && bar.g < 70 && bar.b < 70);
  EXPECT_TRUE(Find(sound, white, 500, 118, 1420, 152).Empty());
}

TEST_F(FirstMinutes, ACtrlZChordPressedWithinOneFrameUndoes) {
  // Select the top wall, delete it, then Ctrl down, Z down and Ctrl up between two frames.
  const std::string remove = twoD + Click(20, 960, 925) + "30 key-down delete\n31 key-up delete\n";
  const engine::Texture2D plan = Run("plan", 60, twoD);
  const engine::Texture2D removed = Run("removed", 60, remove);
  const engine::Texture2D undone =
      Run("undone", 60, remove + "40 key-down ctrl\n40 key-down z\n40 key-up ctrl\n41 key-up z\n");
  EXPECT_GT(Changed(plan, removed), 0.1f);
  EXPECT_LT(Changed(plan, undone), 0.03f);
}

}  // namespace

}  // namespace app_first_minutes_test_file
