// The running program driven by scripted pointer input: the room camera orbits, pans and zooms
// the start view of the default room (checked on the screenshots), and bad scripts are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/lib/Application.h"
#include "app/lib/InputScript.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

namespace {

// Fixture that runs the whole program headless once per script and reduces each final screenshot
// to numbers. A test compares those numbers with a run in which the pointer never drags or
// scrolls, so no reference image is needed.
class ScriptedCameraInput : public ::testing::Test {
 protected:
  // The data path is process-wide and would outlive the test. This body runs before the member
  // `dir` is destroyed, so the path is cleared first.
  ~ScriptedCameraInput() override { engine::Paths::SetPersistentDataPath({}); }

  // What the room covers in the screenshot after 40 frames of the script, right of the catalog
  // panel that stands along the left edge (up to x 338).
  static constexpr int kLeftOfTheScene = 344;
  // `samples` keeps background points too, in the same row-by-row order for each run, so equal
  // indices in two runs of equal picture size mean the same screen position.
  struct Coverage {
    int pixels = 0;  // sampled pixels that are not background
    float centreX = 0;
    std::vector<engine::Color> samples;
  };
  // The share of sampled pixels whose colour differs between two runs.
  static float Changed(const Coverage& a, const Coverage& b) {
    int changed = 0;
    for (std::size_t i = 0; i < a.samples.size() && i < b.samples.size(); ++i) {
      const engine::Color d = a.samples[i] - b.samples[i];
      // Adds 1 when the three channel differences sum to more than 0.1: 0.04 in each channel
      // (0.12) counts, 0.03 in each (0.09) does not.
      changed += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.1f;
    }
    // An empty first run gives 0 instead of dividing by zero.
    return a.samples.empty() ? 0.0f : static_cast<float>(changed) / static_cast<float>(a.samples.size());
  }
  // `name` becomes the file name of both script and screenshot, so runs within one test need
  // different names. Scripted input has to end well before frame 40 to show in the picture.
  Coverage Run(const std::string& name, const std::string& script) {
    const auto input = dir / (name + ".txt");
    const auto shot = dir / (name + ".png");
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the program opens it.
    std::ofstream(input) << script;
    EXPECT_EQ(interior::RunApplication({"--headless", "--after-start", "--frames", "40", "--input", input.string(), "--screenshot",
                                        shot.string(), "--data-dir", dir.Path().string()}),
              0);
    std::ifstream f(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    engine::Texture2D image(2, 2);
    EXPECT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    const engine::Color background = image.GetPixel(2, 2);
    Coverage c;
    // Every eighth pixel both ways is enough for shares and averages. A 1920 by 1080 picture gives
    // 197 columns by 135 rows, or 26595 samples.
    for (int y = 0; y < image.GetHeight(); y += 8)
      for (int x = kLeftOfTheScene; x < image.GetWidth(); x += 8) {
        const engine::Color p = image.GetPixel(x, y);
        c.samples.push_back(p);
        // Anything within 0.1 of the reference pixel, summed over the channels, is background: it
        // stays in `samples` but adds nothing to the count or the centre.
        if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) < 0.1f)
          continue;
        ++c.pixels;
        c.centreX += static_cast<float>(x);
      }
    // Until here `centreX` is a sum of x positions; it becomes their mean, and stays 0 if nothing
    // was covered.
    if (c.pixels > 0) c.centreX /= static_cast<float>(c.pixels);
    return c;
  }
  // `count` frames from `first` of one command.
  static std::string Repeat(int first, int count, const std::string& command) {
    // Each line ends in a newline, so pieces can be joined directly: `Repeat(6, 10, ...)` fills
    // frames 6 to 15, leaving 16 for the button release.
    std::string s;
    for (int i = first; i < first + count; ++i) s += std::to_string(i) + " " + command + "\n";
    return s;
  }

  testing_support::TempDir dir;
};

