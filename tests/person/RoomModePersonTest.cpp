// The single-room mode as a person meets it: «Вид» → «Одна комната» shows one room with its
// size panel «Параметры комнаты» in the bottom strip; a width typed into it widens the room in
// the view, a length past the largest allowed is shown corrected, a text that is no number
// changes nothing; the walls' «Цвет» paints the walls through the colour window; «К плану» takes
// the person back to the plan.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const char* const kRoomPanelTitle = "Параметры комнаты";

// The size panel's input of a row ("Height", "Width", "Length").
const person::UiBox* RoomSizeInput(const person::UiBoxes& boxes, const std::string& row) {
  const std::string tail = "/SingleRoomPanel/RoomSettings/" + row + "/Input";
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.size() >= tail.size() && b.path.compare(b.path.size() - tail.size(), tail.size(), tail) == 0 &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The text shown inside an input.
std::string RoomSizeShown(const person::UiBoxes& boxes, const std::string& row) {
  const person::UiBox* field = RoomSizeInput(boxes, row);
  if (!field) return "<no field>";
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(*field) && t->key != field->key) return t->text;
  return {};
}

// The share of pixels of the view (above the bottom strip) that differ by more than 24 in a channel.
double RoomViewChanged(const person::Image& a, const person::Image& b) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = a.height / 8; y < a.height * 5 / 8; ++y)
    for (int x = a.width / 4; x < a.width * 3 / 4; ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 1;
}

// Types `text` into a row's input and waits until the input shows `shown`.
bool TypeRoomSize(person::PersonSession& session, const std::string& row, const std::string& text,
                  const std::string& shown) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* field = RoomSizeInput(boxes, row);
  if (!field) return false;
  person::TypeIntoField(session, boxes, *field, text);
  const person::UiBoxes after = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return RoomSizeShown(b, row) == shown; }, 10s);
  return RoomSizeShown(after, row) == shown;
}

TEST(RoomModePersonTest, APersonOpensOneRoomTypesItsSizeSeesItChangeAndGoesBackToThePlan) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();  // the catalog is there
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Вид", "Одна комната")) << "the view menu's «Одна комната»";
  ASSERT_TRUE(session.WaitForText(kRoomPanelTitle, 20s)) << "no room panel\n" << session.Log();
  const person::UiBoxes shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return RoomSizeShown(b, "Width") == "4"; }, 10s);
  EXPECT_EQ(RoomSizeShown(shown, "Height"), "2,7");
  EXPECT_EQ(RoomSizeShown(shown, "Width"), "4");
  EXPECT_EQ(RoomSizeShown(shown, "Length"), "5");
  EXPECT_NE(shown.FindText("Стены", true), nullptr) << "the walls' material row";
  EXPECT_NE(shown.FindText("Пол", true), nullptr) << "the floor's material row";
  session.WaitFrames(20);
  const person::Image before = session.Screenshot(session.WorkDir() / "room-mode.png");

  // A wider room: the view changes.
  ASSERT_TRUE(TypeRoomSize(session, "Width", "7", "7")) << "the width field";
  session.WaitFrames(20);
  const person::Image wider = session.Screenshot(session.WorkDir() / "room-wider.png");
  EXPECT_GT(RoomViewChanged(before, wider), 0.02) << "the room did not change in the view";

  // Past the largest length the input shows the largest; a text that is no number changes nothing.
  ASSERT_TRUE(TypeRoomSize(session, "Length", "60", "50")) << "the length not corrected to 50";
  ASSERT_TRUE(TypeRoomSize(session, "Height", "abc", "abc")) << "the height field";
  session.WaitFrames(20);
  EXPECT_EQ(RoomSizeShown(session.Boxes(), "Length"), "50");

  // The walls' «Цвет» opens the colour window; a strong colour picked there paints the walls.
  {
    const person::UiBoxes now = session.Boxes();
    const person::UiBox* walls = nullptr;
    for (const person::UiBox& b : now.boxes)
      if (b.path.find("/RoomWallsPanel/Walls/Color") != std::string::npos && b.name == "Color" && !b.Seen().Empty())
        walls = &b;
    ASSERT_NE(walls, nullptr) << "the walls' «Цвет»";
    const person::Image plain = session.Screenshot();
    session.Click(walls->Seen().CenterX(), walls->Seen().CenterY());
    const person::UiBoxes picker = session.WaitForBoxes([](const person::UiBoxes& b) {
      const person::UiBox* p = b.FindName("ColorPickerPanel");
      return p && !p->Seen().Empty();
    }, 10s);
    const person::UiBox* hue = nullptr;
    const person::UiBox* square = nullptr;
    for (const person::UiBox& b : picker.boxes) {
      if (b.path.find("ColorPickerPanel") == std::string::npos || b.Seen().Empty()) continue;
      if (b.name == "Hue") hue = &b;
      if (b.name == "SaturationBrightness") square = &b;
    }
    ASSERT_TRUE(hue && square) << "the colour window's hue strip and square\n" << session.Log();
    session.Click(hue->Seen().CenterX(), hue->Seen().y + hue->Seen().h * 6 / 10);
    session.WaitFrames(5);
    session.Click(square->Seen().x + square->Seen().w * 9 / 10, square->Seen().y + square->Seen().h / 10);
    session.WaitFrames(20);
    const person::Image painted = session.Screenshot(session.WorkDir() / "room-walls-painted.png");
    EXPECT_GT(RoomViewChanged(plain, painted), 0.05) << "the walls kept their colour";
    const person::UiBoxes chosen = session.Boxes();
    const person::UiBox* close = nullptr;
    for (const person::UiBox* t : chosen.Texts())
      if (t->text == "Закрыть" && t->path.find("ColorPickerPanel") != std::string::npos && !t->Seen().Empty()) close = t;
    ASSERT_NE(close, nullptr) << "the colour window's «Закрыть»";
    session.Click(close->Seen().CenterX(), close->Seen().CenterY());
    session.WaitForBoxes([](const person::UiBoxes& b) {
      const person::UiBox* p = b.FindName("ColorPickerPanel");
      return !p || p->Seen().Empty();
    }, 10s);
  }

  // «К плану»: the plan is back and the room panel gone.
  ASSERT_TRUE(session.ClickText("К плану"));
  const person::UiBoxes plan = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText(kRoomPanelTitle) == nullptr; }, 20s);
  EXPECT_EQ(plan.FindText(kRoomPanelTitle), nullptr) << "the room panel stayed";
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "back-to-plan.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

