// «Человек» of «Умный дом» at a sofa as a person meets it: the sofa dropped in the middle of the
// room, the figure by the far wall's left end. Selected, the figure's settings panel offers its dances
// «Танец1» and «Танец2»; choosing one switches its radio button on. A click on the sofa sends the
// figure there: it walks to the sofa's front and is seated on it (the position panel shows it
// raised onto the seat). The lower left corner holds the online status button in its offline
// colour; its click opens the online panel, which tells that there is no connection, and
// «Закрыть» closes it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kFigure = "Человек";
constexpr const char* kSofa = "Диван";

// The start view's screen points: the far wall's left end on the floor and the room's middle.
constexpr int kFigureX = 535, kFigureY = 268;
constexpr int kSofaX = 640, kSofaY = 340;

// The position panel's `axis` for the selected piece, in metres; negative infinity when none shows.
float SelectedCoordinate(const person::UiBoxes& boxes, const std::string& axis) {
  const std::string path = "TransformPanel/Position/" + axis;
  for (const person::UiBox& field : boxes.boxes) {
    if (field.name != "Input" || field.path.find(path) == std::string::npos || field.Seen().Empty()) continue;
    for (const person::UiBox* t : boxes.Texts()) {
      if (!t->Within(field) || t->key == field.key || t->text.empty()) continue;
      std::string number = t->text;
      std::replace(number.begin(), number.end(), ',', '.');
      try {
        return std::stof(number);
      } catch (const std::exception&) {
      }
    }
  }
  return -std::numeric_limits<float>::infinity();
}

// The figure standing on the floor is selected: the panel shows its centre at half its height.
bool FigureStandingSelected(const person::UiBoxes& boxes) {
  return std::abs(SelectedCoordinate(boxes, "Y") - 0.89f) < 0.02f;
}

// The shown text `text` of the side panel's character menu.
const person::UiBox* DanceCaption(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == text && t->path.find("CharacterMenu/") != std::string::npos && !t->Seen().Empty()) return t;
  return nullptr;
}

// The radio button of the dance `name` shows its dot: it is on.
bool DanceOn(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Dot" && b.path.find("CharacterMenu/Animations/" + name + "/") != std::string::npos && !b.Seen().Empty())
      return true;
  return false;
}

