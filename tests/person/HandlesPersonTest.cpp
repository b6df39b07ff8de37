// The transform handles of a selected chair, as a person meets them in the window:
// - the ring's move button shows the move arrows over the chair; the person presses on the red
//   arrow's tip and drags it outwards along the arrow: the chair goes with it (the X and Z fields
//   under the view read the new place, Y stays), and Ctrl+Z puts it back in one step;
// - the bar of handle buttons above the chair: «Поворот» shows the turn rings, a drag on the
//   green (floor) ring's grip turns the chair about the upright, Ctrl+Z turns it back;
// - S with the pointer over the view shows the size box; a drag on a grip outwards makes the
//   chair larger along that axis (the «Размер» tab reads it), Ctrl+Z gives the size back.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool HandlesStartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The shown grip of the handles canvas named `name` (its path ends in it), or null.
const person::UiBox* HandlesGrip(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (HandlesStartsWith(b.path, "HandlesCanvas/") && b.path.size() > name.size() &&
        b.path.compare(b.path.size() - name.size() - 1, name.size() + 1, "/" + name) == 0 && !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The shown control of the selection's ring or of its bar of handle buttons named `name`.
const person::UiBox* HandlesRingButton(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (HandlesStartsWith(b.path, "ContextMenusCanvas/") && b.path.find("/" + name) != std::string::npos &&
        b.IsControl() && !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The shown fields of the bottom slot, left to right.
std::vector<const person::UiBox*> HandlesFields(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> fields;
  for (const person::UiBox* c : boxes.Controls())
    if (c->control == "InputField" && HandlesStartsWith(c->path, "PanelsCanvas/BottomPanel/") && !c->Seen().Empty())
      fields.push_back(c);
  std::sort(fields.begin(), fields.end(),
            [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().x < b->Seen().x; });
  return fields;
}

std::string HandlesFieldText(const person::UiBoxes& boxes, const person::UiBox& field) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(field) && t->path.find("Placeholder") == std::string::npos && !t->text.empty()) return t->text;
  return {};
}

double HandlesNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  try {
    return text.empty() ? 0.0 : std::stod(text);
  } catch (...) {
    return 0.0;
  }
}

// The fields' numbers, left to right.
std::vector<double> HandlesFieldValues(const person::UiBoxes& boxes) {
  std::vector<double> values;
  for (const person::UiBox* f : HandlesFields(boxes)) values.push_back(HandlesNumber(HandlesFieldText(boxes, *f)));
  return values;
}

// The sizes the «Размер» tab reads (a piece of fixed size shows them as texts, not fields):
// the number on the row of each of «Ширина», «Высота», «Глубина».
std::vector<double> HandlesSizes(const person::UiBoxes& boxes) {
  std::vector<double> sizes;
  for (const char* label : {"Ширина", "Высота", "Глубина"}) {
    const person::UiBox* name = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == label && HandlesStartsWith(t->path, "PanelsCanvas/BottomPanel/") && !t->Seen().Empty()) name = t;
    if (!name) return {};
    const person::UiBox* value = nullptr;
    for (const person::UiBox* t : boxes.Texts()) {
      if (!HandlesStartsWith(t->path, "PanelsCanvas/BottomPanel/") || t->Seen().Empty() || t->text.empty()) continue;
      if (t->Seen().x <= name->Seen().Right() || std::abs(t->Seen().CenterY() - name->Seen().CenterY()) > 8) continue;
      if (!std::isdigit(static_cast<unsigned char>(t->text[0]))) continue;
      if (!value || t->Seen().x < value->Seen().x) value = t;
    }
    if (!value) return {};
    sizes.push_back(HandlesNumber(value->text));
  }
  return sizes;
}

std::string HandlesDescribe(const std::vector<double>& v) {
  std::string s;
  for (double d : v) s += std::to_string(d) + " ";
  return s;
}

