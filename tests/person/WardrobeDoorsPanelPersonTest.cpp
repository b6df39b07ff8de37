// The wardrobe constructor's doors page as a person uses it: the made-to-order wardrobe dropped on
// the floor's middle opens its constructor; «Двери» shows the doors' rows, and «Высота вставок» is
// a slider a pointer finds (a track of a usable height with its knob and its value beside it) that
// a drag along it sets; «Система» lists the wardrobe's door systems and a click chooses one; a
// board chosen for a door's section shows on the door.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* ShownEndingWith(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (!b.Seen().Empty() && b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0)
      return &b;
  return nullptr;
}

// «Спальня» → «Шкафы на заказ» → «Шкаф-купе» dragged onto the floor's middle: the wardrobe
// constructor opens on it.
bool DropTheWardrobe(person::PersonSession& session) {
  if (!person::OpenCatalogListEntries(session, "Спальня", "Шкафы на заказ")) return false;
  if (!session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Шкаф-купе") != nullptr; }, 30s)
           .FindText("Шкаф-купе"))
    return false;
  session.Wait(1s);
  return person::DragCardByCaption(session, "Шкаф-купе", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8) &&
         session.WaitForText("Боковые секции");
}

TEST(WardrobeDoorsPanelPersonTest, TheInsertsHeightIsASliderAPointerFindsAndSets) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(DropTheWardrobe(session)) << "the wardrobe constructor";
  ASSERT_TRUE(person::ClickRightmostText(session, "Двери"));
  const person::UiBoxes doors =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Высота вставок", true) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "doors-page.png");
  ASSERT_NE(doors.FindText("Высота вставок", true), nullptr) << "the doors page";
  const person::UiBox* track = ShownEndingWith(doors, "Высота вставок/Slider");
  ASSERT_NE(track, nullptr) << "the inserts' height slider";
  EXPECT_GE(track->Seen().h, 12) << "a track a pointer finds: " << track->Seen();
  EXPECT_GE(track->Seen().w, 60) << track->Seen();
  ASSERT_NE(ShownEndingWith(doors, "Высота вставок/Slider/Handle"), nullptr) << "its knob";
  const person::UiBox* value = ShownEndingWith(doors, "Высота вставок/SliderValue/Text");
  ASSERT_NE(value, nullptr) << "its value beside it";
  const std::string before = value->text;

  // A drag along the track to its left quarter sets the slider there: its value changes.
  const person::Box t = track->Seen();
  session.Drag(t.x + t.w - 3, t.CenterY(), t.x + t.w / 4, t.CenterY(), 1, 8);
  const person::UiBoxes set = session.WaitForBoxes([&](const person::UiBoxes& b) {
    const person::UiBox* v = ShownEndingWith(b, "Высота вставок/SliderValue/Text");
    return v && v->text != before;
  }, 10s);
  session.Screenshot(session.WorkDir() / "doors-slider-set.png");
  const person::UiBox* after = ShownEndingWith(set, "Высота вставок/SliderValue/Text");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->text, before) << "the drag sets the inserts' height";

  // «Система» lists the wardrobe's door systems; the first is chosen, another is chosen by a click.
  const person::UiBox* system = ShownEndingWith(set, "Система/Dropdown");
  ASSERT_NE(system, nullptr) << "the door systems' list";
  const person::UiBox* chosen = ShownEndingWith(set, "Система/Dropdown/Text");
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->text, "Стандарт");
  session.Click(system->Seen().CenterX(), system->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Цельная дверь", 10s)) << "the list opens with both systems";
  ASSERT_TRUE(person::ClickRightmostText(session, "Цельная дверь"));
  const person::UiBoxes other = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* c = ShownEndingWith(b, "Система/Dropdown/Text");
    return c && c->text == "Цельная дверь";
  }, 10s);
  session.Screenshot(session.WorkDir() / "doors-system.png");
  const person::UiBox* now = ShownEndingWith(other, "Система/Dropdown/Text");
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->text, "Цельная дверь");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// Pixels of a dark wood (the board «ЛДСП венге») in the view left of the constructor's panel.
int DarkWoodPixels(const person::Image& shot, int viewRight) {
  int count = 0;
  if (shot.Empty()) return 0;
  for (int y = 100; y < shot.height - 100; ++y)
    for (int x = 0; x < std::min(viewRight, shot.width); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[0] < 120 && p[0] > p[2] + 12 && p[1] < 100 && p[0] > 30) ++count;
    }
  return count;
}

