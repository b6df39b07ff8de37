// The interface's colour themes, as a person picks one: «Общее» → «Цветовая тема» shows a swatch
// per theme; a click on «Голубая» repaints the toolbar's buttons (their faces and their labels)
// and keeps the choice, which the next start on the same data folder paints again; «Закрыть»
// closes the chooser.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool InChooser(const person::UiBox& b) { return b.path.rfind("ColorThemesCanvas/", 0) == 0; }

// The shown box of the toolbar's «Снимок» button, or an empty one.
person::Box ToolbarButton(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "ScreenShot" && b.path.rfind("ScreenFrameCanvas/TopPanel/", 0) == 0) return b.Seen();
  return {};
}

// The face of the button: a pixel inside its corner, clear of its label.
struct Rgb {
  int r = -1, g = -1, b = -1;
};
Rgb FaceOf(const person::Image& picture, const person::Box& button) {
  if (picture.Empty() || button.Empty()) return {};
  const std::uint8_t* p = picture.At(button.x + 4, button.y + 4);
  return {p[0], p[1], p[2]};
}
bool Near(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 6 && std::abs(c.g - g) <= 6 && std::abs(c.b - b) <= 6;
}
// The designed face, (0.95, 0.95, 0.95), and the blue theme's, (0.84, 0.9, 0.98).
bool Light(const Rgb& c) { return Near(c, 242, 242, 242); }
bool Blue(const Rgb& c) { return Near(c, 214, 230, 250); }

// Screenshots until the button's face satisfies `ok`, for at most `limit`.
template <class Ok>
Rgb WaitForFace(person::PersonSession& session, const person::Box& button, Ok ok, std::chrono::seconds limit,
                const std::filesystem::path& shot) {
  const auto end = std::chrono::steady_clock::now() + limit;
  Rgb face;
  do {
    face = FaceOf(session.Screenshot(shot), button);
    if (ok(face)) break;
    session.WaitFrames(2);
  } while (std::chrono::steady_clock::now() < end);
  return face;
}

int StoredPreset(const std::filesystem::path& data) {
  std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(data / "settings.sqlite");
  return store ? store->GetInt("CurrentPreset", -1) : -2;
}

TEST(ColorThemesPersonTest, TheBlueThemeRepaintsTheToolbarAndTheNextStartKeepsIt) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const person::Box button = ToolbarButton(session.Boxes());
  ASSERT_FALSE(button.Empty()) << "the toolbar's «Снимок» is on the screen";
  const Rgb designed = FaceOf(session.Screenshot(session.WorkDir() / "designed.png"), button);
  EXPECT_TRUE(Light(designed)) << designed.r << "," << designed.g << "," << designed.b;
  // The company's configuration names no theme of its own: its first, the designed one, is applied.
  EXPECT_EQ(StoredPreset(session.DataDir()), 0) << "the company's theme is applied at start";

  ASSERT_TRUE(person::ClickTopMenuRow(session, "Общее", "Цветовая тема"));
  const person::UiBoxes chooser = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        int names = 0;
        for (const person::UiBox& x : b.boxes)
          if (InChooser(x) && x.IsText() && (x.text == "Светлая" || x.text == "Голубая" || x.text == "Тёплая") &&
              !x.Seen().Empty())
            ++names;
        return names == 3;
      },
      20s);
  const person::Image chooserShot = session.Screenshot(session.WorkDir() / "chooser.png");
  // The demo company's configuration file gives the warm theme its own colours: its swatch shows
  // the file's face colour, (1, 0.88, 0.75), not the program's (0.97, 0.92, 0.84).
  for (const person::UiBox& b : chooser.boxes)
    if (InChooser(b) && b.IsText() && b.text == "Тёплая") {
      const person::Box label = b.Seen();
      const std::uint8_t* p = chooserShot.At(label.CenterX(), label.y - 20);
      EXPECT_TRUE(Near({p[0], p[1], p[2]}, 255, 224, 191)) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    }
  const person::UiBox* blue = nullptr;
  const person::UiBox* close = nullptr;
  for (const person::UiBox& b : chooser.boxes) {
    if (InChooser(b) && b.IsText() && b.text == "Голубая") blue = &b;
    if (InChooser(b) && b.IsControl() && b.name == "Закрыть") close = &b;
  }
  ASSERT_NE(blue, nullptr) << "the chooser names the blue theme";
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(ToolbarButton(chooser).Empty());
  session.Click(blue->Seen().CenterX(), blue->Seen().CenterY());
  const Rgb painted = WaitForFace(session, button, Blue, 20s, session.WorkDir() / "blue.png");
  EXPECT_TRUE(Blue(painted)) << painted.r << "," << painted.g << "," << painted.b;
  EXPECT_EQ(StoredPreset(session.DataDir()), 1) << "the choice is kept";

  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  const person::UiBoxes closed = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        for (const person::UiBox& x : b.boxes)
          if (InChooser(x) && !x.Seen().Empty()) return false;
        return true;
      },
      20s);
  for (const person::UiBox& b : closed.boxes) EXPECT_FALSE(InChooser(b) && !b.Seen().Empty()) << b.path;
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);

  // The next start paints the kept theme.
  person::SessionOptions again;
  again.dataDir = session.DataDir();
  PERSON_SESSION_OR_SKIP(second, again);
  ASSERT_TRUE(second.WaitForText("Гостиная", 120s)) << second.Log();
  const person::Box button2 = ToolbarButton(second.Boxes());
  ASSERT_FALSE(button2.Empty());
  const Rgb kept = WaitForFace(second, button2, Blue, 20s, second.WorkDir() / "kept.png");
  EXPECT_TRUE(Blue(kept)) << kept.r << "," << kept.g << "," << kept.b;
  EXPECT_EQ(second.Stop(), 0);
}

}  // namespace
