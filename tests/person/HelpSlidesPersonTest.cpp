// The help slides as a person meets them. «Общее» → «Помощь» opens the planner's help on its
// first slide: the demo pack's picture and text, a toggle per slide and no left arrow. A toggle
// jumps to its slide, the arrows walk the slides (the left one from the first slide only hidden),
// going right past the last slide closes the help and the next opening starts on the first slide
// again; «Видео» hands the video channel to the desktop's browser, «Руководство» asks first and
// opens the online manual; a click beside the window closes it.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tools/demo_factory/lib/DemoHelpSlides.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kHelp = "HelpCanvas/";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The help's shown element named `name`, or null.
const person::UiBox* HelpBox(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && StartsWith(b.path, kHelp) && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The title of the slide on show (its object's name), "" when none is.
std::string ShownSlide(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes) {
    if (!StartsWith(b.path, std::string(kHelp) + "HelpPanel/HelpWindow/HelpContent/HelpSlides/") || b.Seen().Empty()) continue;
    if (b.name != "Image") continue;
    // .../HelpSlides/<set>/<slide>/Image
    const std::string path = b.path.substr(0, b.path.size() - std::string("/Image").size());
    return path.substr(path.rfind('/') + 1);
  }
  return {};
}

// The shown toggles, left to right.
std::vector<const person::UiBox*> Toggles(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox& b : boxes.boxes)
    if (StartsWith(b.name, "HelpToggle") && StartsWith(b.path, std::string(kHelp) + "HelpPanel/HelpWindow/HelpContent/HelpToggles/") &&
        !b.Seen().Empty())
      out.push_back(&b);
  std::sort(out.begin(), out.end(), [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().x < b->Seen().x; });
  return out;
}

void ClickBox(person::PersonSession& session, const person::UiBox& box) {
  session.Click(box.Seen().CenterX(), box.Seen().CenterY());
}

// Waits until slide `title` is on show and returns the screen then.
person::UiBoxes WaitForSlide(person::PersonSession& session, const std::string& title) {
  return session.WaitForBoxes([&](const person::UiBoxes& b) { return ShownSlide(b) == title; }, 20s);
}

// «Общее» → «Помощь», then the dropped menu gone (it fades over the help's top row).
bool OpenTheHelp(person::PersonSession& session) {
  if (!person::ClickTopMenuRow(session, "Общее", "Помощь")) return false;
  const auto menuGone = [](const person::UiBoxes& b) {
    for (const person::UiBox& x : b.boxes)
      if (StartsWith(x.path, "ShowupMenuCanvas/") && !x.Seen().Empty()) return false;
    return true;
  };
  return menuGone(session.WaitForBoxes(menuGone, 20s));
}

bool HelpGone(const person::UiBoxes& boxes) { return HelpBox(boxes, "HelpWindow") == nullptr; }

// The click that closed the help went no further: the room's walls behind it stay unselected
// (a selected wall opens its panel, «Стена»).
void ExpectNothingSelectedBehind(person::PersonSession& session, const char* what) {
  session.WaitFrames(10);
  EXPECT_EQ(session.Boxes().FindText("Стена", true), nullptr) << what << " selected what lay under the help";
}