// The living room's chair set down in the middle of the view and clicked.
bool HandlesPlaceTheChair(person::PersonSession& session) {
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  if (!card) return false;
  session.Drag(card->CenterX(), card->y + card->h / 3, session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 60, 1, 16);
  if (!session.WaitForText("Положение", 90s)) return false;
  session.WaitFrames(20);
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 70);
  const person::UiBoxes ring =
      session.WaitForBoxes([](const person::UiBoxes& b) { return HandlesRingButton(b, "CustomMoveButton") != nullptr; }, 20s);
  const person::UiBox* free = HandlesRingButton(ring, "CustomMoveButton");
  if (!free) return false;
  // The ring's move button: the move arrows, and the bar of handle buttons above the chair.
  session.Click(free->Seen().CenterX(), free->Seen().CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return HandlesGrip(b, "MoveX") != nullptr; }, 20s);
  session.WaitFrames(20);
  return true;
}

// Clicks the tab `caption` of the panel under the view.
bool HandlesClickTab(person::PersonSession& session, const std::string& caption) {
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == caption && HandlesStartsWith(t->path, "PanelsCanvas/BottomPanel/") && !t->Seen().Empty()) {
      session.Click(t->Seen().CenterX(), t->Seen().CenterY());
      session.WaitFrames(10);
      return true;
    }
  return false;
}

// Presses on the grip and drags it by (dx, dy) in short steps; waits for the screen to settle.
void HandlesDragGrip(person::PersonSession& session, const person::UiBox& grip, int dx, int dy) {
  const int x = grip.Seen().CenterX(), y = grip.Seen().CenterY();
  session.Drag(x, y, x + dx, y + dy, 1, 20);
  session.WaitFrames(20);
}