TEST_F(ScriptedCameraInput, TheMouseOrbitsPansAndZoomsTheDefaultRoom) {
  // Puts the pointer over the scene, clear of the panel, before a button goes down or the wheel
  // turns.
  const std::string centre = "0 move 960 540\n";
  const Coverage still = Run("still", centre);
  // Stops the test here if the room is hardly visible, since the ratios below divide by this
  // count.
  ASSERT_GT(still.pixels, 1000);
  // Ten moves of 12 make a drag of 120 pixels to the right, all between press and release.
  const Coverage orbit = Run("orbit", centre + "5 down 1\n" + Repeat(6, 10, "move-by 12 0") + "16 up 1\n");
  // 250 pixels to the left in total; the check below asks only that the room's centre shifts by
  // more than 40.
  const Coverage pan = Run("pan", centre + "5 down 0\n" + Repeat(6, 10, "move-by -25 0") + "16 up 0\n");
  const Coverage zoom = Run("zoom", centre + Repeat(5, 8, "scroll 1"));
  // The right button turns the view: the room is seen from another side, about as large.
  EXPECT_GT(Changed(orbit, still), 0.08f);  // the room covers about a quarter of the picture
  EXPECT_NEAR(static_cast<float>(orbit.pixels) / static_cast<float>(still.pixels), 1.0f, 0.3f);
  // The left button drags the room along with the pointer.
  EXPECT_LT(pan.centreX, still.centreX - 40.0f);
  // Tighter than for the orbit, because panning should shift the room while hardly changing its
  // size.
  EXPECT_NEAR(static_cast<float>(pan.pixels) / static_cast<float>(still.pixels), 1.0f, 0.1f);
  // The wheel brings the camera closer: the room fills more of the picture.
  EXPECT_GT(zoom.pixels, still.pixels * 3 / 2);
}

TEST_F(ScriptedCameraInput, ScriptsAreReadLineByLineAndBadLinesNamed) {
  std::string error;
  const auto script = interior::InputScript::Parse(
      "# comment\n\n0 move 10 20\n3 down 1\n4 move-by -2.5 1\n5 scroll -1\n6 up 1\n7 key-down ctrl\n7 key-up z\n"
      "8 text /tmp/a b.png\n9 size 1000 600\n",
      error);
  ASSERT_TRUE(script) << error;
  // Eleven lines give nine events: the comment and the blank line produce none, yet blank and
  // comment lines don't disturb the order of the rest.
  ASSERT_EQ(script->Events().size(), 9u);
  EXPECT_EQ(script->Events()[2].kind, interior::InputScript::Kind::MoveBy);
  EXPECT_FLOAT_EQ(script->Events()[2].x, -2.5f);
  EXPECT_EQ(script->Events()[5].key, engine::KeyCode::LeftControl);
  EXPECT_EQ(script->Events()[6].kind, interior::InputScript::Kind::KeyUp);
  EXPECT_EQ(script->Events()[6].key, engine::KeyCode::Z);
  EXPECT_EQ(script->Events()[7].text, "/tmp/a b.png");  // the rest of the line, spaces kept
  // A size event carries the width in `x` and the height in `y`.
  EXPECT_FLOAT_EQ(script->Events()[8].y, 600.0f);
  struct Case {
    std::string text, error;
  };
  for (const Case& c : {Case{"x move 1 2", "line 1: \"x\" is not a frame number"},
                        Case{"0 move 1 2\n1 jump", "line 2: unknown command \"jump\""},
                        Case{"0 down 3", "line 1: down needs a button 0, 1 or 2"},
                        Case{"-1 up 0", "line 1: \"-1\" is not a frame number"},
                        Case{"0 move 1", "line 1: move needs two numbers"},
                        Case{"0 scroll nan", "line 1: scroll needs a number of notches"},
                        Case{"0 key-down hyper", "line 1: key-down needs a key name"},
                        Case{"0 key-up", "line 1: key-up needs a key name"},
                        Case{"0 text", "line 1: text needs something to type"},
                        Case{"0 size 0 600", "line 1: size needs a width and a height"},
                        Case{"0 size 800", "line 1: size needs a width and a height"}}) {
    // Cleared so that a message left by the previous case cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(interior::InputScript::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // A script that cannot be read or parsed stops the program before it starts.
  const auto bad = dir / "bad.txt";
  std::ofstream(bad) << "0 fly\n";
  // Exit code 2 marks a refused script, as opposed to the 0 of a normal run.
  EXPECT_EQ(interior::RunApplication({"--headless", "--frames", "1", "--input", bad.string()}), 2);
  EXPECT_EQ(interior::RunApplication({"--headless", "--frames", "1", "--input", (dir / "missing.txt").string()}), 2);
}

}  // namespace