TEST(FigureSeatPersonTest, TheFigureDancesFromItsMenuAndSitsOnTheSofaItIsSentTo) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Датчик движения", 90s)) << session.Log();
  person::PersonSession::Wait(2s);

  // The online status button stands at the lower left in its offline colour; its click opens the
  // online panel.
  person::UiBoxes boxes = session.Boxes();
  const person::UiBox* status = boxes.FindText("Онлайн", true);
  ASSERT_NE(status, nullptr) << "the online status button";
  ASSERT_FALSE(status->Seen().Empty());
  EXPECT_GT(status->Seen().CenterY(), boxes.screenHeight * 3 / 4) << "at the bottom";
  EXPECT_LT(status->Seen().CenterX(), boxes.screenWidth / 3) << "on the left";
  session.Screenshot(session.WorkDir() / "status-button.png");
  EXPECT_FALSE(session.Boxes().FindText("Нет подключения", true)) << "the online panel starts closed";
  session.Click(status->Seen().CenterX(), status->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Нет подключения", 20s)) << "the online panel opens\n" << session.Log();
  session.Screenshot(session.WorkDir() / "online-panel.png");
  ASSERT_TRUE(session.ClickText("Закрыть"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Нет подключения", true); }, 20s);
  EXPECT_FALSE(boxes.FindText("Нет подключения", true)) << "«Закрыть» closes the online panel";

  // The sofa in the middle of the room, the figure by the far wall's left end.
  ASSERT_TRUE(person::ScrollToCard(session, kSofa)) << "the sofa's card\n" << session.Log();
  ASSERT_TRUE(person::DragCardByCaption(session, kSofa, kSofaX, kSofaY));
  session.WaitFrames(30);
  // The dropped sofa is selected: where it stands.
  boxes = session.Boxes();
  const float sofaX = SelectedCoordinate(boxes, "X"), sofaZ = SelectedCoordinate(boxes, "Z");
  const float sofaY = SelectedCoordinate(boxes, "Y");
  ASSERT_GT(sofaX, -100.0f) << "the dropped sofa is selected";
  ASSERT_TRUE(person::ScrollToCard(session, kFigure)) << "the figure's card\n" << session.Log();
  ASSERT_TRUE(person::DragCardByCaption(session, kFigure, kFigureX, kFigureY));
  session.WaitFrames(30);
  boxes = session.WaitForBoxes(FigureStandingSelected, 30s);
  session.Screenshot(session.WorkDir() / "figure-and-sofa.png");
  ASSERT_TRUE(FigureStandingSelected(boxes)) << "the dropped figure is selected\n" << session.Log();

  // Its settings (the ring's «Редактировать») offer its dances; choosing «Танец1» switches that
  // one on.
  const person::UiBox* edit = boxes.FindText("Редактировать", true);
  ASSERT_NE(edit, nullptr) << "the ring's settings button";
  session.Click(edit->Seen().CenterX(), edit->Seen().y - 25);  // its icon above its caption
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return DanceCaption(b, "Танец1") && DanceCaption(b, "Танец2"); },
                               20s);
  session.Screenshot(session.WorkDir() / "figure-settings.png");
  const person::UiBox* dance = DanceCaption(boxes, "Танец1");
  ASSERT_NE(dance, nullptr) << "the character menu shows the dances";
  ASSERT_NE(DanceCaption(boxes, "Танец2"), nullptr);
  EXPECT_FALSE(DanceOn(boxes, "Dance1"));
  session.Click(dance->Seen().CenterX(), dance->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return DanceOn(b, "Dance1"); }, 20s);
  session.Screenshot(session.WorkDir() / "dance-chosen.png");
  EXPECT_TRUE(DanceOn(boxes, "Dance1")) << "the chosen dance is on";
  EXPECT_FALSE(DanceOn(boxes, "Dance2"));
  EXPECT_TRUE(FigureStandingSelected(boxes)) << "a click in the panel does not send the figure anywhere";

  // Over the floor the pointer carries the blue ring of a walk there, over the sofa the green disc
  // of a seat.
  const auto cursorAt = [&](int x, int y, const char* shot) -> const std::uint8_t* {
    session.Move(x, y);
    const person::UiBoxes b = session.WaitForBoxes(
        [&](const person::UiBoxes& now) {
          const person::UiBox* c = now.FindName("CursorImage");
          return c && !c->Seen().Empty() && std::abs(c->Seen().CenterX() - x) <= 3 && std::abs(c->Seen().CenterY() - y) <= 3;
        },
        20s);
    const person::UiBox* c = b.FindName("CursorImage");
    if (!c || c->Seen().Empty()) return nullptr;
    const person::Box seen = c->Seen();
    session.WaitFrames(3);
    static person::Image picture;
    picture = session.Screenshot(session.WorkDir() / shot);
    // On the picture's edge, right of the pointer (its ring is an eighth of its width).
    return picture.At(seen.CenterX() + seen.w * 7 / 16 - 1, seen.CenterY());
  };
  const std::uint8_t* walk = cursorAt(kFigureX + 200, kFigureY + 150, "cursor-floor.png");
  ASSERT_NE(walk, nullptr) << "no picture at the pointer over the floor";
  EXPECT_GT(walk[2], walk[0] + 60) << "not the blue ring: " << int(walk[0]) << "," << int(walk[1]) << "," << int(walk[2]);
  const std::uint8_t* seat = cursorAt(kSofaX, kSofaY - 10, "cursor-sofa.png");
  ASSERT_NE(seat, nullptr) << "no picture at the pointer over the sofa";
  EXPECT_GT(seat[1], seat[0] + 60) << "not the green disc: " << int(seat[0]) << "," << int(seat[1]) << "," << int(seat[2]);
  EXPECT_GT(seat[1], seat[2] + 40) << "not the green disc: " << int(seat[0]) << "," << int(seat[1]) << "," << int(seat[2]);

  // A click on the sofa sends the figure there; it reaches the sofa's front and sits down.
  session.Click(kSofaX, kSofaY - 10);
  session.WaitFrames(30);
  session.Screenshot(session.WorkDir() / "sent-to-sofa.png");
  EXPECT_FALSE(session.LogContains("No Position for movement!")) << session.Log();
  EXPECT_FALSE(session.LogContains("No Position for action!")) << session.Log();
  // Seated, the figure is selected again where it sits: at the sofa, its centre raised above its
  // standing height onto the seat.
  const auto atSofa = [&](const person::UiBoxes& b) {
    const float x = SelectedCoordinate(b, "X"), z = SelectedCoordinate(b, "Z"), y = SelectedCoordinate(b, "Y");
    return std::abs(x - sofaX) < 1.0f && std::abs(z - sofaZ) < 1.0f && std::abs(y - sofaY) > 0.05f;
  };
  float height = -1;
  for (int attempt = 0; attempt < 20 && height < 1.1f; ++attempt) {
    session.WaitFrames(30);
    // The figure's body over the seat.
    const int offsets[][2] = {{0, -60}, {0, -80}, {-15, -70}, {15, -70}};
    for (const auto& o : offsets) {
      session.Click(kSofaX + o[0], kSofaY + o[1]);
      session.WaitFrames(10);
      const person::UiBoxes b = session.Boxes();
      if (atSofa(b)) {
        height = SelectedCoordinate(b, "Y");
        if (height > 1.1f) break;
      }
    }
  }
  session.Screenshot(session.WorkDir() / "figure-seated.png");
  EXPECT_GT(height, 1.1f) << "the figure sits on the sofa, raised onto its seat\n" << session.Log();
  EXPECT_FALSE(session.LogContains("Animation not found")) << "the figure's animator has the clips its driver marks";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