// Presses Ctrl+Z and waits until the fields read `expected` again.
person::UiBoxes HandlesUndoTo(person::PersonSession& session, const std::vector<double>& expected) {
  session.Key("ctrl+z");
  return session.WaitForBoxes([&](const person::UiBoxes& b) {
    const std::vector<double> now = HandlesFieldValues(b);
    if (now.size() < expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (std::fabs(now[i] - expected[i]) > 0.011) return false;
    return true;
  }, 20s);
}

TEST(HandlesPersonTest, TheArrowsTheRingAndTheBoxMoveTurnAndSizeTheChairEachUndone) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(HandlesPlaceTheChair(session)) << session.Log();
  person::UiBoxes boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "arrows.png");
  const person::UiBox* arrow = HandlesGrip(boxes, "MoveX");
  ASSERT_NE(arrow, nullptr) << "the selected chair shows its move arrows";
  const std::vector<double> start = HandlesFieldValues(boxes);
  ASSERT_GE(start.size(), 3u) << "the position fields: " << HandlesDescribe(start);

  // The red arrow's tip dragged outwards along the arrow, away from the handle's centre.
  const person::UiBox* centre = HandlesGrip(boxes, "Move/Centre");
  ASSERT_NE(centre, nullptr) << "the handle's centre";
  const double dx = arrow->Seen().CenterX() - centre->Seen().CenterX();
  const double dy = arrow->Seen().CenterY() - centre->Seen().CenterY();
  const double length = std::max(1.0, std::hypot(dx, dy));
  HandlesDragGrip(session, *arrow, static_cast<int>(50 * dx / length), static_cast<int>(50 * dy / length));
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "moved.png");
  const std::vector<double> moved = HandlesFieldValues(boxes);
  ASSERT_GE(moved.size(), 3u);
  EXPECT_GT(std::fabs(moved[0] - start[0]) + std::fabs(moved[2] - start[2]), 0.1)
      << "the chair went along the arrow: " << HandlesDescribe(start) << "-> " << HandlesDescribe(moved);
  EXPECT_NEAR(moved[1], start[1], 0.011) << "a drag along the red arrow keeps the chair on the floor";
  boxes = HandlesUndoTo(session, start);
  EXPECT_NEAR(HandlesFieldValues(boxes)[0], start[0], 0.011) << "Ctrl+Z puts the chair back: " << HandlesDescribe(HandlesFieldValues(boxes));
  session.Screenshot(session.WorkDir() / "undone.png");

  // The bar's «Поворот» shows the turn rings; the panel's «Поворот» tab the chair's angles.
  ASSERT_TRUE(HandlesClickTab(session, "Поворот"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return HandlesRingButton(b, "Row/RotationButton") != nullptr; }, 20s);
  const person::UiBox* turn = HandlesRingButton(boxes, "Row/RotationButton");
  ASSERT_NE(turn, nullptr) << "the bar's «Поворот»";
  session.Click(turn->Seen().CenterX(), turn->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return HandlesGrip(b, "RotateY") != nullptr; }, 20s);
  session.WaitFrames(10);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "rings.png");
  const person::UiBox* ring = HandlesGrip(boxes, "RotateY");
  ASSERT_NE(ring, nullptr) << "the green ring's grip";
  const std::vector<double> angles = HandlesFieldValues(boxes);
  ASSERT_GE(angles.size(), 3u) << "the angle fields";
  // Pulled towards the viewer, the grip on the floor's ring sweeps round the chair's middle.
  HandlesDragGrip(session, *ring, 0, 70);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "turned.png");
  const std::vector<double> turned = HandlesFieldValues(boxes);
  ASSERT_GE(turned.size(), 3u);
  EXPECT_GT(std::fabs(turned[1] - angles[1]), 5) << "the chair turned about the upright: " << HandlesDescribe(angles)
                                                 << "-> " << HandlesDescribe(turned);
  boxes = HandlesUndoTo(session, angles);
  EXPECT_NEAR(HandlesFieldValues(boxes)[1], angles[1], 0.011) << "Ctrl+Z turns it back";

  // S: the size box with its grips; the «Размер» tab reads the chair's sizes.
  ASSERT_TRUE(HandlesClickTab(session, "Размер"));
  // The keys are the view's while the pointer is over it, not over a panel.
  session.Move(session.ScreenWidth() / 2 + 300, session.ScreenHeight() / 2 - 150);
  session.WaitFrames(5);
  session.Key("s");
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return HandlesGrip(b, "ScaleX+") != nullptr; }, 20s);
  session.WaitFrames(10);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "box.png");
  // The axis whose two grips lie farthest apart on the screen (the grips of a small chair's
  // other axes may lie over each other); its + grip dragged outwards.
  int axis = -1;
  double apart = 0;
  const char* axes[3] = {"X", "Y", "Z"};
  for (int a = 0; a < 3; ++a) {
    const person::UiBox* plus = HandlesGrip(boxes, std::string("Scale") + axes[a] + "+");
    const person::UiBox* minus = HandlesGrip(boxes, std::string("Scale") + axes[a] + "-");
    if (!plus || !minus) continue;
    const double d = std::hypot(plus->Seen().CenterX() - minus->Seen().CenterX(), plus->Seen().CenterY() - minus->Seen().CenterY());
    if (d > apart) apart = d, axis = a;
  }
  ASSERT_GE(axis, 0) << "the size box's grips";
  ASSERT_GT(apart, 40) << "two grips of one axis apart";
  const person::UiBox* grip = HandlesGrip(boxes, std::string("Scale") + axes[axis] + "+");
  const person::UiBox* opposite = HandlesGrip(boxes, std::string("Scale") + axes[axis] + "-");
  const std::vector<double> sizes = HandlesSizes(boxes);
  ASSERT_GE(sizes.size(), 3u) << "the sizes";
  {
    const double dx = grip->Seen().CenterX() - opposite->Seen().CenterX();
    const double dy = grip->Seen().CenterY() - opposite->Seen().CenterY();
    const double length = std::max(1.0, std::hypot(dx, dy));
    HandlesDragGrip(session, *grip, static_cast<int>(30 * dx / length), static_cast<int>(30 * dy / length));
  }
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "wider.png");
  const std::vector<double> wider = HandlesSizes(boxes);
  ASSERT_GE(wider.size(), 3u);
  EXPECT_GT(wider[0] + wider[1] + wider[2], sizes[0] + sizes[1] + sizes[2] + 50)
      << "the chair grew (mm): " << HandlesDescribe(sizes) << "-> " << HandlesDescribe(wider);
  session.Key("ctrl+z");
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return HandlesSizes(b) == sizes; }, 20s);
  EXPECT_EQ(HandlesSizes(boxes), sizes) << "Ctrl+Z gives it its size back: " << HandlesDescribe(HandlesSizes(boxes));
  session.Screenshot(session.WorkDir() / "size-undone.png");

  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
