// A background picture under the plan, as a person lays it: «2D» → «Подложка» → «Загрузить
// картинку», the file's path typed into the open dialog, back to «Стены». The toolbar's
// «Фон плана» is lit once the plan has its picture, and each click on it hides or shows the picture.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown text of a control with this caption, waited for.
std::optional<person::Box> Shown(person::PersonSession& session, const std::string& caption) {
  const person::UiBoxes boxes = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const person::UiBox* t = b.FindText(caption, true);
        return t && !t->Seen().Empty();
      },
      30s);
  const person::UiBox* t = boxes.FindText(caption, true);
  if (!t || t->Seen().Empty()) return std::nullopt;
  return t->Seen();
}

bool Press(person::PersonSession& session, const std::string& caption) {
  const std::optional<person::Box> b = Shown(session, caption);
  if (!b) return false;
  session.Click(b->CenterX(), b->CenterY());
  session.WaitFrames(4);
  return true;
}

// The face of a toolbar button just above its caption's letters (`caption`: the letters' box).
bool Lit(const person::Image& shot, const person::Box& caption) {
  const std::uint8_t* p = shot.At(caption.CenterX(), caption.y - 3);
  return p[2] > 235 && p[0] < 175 && p[1] > 165 && p[1] < 215;
}

// The share of sampled pixels of the plan's middle in the picture's red.
double RedShare(const person::Image& shot) {
  int red = 0, all = 0;
  for (int y = shot.height / 3; y < 2 * shot.height / 3; y += 8)
    for (int x = shot.width / 3; x < 2 * shot.width / 3; x += 8) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (p[0] > 180 && p[1] < 110 && p[2] < 100) ++red;
    }
  return all ? static_cast<double>(red) / all : 0.0;
}

TEST(PlanBackgroundPersonTest, ALoadedPictureLightsItsToolbarButtonWhoseClicksHideAndShowIt) {
  PERSON_SESSION_OR_SKIP(session);
  const std::filesystem::path picture = session.WorkDir() / "plan.png";
  ASSERT_EQ(std::system(("convert -size 40x30 xc:'#e63319' '" + picture.string() + "'").c_str()), 0);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(Press(session, "2D"));
  const std::optional<person::Box> background = Shown(session, "Фон плана");
  ASSERT_TRUE(background);
  EXPECT_FALSE(Lit(session.Screenshot(), *background)) << "no picture yet";

  ASSERT_TRUE(Press(session, "Подложка"));
  ASSERT_TRUE(Press(session, "Загрузить картинку"));
  ASSERT_TRUE(person::ChooseInFileDialog(session, "Подложка", picture, false, session.WorkDir() / "dialog.png"))
      << "the open dialog comes up and takes the path\n"
      << session.Log();
  ASSERT_TRUE(session.WaitForLog("Substrate picture loaded", 30s)) << session.Log();
  ASSERT_TRUE(Press(session, "Стены"));
  session.WaitFrames(6);
  const person::Image loaded = session.Screenshot(session.WorkDir() / "loaded.png");
  EXPECT_TRUE(Lit(loaded, *background)) << "«Фон плана» is lit once the plan has its picture";
  EXPECT_GT(RedShare(loaded), 0.5) << "the picture lies under the plan";

  session.Click(background->CenterX(), background->CenterY());
  session.WaitFrames(6);
  const person::Image hidden = session.Screenshot(session.WorkDir() / "hidden.png");
  EXPECT_LT(RedShare(hidden), 0.05) << "a click hides the picture";
  EXPECT_TRUE(Lit(hidden, *background)) << "the plan still has its picture";
  session.Click(background->CenterX(), background->CenterY());
  session.WaitFrames(6);
  EXPECT_GT(RedShare(session.Screenshot(session.WorkDir() / "shown.png")), 0.5) << "another shows it again";
}

}  // namespace