namespace {

using Kind = interior::InputScript::Kind;

// Steps without a number start at a running frame. The tap sets it to 10 and the first wait to 12;
// `hold` releases at 15 but leaves it at 12, so the half second (30 frames) leads to 42. The drag
// restarts it at 20 and moves it on to its release at 24, where the shot lands.
TEST(InputScriptSteps, KeysTextDragsWaitsAndShotsBecomeEventsOnTheirFrames) {
  std::string error;
  const auto script = interior::InputScript::Parse(
      "10 tap lctrl z\n"
      "wait 2\n"
      "hold right 3\n"
      "wait 0.5s\n"
      "text Кухня 2\n"
      "20 drag 1 5 5 25 45 2\n"
      "shot after-drag\n",
      error, "/tmp/shots");
  ASSERT_TRUE(script) << error;
  struct Expected {
    long long frame;
    Kind kind;
  };
  // Events come out sorted by frame, not in script order: the text on 42 is written before the
  // drag but listed last. Within frame 24 the release stays ahead of the shot.
  const std::vector<Expected> expected = {
      {10, Kind::KeyDown}, {10, Kind::KeyDown}, {10, Kind::KeyUp}, {10, Kind::KeyUp},  // the chord, in one frame
      {12, Kind::KeyDown},                                                             // right held ...
      {15, Kind::KeyUp},                                                               // ... 3 frames
      {20, Kind::Move},    {21, Kind::Down},    {22, Kind::Move},  {23, Kind::Move},  {24, Kind::Up},
      {24, Kind::Shot},    {42, Kind::Text},  // 12 + 30 frames of half a second
  };
  // Fatal on a mismatch, because the loop and the checks below index by position.
  ASSERT_EQ(script->Events().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(script->Events()[i].frame, expected[i].frame);
    EXPECT_EQ(script->Events()[i].kind, expected[i].kind);
  }
  const auto& e = script->Events();
  EXPECT_EQ(e[0].key, engine::KeyCode::LeftControl);
  EXPECT_EQ(e[1].key, engine::KeyCode::Z);
  EXPECT_EQ(e[2].key, engine::KeyCode::Z) << "released in the reverse order";
  EXPECT_EQ(e[4].key, engine::KeyCode::RightArrow);
  // Two steps from (5, 5) to (25, 45) pass through (15, 25) and finish exactly on the end point.
  EXPECT_FLOAT_EQ(e[8].x, 15.0f) << "the drag's half-way point";
  EXPECT_FLOAT_EQ(e[9].y, 45.0f);
  EXPECT_EQ(e[7].button, 1);
  // The third argument of `Parse` is the folder for shots, and `.png` is added to the bare name.
  EXPECT_EQ(e[11].text, "/tmp/shots/after-drag.png");
  EXPECT_EQ(e[12].text, "Кухня 2");
  // The frame asked for is the shot's own: 24 finds it, 23 does not.
  EXPECT_EQ(script->ShotsAfter(24).size(), 1u);
  EXPECT_TRUE(script->ShotsAfter(23).empty());
  // The highest frame of any event, although the script's last line falls on 24.
  EXPECT_EQ(script->LastFrame(), 42);
}

TEST(InputScriptSteps, BadStepsNameTheirLine) {
  struct Case {
    std::string text, error;
  };
  // Zero is refused as a hold length and as a number of drag steps. `wait` is relative to the
  // running frame, so a frame number before it is an error.
  for (const Case& c : {Case{"tap", "line 1: tap needs at least one key name"},
                        Case{"0 tap hyper", "line 1: \"hyper\" is not a key name"},
                        Case{"hold a 0", "line 1: hold needs a key name and a number of frames"},
                        Case{"move 1 1\nwait soon", "line 2: wait needs a number of frames or of seconds"},
                        Case{"3 wait 2", "line 1: wait takes no frame number"},
                        Case{"drag 3 0 0 1 1", "line 1: drag needs a button 0, 1 or 2"},
                        Case{"drag 0 0 0 1 1 0", "line 1: drag needs"},
                        Case{"text", "line 1: text needs something to type"},
                        Case{"shot", "line 1: shot needs one file name"},
                        Case{"key-up f13", "line 1: key-up needs a key name"},
                        Case{"7", "line 1: a frame with no command"}}) {
    std::string error;
    EXPECT_FALSE(interior::InputScript::Parse(c.text, error)) << c.text;
    // Matches part of the message, so a case may give only its beginning, as `drag needs` does.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