// The wardrobe's doors are made: «Двери» lists two doors of sections, and a board chosen for a
// door's section with its «Текстура» (from the wardrobe's boards, «Материалы шкафов») shows on
// that door in the view.
TEST(WardrobeDoorsPanelPersonTest, ABoardChosenForADoorsSectionShowsOnTheDoor) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(DropTheWardrobe(session)) << "the wardrobe constructor";
  ASSERT_TRUE(person::ClickRightmostText(session, "Двери"));
  const person::UiBoxes doors =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Дверь 2", true) != nullptr; }, 20s);
  ASSERT_NE(doors.FindText("Дверь 1", true), nullptr) << "the first door";
  ASSERT_NE(doors.FindText("Дверь 2", true), nullptr) << "the second door";
  const person::UiBox* panelTitle = doors.FindText("Высота вставок", true);
  ASSERT_NE(panelTitle, nullptr);
  const int viewRight = panelTitle->Seen().x - 20;
  const person::Image before = session.Screenshot(session.WorkDir() / "doors-before.png");
  const int darkBefore = DarkWoodPixels(before, viewRight);
  const person::UiBox* texture = ShownEndingWith(doors, "Doors/Door/Segments/Segment/Текстура/Texture");
  ASSERT_NE(texture, nullptr) << "the first section's «Текстура»";
  session.Click(texture->Seen().CenterX(), texture->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Материалы шкафов", 20s)) << "the textures' catalogs";
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Материалы шкафов"));
  ASSERT_TRUE(person::ClickRightmostText(session, "Материалы шкафов"));
  ASSERT_TRUE(session.WaitForText("ЛДСП венге", 20s)) << "the wardrobe's boards";
  ASSERT_TRUE(person::WaitUntilTextStill(session, "ЛДСП венге"));
  ASSERT_TRUE(person::ClickRightmostText(session, "ЛДСП венге"));
  person::Image after;
  person::WaitUntil([&] {
    session.WaitFrames(5);
    after = session.Screenshot();
    return DarkWoodPixels(after, viewRight) > darkBefore + 3000;
  }, 30s);
  session.Screenshot(session.WorkDir() / "doors-section-wenge.png");
  EXPECT_GT(DarkWoodPixels(after, viewRight), darkBefore + 3000) << "the section in its board on the door";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The number shown on the row of the label `label` (a field's value), nearest right of the label.
std::string RowValue(const person::UiBoxes& boxes, const std::string& label) {
  const person::UiBox* name = boxes.FindText(label, true);
  if (!name) return {};
  const person::Box row = name->Seen();
  std::string value;
  int nearest = 1 << 30;
  for (const person::UiBox& b : boxes.boxes) {
    if (!b.IsText() || &b == name || b.text.empty() || !std::isdigit(static_cast<unsigned char>(b.text[0]))) continue;
    const person::Box seen = b.Seen();
    if (seen.Empty() || seen.x <= row.Right() || std::abs(seen.CenterY() - row.CenterY()) > row.h / 2 + 2) continue;
    if (seen.x - row.Right() < nearest) {
      nearest = seen.x - row.Right();
      value = b.text;
    }
  }
  return value;
}

// The selected piece in a plan's picture: the box of its selection's green marks and the share of
// the pixels inside them drawn in a wood's colour.
struct PlanPiece {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  double woodShare = 0;
  bool Found() const { return right - left > 30 && bottom - top > 10; }
};

PlanPiece SelectedInPlan(const person::Image& plan) {
  PlanPiece piece;
  if (plan.Empty()) return piece;
  // The plan's middle, clear of the side panels and the top rows.
  for (int y = 90; y < std::min(plan.height, 840); ++y)
    for (int x = 300; x < std::min(plan.width, 1250); ++x) {
      const std::uint8_t* p = plan.At(x, y);
      if (!(p[1] > 160 && p[0] < 110 && p[2] < 110)) continue;
      piece.left = std::min(piece.left, x);
      piece.right = std::max(piece.right, x);
      piece.top = std::min(piece.top, y);
      piece.bottom = std::max(piece.bottom, y);
    }
  if (!piece.Found()) return piece;
  int wood = 0, all = 0;
  for (int y = piece.top + 3; y < piece.bottom - 3; ++y)
    for (int x = piece.left + 3; x < piece.right - 3; ++x, ++all) {
      const std::uint8_t* p = plan.At(x, y);
      if (p[0] > p[2] + 35 && p[0] >= p[1] && p[1] > p[2] && p[0] < 250) ++wood;
    }
  piece.woodShare = all ? static_cast<double>(wood) / all : 0;
  return piece;
}

bool PlanDark(const std::uint8_t* p) { return p[0] + p[1] + p[2] < 260; }

// The first x (stepping by `dx` from `x`) where the plan's dark wall begins on row `y`; -1 when none.
int WallAlong(const person::Image& plan, int x, int y, int dx) {
  int run = 0;
  for (; x >= 0 && x < plan.width; x += dx) {
    run = PlanDark(plan.At(x, y)) ? run + 1 : 0;
    if (run >= 10) return x;
  }
  return -1;
}

// The same down or up column `x` from row `y`.
int WallAlongColumn(const person::Image& plan, int x, int y, int dy) {
  int run = 0;
  for (; y >= 0 && y < plan.height; y += dy) {
    run = PlanDark(plan.At(x, y)) ? run + 1 : 0;
    if (run >= 10) return y;
  }
  return -1;
}

// A width typed into the constructor (1.8 m, not its card's 1.6) is the body's width its «Смета»
// tells and the placed wardrobe has: 1.8 m and its two side sections of 0.5 m; kept, it is drawn
// in the plan at once, inside the room.
TEST(WardrobeDoorsPanelPersonTest, ATypedWidthIsTheWidthOfTheWardrobeKept) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(DropTheWardrobe(session)) << "the wardrobe constructor";
  session.WaitFrames(20);
  person::UiBoxes boxes = session.Boxes();
  ASSERT_EQ(RowValue(boxes, "Ширина"), "1,6") << "the card's width";
  // The width's field: the input holding the text "1,6" on the «Ширина» row.
  const person::UiBox* field = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "1,6" && !b.Seen().Empty())
      for (const person::UiBox& f : boxes.boxes)
        if (f.control == "InputField" && b.path.rfind(f.path + "/", 0) == 0) field = &f;
  ASSERT_NE(field, nullptr) << "the width's field";
  person::TypeIntoField(session, boxes, *field, "1.8");
  session.WaitFrames(20);
  boxes = session.Boxes();
  EXPECT_EQ(RowValue(boxes, "Ширина"), "1,8") << "the typed width";
  // Its price, with kopecks now, is shown whole on its line after «Цена».
  const person::UiBox* price = ShownEndingWith(boxes, "CupboardPanel/Label/Text");
  for (const person::UiBox* t : boxes.Texts())
    if (t->path == "CupboardCanvas/CupboardPanel/Label/Text" && !t->text.empty() && std::isdigit(static_cast<unsigned char>(t->text[0])))
      price = t;
  ASSERT_NE(price, nullptr) << "the constructor's price";
  EXPECT_NE(price->text.find(" руб."), std::string::npos) << price->text;
  EXPECT_FALSE(price->textCut) << "the price cut: " << price->text;
  // The constructor's «Смета» tells the body's size as typed.
  const person::UiBox* estimate = ShownEndingWith(boxes, "CupboardPanel/Смета");
  ASSERT_NE(estimate, nullptr) << "the constructor's «Смета»";
  session.Click(estimate->Seen().CenterX(), estimate->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Шкаф конструктор", 20s)) << "the wardrobe's estimate";
  session.WaitFrames(10);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "wardrobe-1.8-estimate.png");
  // Its summary's «Размер»: width × height × depth (the card beside keeps its own 1,6x2,4x0,6).
  const auto inEstimate = [&](const std::string& text) {
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == text && !t->Seen().Empty() && t->path.rfind("PriceWindowsCanvas/", 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(inEstimate("1,8x2,4x0,6")) << "the typed width in the estimate";
  EXPECT_FALSE(inEstimate("1,6x2,4x0,6")) << "the width it opened with in the estimate";
  const person::UiBox* close = ShownEndingWith(boxes, "FurniturePricesView/Закрыть");
  ASSERT_NE(close, nullptr) << "the estimate's «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Шкаф конструктор") == nullptr; }, 20s);
  ASSERT_EQ(boxes.FindText("Шкаф конструктор"), nullptr) << "the estimate closed";
  const person::UiBox* save = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Сохранить" && !b.Seen().Empty() && (!save || b.Seen().x < save->Seen().x)) save = &b;
  ASSERT_NE(save, nullptr) << "the toolbar's «Сохранить»";
  session.Click(save->Seen().CenterX(), save->Seen().CenterY());
  ASSERT_EQ(session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; })
                .FindText("Боковые секции"),
            nullptr);
  ASSERT_TRUE(session.WaitForText("Размер")) << "the placed wardrobe selected";
  ASSERT_TRUE(session.ClickText("Размер"));
  session.WaitFrames(20);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "wardrobe-1.8-placed.png");
  const std::string width = RowValue(boxes, "Ширина");
  EXPECT_TRUE(width == "2800" || width == "2,8") << "1.8 m and two side sections of 0.5 m: " << width;

  // At once in the plan: the kept wardrobe is drawn inside the room's walls, in its wood, within
  // the green marks of its selection (not white on the white floor, not outside the walls).
  ASSERT_TRUE(session.ClickText("2D"));
  PlanPiece piece;
  person::Image plan;
  person::WaitUntil([&] {
    session.WaitFrames(5);
    plan = session.Screenshot();
    piece = SelectedInPlan(plan);
    return piece.Found() && piece.woodShare > 0.3;
  }, 30s);
  session.Screenshot(session.WorkDir() / "wardrobe-1.8-plan.png");
  ASSERT_TRUE(piece.Found()) << "the wardrobe's selection marks in the plan";
  EXPECT_GT(piece.woodShare, 0.3) << "the wardrobe drawn in its wood between its marks " << piece.left << "–"
                                  << piece.right << ", " << piece.top << "–" << piece.bottom;
  const int row = (piece.top + piece.bottom) / 2;
  const int wallLeft = WallAlong(plan, piece.left - 5, row, -1);
  const int wallRight = WallAlong(plan, piece.right + 5, row, 1);
  EXPECT_GE(wallLeft, 0) << "the room's left wall beside the wardrobe";
  EXPECT_GE(wallRight, 0) << "the room's right wall beside the wardrobe";
  const int column = (piece.left + piece.right) / 2;
  EXPECT_GE(WallAlongColumn(plan, column, piece.top - 5, -1), 0) << "the room's top wall above the wardrobe";
  EXPECT_GE(WallAlongColumn(plan, column, piece.bottom + 5, 1), 0) << "the room's bottom wall below the wardrobe";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The toolbar's «Сохранить» of the wardrobe constructor (the leftmost of that name) clicked; whether