namespace {

// The rightmost column of the window where the room stands in the view's middle band (rows from
// 35 % to 60 % of the height): a column a fifth of whose pixels differ by more than 30 in a
// channel from the background, read above the room; -1 when none does.
int RoomRightEdge(const person::Image& shot) {
  if (shot.Empty()) return -1;
  const std::uint8_t* sky = shot.At(shot.width / 2, shot.height * 15 / 100);
  const int y0 = shot.height * 35 / 100, y1 = shot.height * 60 / 100;
  for (int x = shot.width - 1; x >= 0; --x) {
    int room = 0;
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* p = shot.At(x, y);
      if (std::abs(p[0] - sky[0]) > 30 || std::abs(p[1] - sky[1]) > 30 || std::abs(p[2] - sky[2]) > 30) ++room;
    }
    if (room * 5 >= y1 - y0) return x;
  }
  return -1;
}

// A picture of the view drawn after this call (the program's count of 3D pictures moved on).
person::Image RoomViewDrawnAgain(person::PersonSession& session, const std::filesystem::path& savedAs) {
  const long long pictures = session.Pictures();
  person::WaitUntil([&] { return session.Pictures() > pictures + 2; }, 10s);
  return session.Screenshot(savedAs);
}

// The room framed at the start, the window made narrow and tall as a person drags its border: the
// room is framed again, whole inside the narrow window with a margin to its edge, and the same
// again when the window is made wide once more.
TEST(RoomModePersonTest, TheRoomStaysFramedWhenTheWindowIsResized) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Вид", "Одна комната")) << "the view menu's «Одна комната»";
  ASSERT_TRUE(session.WaitForText(kRoomPanelTitle, 20s)) << "no room panel\n" << session.Log();
  const person::Image wide = RoomViewDrawnAgain(session, session.WorkDir() / "room-framed.png");
  const int wideEdge = RoomRightEdge(wide);
  EXPECT_GT(wideEdge, wide.width * 55 / 100) << "the room stands in the middle of the view";
  EXPECT_LT(wideEdge, wide.width * 88 / 100) << "the room is cut by the window's edge";

  const struct {
    int width, height;
    const char* shot;
  } sizes[] = {{360, 720, "room-narrow.png"}, {1280, 720, "room-wide-again.png"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.shot);
    ASSERT_TRUE(session.ResizeWindow(size.width, size.height)) << "the window kept its size";
    const person::Image shot = RoomViewDrawnAgain(session, session.WorkDir() / size.shot);
    ASSERT_EQ(shot.width, size.width);
    const int edge = RoomRightEdge(shot);
    EXPECT_GT(edge, shot.width * 55 / 100) << "the room stands in the middle of the view";
    EXPECT_LT(edge, shot.width * 88 / 100) << "the room is cut by the window's edge";
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