TEST(HelpSlidesPersonTest, TheHelpOpensOnItsFirstSlideWalksItsSlidesAndCloses) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  EXPECT_TRUE(HelpGone(session.Boxes())) << "the help does not open by itself";
  ExpectNothingSelectedBehind(session, "the start");

  ASSERT_TRUE(OpenTheHelp(session));
  person::UiBoxes shown = WaitForSlide(session, demo_factory::kPlanerHelpSlides[0]);
  session.Screenshot(session.WorkDir() / "help-first-slide.png");
  ASSERT_EQ(ShownSlide(shown), demo_factory::kPlanerHelpSlides[0]) << session.Log();
  const person::UiBox* text = shown.FindText("Нарисуйте стены комнаты на плане и задайте их длину.", true);
  ASSERT_NE(text, nullptr) << "the slide's text";
  EXPECT_FALSE(text->Seen().Empty());
  ASSERT_EQ(Toggles(shown).size(), 3u) << "a toggle per slide";
  EXPECT_EQ(HelpBox(shown, "LeftSlide"), nullptr) << "no left arrow on the first slide";
  ASSERT_NE(HelpBox(shown, "RightSlide"), nullptr);
  // The slide lies inside the window, clear of the arrows, the toggles and the buttons.
  const person::Box window = HelpBox(shown, "HelpWindow")->Seen();
  const person::UiBox* picture = nullptr;
  for (const person::UiBox& b : shown.boxes)
    if (b.name == "Image" && StartsWith(b.path, std::string(kHelp) + "HelpPanel/HelpWindow/HelpContent/HelpSlides/") && !b.Seen().Empty())
      picture = &b;
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->Seen().Inside(window));
  for (const char* other : {"RightSlide", "Видео", "Руководство"}) {
    const person::UiBox* o = HelpBox(shown, other);
    ASSERT_NE(o, nullptr) << other;
    EXPECT_FALSE(picture->Seen().Overlaps(o->Seen())) << other;
  }
  for (const person::UiBox* t : Toggles(shown)) EXPECT_FALSE(picture->Seen().Overlaps(t->Seen()));

  // The third toggle shows the third slide; the left arrow comes.
  ClickBox(session, *Toggles(shown)[2]);
  shown = WaitForSlide(session, demo_factory::kPlanerHelpSlides[2]);
  ASSERT_EQ(ShownSlide(shown), demo_factory::kPlanerHelpSlides[2]);
  const person::UiBox* left = HelpBox(shown, "LeftSlide");
  ASSERT_NE(left, nullptr) << "the left arrow shows off the first slide";
  ClickBox(session, *left);
  shown = WaitForSlide(session, demo_factory::kPlanerHelpSlides[1]);
  ASSERT_EQ(ShownSlide(shown), demo_factory::kPlanerHelpSlides[1]);
  session.Screenshot(session.WorkDir() / "help-second-slide.png");
  ASSERT_NE(shown.FindText("Перетащите мебель", false), nullptr);
  // Right twice: the last slide, then past it the help closes.
  ClickBox(session, *HelpBox(shown, "RightSlide"));
  shown = WaitForSlide(session, demo_factory::kPlanerHelpSlides[2]);
  ASSERT_EQ(ShownSlide(shown), demo_factory::kPlanerHelpSlides[2]);
  ClickBox(session, *HelpBox(shown, "RightSlide"));
  shown = session.WaitForBoxes(HelpGone, 20s);
  ASSERT_TRUE(HelpGone(shown)) << "going right past the last slide closes the help";
  ExpectNothingSelectedBehind(session, "the arrow's click");

  // Opened again, it starts on the first slide.
  ASSERT_TRUE(OpenTheHelp(session));
  shown = WaitForSlide(session, demo_factory::kPlanerHelpSlides[0]);
  ASSERT_EQ(ShownSlide(shown), demo_factory::kPlanerHelpSlides[0]);
  EXPECT_EQ(HelpBox(shown, "LeftSlide"), nullptr);

  // The video channel goes to the desktop's browser.
  const person::UiBox* video = HelpBox(shown, "Видео");
  ASSERT_NE(video, nullptr);
  ClickBox(session, *video);
  ASSERT_TRUE(person::WaitUntil([&] { return session.OpenedLinks().size() == 1; }, 20s)) << session.Log();
  EXPECT_EQ(session.OpenedLinks().front(), (std::vector<std::string>{"https://www.youtube.com/@interior-designer"}));
  // The manual is offered first, and opened on «Открыть».
  shown = session.Boxes();
  ClickBox(session, *HelpBox(shown, "Руководство"));
  shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        return b.FindText("Руководство будет открыто в текущей вкладке. Убедитесь, что сохранили проект.", true) != nullptr;
      },
      20s);
  ASSERT_NE(shown.FindText("Внимание!", true), nullptr) << session.Log();
  session.Screenshot(session.WorkDir() / "help-manual-question.png");
  const person::UiBox* open = nullptr;
  for (const person::UiBox& b : shown.boxes)
    if (b.IsText() && b.text == "Открыть" && !b.Seen().Empty()) open = &b;
  ASSERT_NE(open, nullptr);
  ClickBox(session, *open);
  ASSERT_TRUE(person::WaitUntil([&] { return session.OpenedLinks().size() == 2; }, 20s)) << session.Log();
  EXPECT_EQ(session.OpenedLinks().back(), (std::vector<std::string>{"https://interior-designer.example/Help/Help.pdf"}));

  // A click beside the window closes the help.
  shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Внимание!", true) == nullptr && HelpBox(b, "HelpWindow"); }, 20s);
  const person::UiBox* stillOpen = HelpBox(shown, "HelpWindow");
  ASSERT_NE(stillOpen, nullptr) << "the help stays under the manual's question";
  const person::Box at = stillOpen->Seen();
  session.Click(at.x - 40, at.CenterY());
  shown = session.WaitForBoxes(HelpGone, 20s);
  EXPECT_TRUE(HelpGone(shown)) << "a click beside the window closes the help";
  ExpectNothingSelectedBehind(session, "the closing click");
  EXPECT_TRUE(session.LogContains("Hide next ")) << session.Log();
  EXPECT_FALSE(session.LogContains("Fail to load from URL")) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