// the constructor closed.
bool KeepWardrobe(person::PersonSession& session) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* save = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Сохранить" && !b.Seen().Empty() && (!save || b.Seen().x < save->Seen().x)) save = &b;
  if (!save) return false;
  session.Click(save->Seen().CenterX(), save->Seen().CenterY());
  return session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; })
             .FindText("Боковые секции") == nullptr;
}

// The placed wardrobe's width on its «Размер» tab, once shown.
std::string PlacedWidth(person::PersonSession& session) {
  if (!session.WaitForText("Размер") || !session.ClickText("Размер")) return {};
  session.WaitFrames(10);
  return RowValue(session.Boxes(), "Ширина");
}

// A placed wardrobe made wider in its constructor and kept: Ctrl+Z brings back the wardrobe it was.
// The placed wardrobe's «Размер» shows its size fixed (it is sized in its constructor); its ring's
// edit button (✎) opens the constructor on it, the width typed there and «Сохранить» make it
// wider, and Ctrl+Z with the pointer over the view puts back the narrower one.
TEST(WardrobeDoorsPanelPersonTest, CtrlZAfterAWidthTypedInTheConstructorBringsBackTheWardrobeItWas) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(DropTheWardrobe(session)) << "the wardrobe constructor";
  session.WaitFrames(20);
  ASSERT_TRUE(KeepWardrobe(session)) << "the constructor closes on «Сохранить»";
  const std::string first = PlacedWidth(session);
  session.Screenshot(session.WorkDir() / "wardrobe-placed.png");
  // The middle of its selection ring: where the wardrobe stands on the screen.
  const person::UiBox* ringMiddle = nullptr;
  const person::UiBoxes placed = session.Boxes();
  for (const person::UiBox& b : placed.boxes)
    if (b.path == "ContextMenusCanvas/CirclePointer/Background" && !b.Seen().Empty()) ringMiddle = &b;
  ASSERT_NE(ringMiddle, nullptr) << "the placed wardrobe's ring";
  const int wardrobeX = ringMiddle->Seen().CenterX(), wardrobeY = ringMiddle->Seen().CenterY();
  ASSERT_TRUE(first == "2600" || first == "2,6") << "1.6 m and two side sections of 0.5 m: " << first;

  // Its ring's edit button (✎): the constructor on the placed wardrobe.
  {
    const auto editButton = [](const person::UiBoxes& b) -> const person::UiBox* {
      for (const person::UiBox& box : b.boxes)
        if (box.IsControl() && box.path.find("CirclePointer/ActiveButtons/EditButton") != std::string::npos &&
            !box.Seen().Empty())
          return &box;
      return nullptr;
    };
    const person::UiBoxes ring = session.WaitForBoxes([&](const person::UiBoxes& b) { return editButton(b) != nullptr; }, 20s);
    const person::UiBox* edit = editButton(ring);
    ASSERT_NE(edit, nullptr) << "the ring's edit button";
    session.Click(edit->Seen().CenterX(), edit->Seen().CenterY());
  }
  ASSERT_TRUE(session.WaitForText("Боковые секции")) << "the constructor on the placed wardrobe\n" << session.Log();
  session.WaitFrames(20);
  person::UiBoxes boxes = session.Boxes();
  ASSERT_EQ(RowValue(boxes, "Ширина"), "1,6") << "the body's width";
  const person::UiBox* field = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "1,6" && !b.Seen().Empty())
      for (const person::UiBox& f : boxes.boxes)
        if (f.control == "InputField" && b.path.rfind(f.path + "/", 0) == 0) field = &f;
  ASSERT_NE(field, nullptr) << "the width's field";
  person::TypeIntoField(session, boxes, *field, "1.8");
  session.WaitFrames(20);
  ASSERT_EQ(RowValue(session.Boxes(), "Ширина"), "1,8") << "the typed width";
  ASSERT_TRUE(KeepWardrobe(session));
  const std::string wider = PlacedWidth(session);
  session.Screenshot(session.WorkDir() / "wardrobe-wider.png");
  ASSERT_TRUE(wider == "2800" || wider == "2,8") << "the kept wardrobe is wider: " << wider;

  // Ctrl+Z with the pointer over the view: the wardrobe it was stands where it stood; clicked
  // there, its «Размер» shows its width as before.
  session.Move(session.ScreenWidth() / 2, session.ScreenHeight() / 3);
  session.WaitFrames(5);
  session.Key("ctrl+z");
  session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Размер", true) == nullptr; }, 20s);
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "wardrobe-undone.png");
  session.Click(wardrobeX, wardrobeY);
  const std::string undone = PlacedWidth(session);
  session.Screenshot(session.WorkDir() / "wardrobe-undone-selected.png");
  EXPECT_EQ(undone, first) << "Ctrl+Z brings back the narrower wardrobe\n" << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
