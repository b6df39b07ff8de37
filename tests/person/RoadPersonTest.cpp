// A person's road through the room: a catalog card dragged fast onto the floor, a drag called off
// with Escape, a long list of cards scrolled with the wheel to its end and its last card dragged
// in, the view answering the wheel after typing in a field, and the wheel zooming the view with a
// piece selected, over the piece and over its ring; the estimate's furniture tab filled again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Where the start view shows the room's floor, and a place of the view clear of every panel.
constexpr int kFloorX = 640, kFloorY = 300;

// Pixels of the blue chair ("Стул") around a point of the window (it may be stuck to a wall near it).
int BluePixelsAround(const person::Image& shot, int cx, int cy, int radius = 130) {
  int count = 0;
  for (int y = std::max(0, cy - radius); y < std::min(shot.height, cy + radius); ++y)
    for (int x = std::max(0, cx - radius); x < std::min(shot.width, cx + radius); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[2] > 120 && p[0] < 70 && p[1] < 70) ++count;
    }
  return count;
}

// A drag of the card in three long jumps (a fast hand on a slow frame), held at the end.
void DragFastAndHold(person::PersonSession& session, const person::Box& card, int x, int y) {
  // By its picture, in the card's upper part.
  const int grabY = card.y + card.h / 3;
  session.Move(card.CenterX(), grabY);
  session.WaitFrames(2);
  session.Press(1);
  session.WaitFrames(1);
  session.Move(card.CenterX() + 60, grabY + 2);
  person::PersonSession::Wait(60ms);
  session.Move((card.CenterX() + x) / 2, (grabY + y) / 2);
  person::PersonSession::Wait(60ms);
  session.Move(x, y);
  person::PersonSession::Wait(30ms);
}

TEST(CatalogDragPersonTest, ACardDraggedFastOntoTheFloorStandsWhereItWasLetGo) {
  PERSON_SESSION_OR_SKIP(session);
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  const int before = BluePixelsAround(session.Screenshot(), kFloorX, kFloorY);
  DragFastAndHold(session, *card, kFloorX, kFloorY);
  session.Release(1);
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the set-down chair is selected\n" << session.Log();
  session.WaitFrames(10);
  const person::Image shot = session.Screenshot(session.WorkDir() / "dropped.png");
  EXPECT_GT(BluePixelsAround(shot, kFloorX, kFloorY), before + 200) << "the chair stands under the release point";
}

TEST(CatalogDragPersonTest, EscapeCallsTheDragOffAndLeavesNothingBehind) {
  PERSON_SESSION_OR_SKIP(session);
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  DragFastAndHold(session, *card, kFloorX, kFloorY);
  session.WaitFrames(20);  // its model comes while the card is held
  session.Key("Escape");
  session.WaitFrames(3);
  session.Release(1);
  session.WaitFrames(30);
  const person::UiBoxes boxes = session.Boxes();
  EXPECT_EQ(boxes.FindText("Положение"), nullptr) << "nothing was set down";
  const person::Image shot = session.Screenshot(session.WorkDir() / "called-off.png");
  EXPECT_LT(BluePixelsAround(shot, kFloorX, kFloorY), 50) << "no chair and no drag picture are left";
}

// The demo content with one more subcatalog of the living room, «Стулья», holding `count` copies of
// its chair named «Стул 01» … (the chair's model, size, price and picture).
class LongChairsContent {
 public:
  static constexpr int kCount = 40;
  LongChairsContent() {
    const person::PersonSession probe;
    if (probe.ContentDir().empty()) return;
    const std::filesystem::path root = dir_ / "content";
    std::error_code error;
    std::filesystem::copy(probe.ContentDir(), root, std::filesystem::copy_options::recursive, error);
    if (error) return;
    const std::filesystem::path catalogs = root / "DirazuvudOzezavo" / "CatalogsJson";
    const std::filesystem::path icons = root / "DirazuvudOzezavo" / "Textures" / "Icons" / "DemoFactory";
    std::string text = person::ReadWholeFile(catalogs / "living-room.json");
    const std::size_t list = text.find("\"subCatatlogs\"");
    const std::size_t open = list == std::string::npos ? list : text.find('[', list);
    if (open == std::string::npos) return;
    std::string chairs = R"({"name":"Стулья","id":190,"furnitures":[)";
    for (int i = 1; i <= kCount; ++i) {
      const std::string name = Name(i);
      if (i > 1) chairs += ",";
      chairs += R"({"name":")" + name + R"(","id":)" + std::to_string(1900 + i) + R"(,"vendorCode":"DF-)" +
                std::to_string(1900 + i) +
                R"(","factory":"Демо-фабрика","size":{"width":0.444,"height":0.82,"length":0.584},"price":57420,)"
                R"("currency":"руб.","type":0,"modelPath":"DemoFactory","linkModelName":"bs-plasticchair","iconFolder":"DemoFactory"})";
      std::filesystem::copy_file(icons / "Стул_icon.png", icons / (name + "_icon.png"), error);
      if (error) return;
    }
    text.insert(open + 1, chairs + "]},");
    std::ofstream(catalogs / "living-room.json", std::ios::binary) << text;
    folder_ = root;
  }
  static std::string Name(int i) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", i);
    return std::string("Стул ") + digits;
  }
  const std::filesystem::path& Folder() const { return folder_; }
  person::SessionOptions Options() const {
    person::SessionOptions options;
    options.args = {"--content", folder_.string()};
    return options;
  }

 private:
  testing_support::TempDir dir_;
  std::filesystem::path folder_;
};

// A card of the cards panel with exactly this caption, shown inside the panel's view; null when none.
const person::UiBox* ShownCardCaption(const person::UiBoxes& boxes, const std::string& caption) {
  const person::UiBox* view = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.size() >= 27 && b.path.compare(b.path.size() - 27, 27, "/SubcatalogItemsPanel/Cards") == 0 &&
        !b.Seen().Empty())
      view = &b;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == caption && t->path.find("/Cards/") != std::string::npos && !t->Seen().Empty() &&
        (!view || t->Seen().Inside(view->Seen())))
      return t;
  return nullptr;
}

TEST(CatalogDragPersonTest, ALongListScrolledWithTheWheelToItsEndHasItsLastCardDraggedIntoTheRoom) {
  const LongChairsContent content;
  ASSERT_FALSE(content.Folder().empty()) << "the content with the long list could not be made";
  PERSON_SESSION_OR_SKIP(session, content.Options());
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  for (const char* entry : {"Гостиная", "Стулья"}) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    ASSERT_NE(e, nullptr) << entry << "\n" << session.Log();
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  const std::string first = LongChairsContent::Name(1), last = LongChairsContent::Name(LongChairsContent::kCount);
  person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return ShownCardCaption(b, first) != nullptr; }, 60s);
  const person::UiBox* top = ShownCardCaption(boxes, first);
  ASSERT_NE(top, nullptr) << "the list opens at its first card";
  EXPECT_EQ(ShownCardCaption(boxes, last), nullptr) << "the last card is far below";
  session.Screenshot(session.WorkDir() / "long-list-top.png");
  // The wheel over the cards, in turns of twenty clicks, until the last card shows.
  const int wheelX = top->Seen().CenterX(), wheelY = top->Seen().y;
  const person::UiBox* end = nullptr;
  for (int turn = 0; turn < 12 && !end; ++turn) {
    session.Scroll(wheelX, wheelY, -20);
    session.WaitFrames(3);
    boxes = session.Boxes();
    end = ShownCardCaption(boxes, last);
  }
  ASSERT_NE(end, nullptr) << "the wheel brings the list's end into view";
  EXPECT_EQ(ShownCardCaption(boxes, first), nullptr) << "the first card went up out of view";
  // The cards in view read in order; the last one shows its picture and its price.
  const person::UiBox* before = ShownCardCaption(boxes, LongChairsContent::Name(LongChairsContent::kCount - 2));
  ASSERT_NE(before, nullptr) << "the card two before the last, in the row above";
  EXPECT_LT(before->Seen().y, end->Seen().y);
  EXPECT_NE(boxes.FindText("57420"), nullptr);
  person::PersonSession::Wait(2s);  // its picture comes in
  session.Screenshot(session.WorkDir() / "long-list-end.png");
  // The wheel further down keeps the end in view.
  session.Scroll(wheelX, wheelY, -10);
  session.WaitFrames(3);
  boxes = session.Boxes();
  end = ShownCardCaption(boxes, last);
  ASSERT_NE(end, nullptr) << "the list stops at its end";
  const int floorBefore = BluePixelsAround(session.Screenshot(), kFloorX, kFloorY);
  person::DragCardAtCaption(session, end->Seen(), kFloorX, kFloorY);
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the set-down chair is selected\n" << session.Log();
  session.WaitFrames(10);
  const person::Image shot = session.Screenshot(session.WorkDir() / "last-card-dropped.png");
  EXPECT_GT(BluePixelsAround(shot, kFloorX, kFloorY), floorBefore + 200) << "the chair stands under the release point";
}

// The share of sampled pixels of the view that differ between two pictures.
double ViewChange(const person::Image& a, const person::Image& b) {
  int changed = 0, total = 0;
  for (int y = 120; y < std::min(a.height, b.height) - 150; y += 6)
    for (int x = 380; x < std::min(a.width, b.width) - 300; x += 6) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++total;
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++changed;
    }
  return total ? static_cast<double>(changed) / total : 0;
}

TEST(CameraPersonTest, TheViewAnswersTheWheelAndATurnRightAfterTypingInAField) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Найти")) << session.Log();
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* find = boxes.FindText("Найти", true);
  ASSERT_NE(find, nullptr);
  // The search field left of its button: typed into, and left focused.
  session.Click(find->Seen().x - 100, find->Seen().CenterY());
  session.WaitFrames(2);
  session.Type("стул");
  session.WaitFrames(5);
  const person::Image typed = session.Screenshot();
  session.Scroll(kFloorX, kFloorY + 60, -3);
  session.WaitFrames(40);
  const person::Image zoomed = session.Screenshot(session.WorkDir() / "zoomed.png");
  EXPECT_GT(ViewChange(typed, zoomed), 0.05) << "the wheel over the view zooms";
  session.Drag(kFloorX - 100, kFloorY + 60, kFloorX + 100, kFloorY + 60, 3, 10);
  session.WaitFrames(40);
  const person::Image turned = session.Screenshot(session.WorkDir() / "turned.png");
  EXPECT_GT(ViewChange(zoomed, turned), 0.05) << "a right-button drag over the view turns it";
}

// The wheel over the view zooms while a piece is selected, as without one: over the piece and
// over the buttons of its ring, which float over the view; on a small and a middling screen.
class SelectedPieceWheelPersonTest : public testing::TestWithParam<std::pair<int, int>> {};

// A shown button of the ring round the selection (not of its fixed menu), or null.
const person::UiBox* RingButton(const person::UiBoxes& boxes) {
  for (const person::UiBox* c : boxes.Controls())
    if (c->path.rfind("ContextMenusCanvas/", 0) == 0 && c->path.find("ContextMenuStatic") == std::string::npos &&
        !c->Seen().Empty())
      return c;
  return nullptr;
}

TEST_P(SelectedPieceWheelPersonTest, TheWheelZoomsTheViewWhileAPieceIsSelected) {
  person::SessionOptions options;
  options.screenWidth = GetParam().first;
  options.screenHeight = GetParam().second;
  PERSON_SESSION_OR_SKIP(session, options);
  const int floorX = session.ScreenWidth() / 2, floorY = session.ScreenHeight() * 5 / 12;
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  DragFastAndHold(session, *card, floorX, floorY);
  session.Release(1);
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the set-down chair is selected\n" << session.Log();
  session.WaitFrames(20);
  // Let go by a click on the empty floor, and selected again by a click on it: its ring opens.
  session.Click(floorX - session.ScreenWidth() / 10, floorY + session.ScreenHeight() / 12);
  session.WaitFrames(20);
  ASSERT_EQ(session.Boxes().FindText("Положение"), nullptr) << "the chair is let go";
  session.Click(floorX, floorY);
  const person::UiBoxes ring =
      session.WaitForBoxes([](const person::UiBoxes& b) { return RingButton(b) && b.FindText("Положение"); }, 30s);
  const person::UiBox* button = RingButton(ring);
  ASSERT_NE(button, nullptr) << "the chair is selected by a click and its ring shown\n" << session.Log();
  const person::Box over = button->Seen();
  session.WaitFrames(20);
  // Over the chair itself.
  session.Move(floorX, floorY);
  session.WaitFrames(10);
  const person::Image before = session.Screenshot(session.WorkDir() / "selected.png");
  session.Scroll(floorX, floorY, -3);
  session.WaitFrames(40);
  const person::Image out = session.Screenshot(session.WorkDir() / "selected-zoomed-out.png");
  EXPECT_GT(ViewChange(before, out), 0.05) << "the wheel over the selected chair zooms";
  // Over a button of its ring (it follows the chair: its place is read again).
  const person::UiBoxes moved = session.Boxes();
  const person::UiBox* again = RingButton(moved);
  ASSERT_NE(again, nullptr) << "the ring stays";
  session.Scroll(again->Seen().CenterX(), again->Seen().CenterY(), 3);
  session.WaitFrames(40);
  const person::Image in = session.Screenshot(session.WorkDir() / "selected-zoomed-in.png");
  EXPECT_GT(ViewChange(out, in), 0.05) << "the wheel over the ring's button at " << over << " zooms";
  EXPECT_NE(session.Boxes().FindText("Положение"), nullptr) << "the chair stays selected";
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectedPieceWheelPersonTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1600, 900}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The estimate window opened with a piece selected covers the selection's «Положение и размер»:
// nothing of that panel shows beside or under the window.
class EstimateOverSelectionPersonTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EstimateOverSelectionPersonTest, TheEstimateWindowCoversThePositionPanel) {
  person::SessionOptions options;
  options.screenWidth = GetParam().first;
  options.screenHeight = GetParam().second;
  PERSON_SESSION_OR_SKIP(session, options);
  const int floorX = session.ScreenWidth() / 2, floorY = session.ScreenHeight() * 5 / 12;
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  DragFastAndHold(session, *card, floorX, floorY);
  session.Release(1);
  ASSERT_TRUE(session.WaitForText("Положение и размер", 90s)) << "the set-down chair is selected\n" << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 60s)) << session.Log();
  session.WaitFrames(30);
  session.Screenshot(session.WorkDir() / "estimate-over-selection.png");
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* window = boxes.FindName("EstimateForm");
  ASSERT_NE(window, nullptr);
  const person::Box covering = window->Seen();
  int panelParts = 0;
  for (const person::UiBox& b : boxes.boxes) {
    if (b.path.find("TransformPanel") == std::string::npos || b.Seen().Empty()) continue;
    ++panelParts;
    EXPECT_TRUE(b.Seen().Inside(covering)) << b.path << " " << b.Seen() << " beside the estimate " << covering;
  }
  EXPECT_GT(panelParts, 0) << "the position panel stays open under the window";
  ASSERT_TRUE(person::CloseEstimate(session));
  EXPECT_TRUE(session.WaitForText("Положение и размер", 30s)) << "the panel shows again once the window is closed";
}

INSTANTIATE_TEST_SUITE_P(Screens, EstimateOverSelectionPersonTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1600, 900}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The chair's line in the estimate window's furniture tab: a shown text naming it inside the
// window, below the tab buttons (the tab's tables, not its title or its buttons).
const person::UiBox* ChairLine(const person::UiBoxes& boxes) {
  const person::UiBox* window = boxes.FindName("EstimateForm");
  if (!window) return nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.Within(*window) && b.path.find("/FurnitureTab/") != std::string::npos &&
        b.text.find("Стул") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

TEST(EstimateTabPersonTest, TheFurnitureTabClickedAgainShowsTheChairsLineAtOnce) {
  PERSON_SESSION_OR_SKIP(session);
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  DragFastAndHold(session, *card, kFloorX, kFloorY);
  session.Release(1);
  ASSERT_TRUE(session.WaitForText("Положение и размер", 90s)) << "the set-down chair is selected\n" << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 60s)) << session.Log();
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return ChairLine(b) != nullptr; }, 30s);
  ASSERT_NE(ChairLine(boxes), nullptr) << "the chair's line shows in the furniture tab";
  const person::UiBox* tab = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.path.find("EstimateForm/") != std::string::npos && b.path.find("/Tabs/Мебель") != std::string::npos)
      tab = &b;
  ASSERT_NE(tab, nullptr) << "the window's furniture tab button";
  session.Click(tab->Seen().CenterX(), tab->Seen().CenterY());
  // Refilled in place: the chair's line shows in the next frames, inside the window.
  session.WaitFrames(2);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "estimate-tab-again.png");
  const person::UiBox* line = ChairLine(boxes);
  ASSERT_NE(line, nullptr) << "the chair's line shows right after the tab is filled again";
  const person::UiBox* window = boxes.FindName("EstimateForm");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(line->Seen().Inside(window->Seen())) << line->Seen() << " in " << window->Seen();
  EXPECT_TRUE(person::CloseEstimate(session));
}

// Dark pixels of a plan picture: the walls' fill and the lines.
bool Dark(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}) < 110; }

struct PlanInk {
  int dark = 0;        // dark pixels in the box
  int widestRun = 0;   // the widest unbroken run of dark pixels along a row of the middle fifth
  int lightInside = 0; // light pixels (every channel above 200) in the box's middle ninth
};

PlanInk InkIn(const person::Image& shot, const person::Box& box) {
  PlanInk ink;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); ++y) {
    // Across the side walls, clear of the walls along the rows.
    const bool across = y >= box.y + 2 * box.h / 5 && y < box.y + 3 * box.h / 5;
    int run = 0;
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (Dark(p)) {
        ++ink.dark;
        ++run;
        if (across) ink.widestRun = std::max(ink.widestRun, run);
      } else {
        run = 0;
      }
      const bool middle = x >= box.x + box.w / 3 && x < box.x + 2 * box.w / 3 && y >= box.y + box.h / 3 &&
                          y < box.y + 2 * box.h / 3;
      if (middle && std::min({p[0], p[1], p[2]}) > 200) ++ink.lightInside;
    }
  }
  return ink;
}

// The share of the box's pixels that are not white paper.
double MarkedShare(const person::Image& shot, const person::Box& box) {
  int marked = 0, all = 0;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (std::min({p[0], p[1], p[2]}) < 240) ++marked;
    }
  return all ? static_cast<double>(marked) / all : 0;
}

// The estimate's plan picture in «Ремонт» reads as the plan view draws it: the demo room's walls a
// solid dark band round a light floor, legible at the size the tab shows it and enlarged by a click.
class EstimatePlanPicturePersonTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EstimatePlanPicturePersonTest, TheRepairTabsPlanAndItsEnlargementShowTheWallsSolidAndDark) {
  person::SessionOptions options;
  options.screenWidth = GetParam().first;
  options.screenHeight = GetParam().second;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 60s)) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Ремонт"));
  // The plan picture is taken after the tab opens: its place waits for it.
  const person::UiBoxes tab = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* p = b.FindName("Picture");
        return p && p->path.find("/FloorImage/") != std::string::npos && !p->Seen().Empty();
      },
      60s);
  const person::UiBox* picture = tab.FindName("Picture");
  ASSERT_TRUE(picture && picture->path.find("/FloorImage/") != std::string::npos) << session.Log();
  const person::Box small = picture->Seen();
  ASSERT_TRUE(person::WaitUntil([&] { return MarkedShare(session.Screenshot(), small) > 0.05; }, 90s))
      << "the plan comes into its place " << small;
  session.WaitFrames(5);
  const person::Image tabShot = session.Screenshot(session.WorkDir() / "repair-tab.png");
  // As shown in the tab: the walls of a 5 m room a band several pixels wide, the floor light.
  const PlanInk inTab = InkIn(tabShot, small);
  EXPECT_GT(inTab.dark, 1500) << "dark pixels of the plan in the tab " << small;
  EXPECT_GE(inTab.widestRun, 4) << "the walls are filled, not outlined";
  EXPECT_GT(inTab.lightInside, small.w * small.h / 20) << "the floor inside stays light";
  // Large enough to read: the room stands at least 140 pixels tall in the tab.
  int top = small.Bottom(), bottom = small.y;
  for (int y = std::max(0, small.y); y < std::min(tabShot.height, small.Bottom()); ++y)
    for (int x = std::max(0, small.x); x < std::min(tabShot.width, small.Right()); ++x)
      if (Dark(tabShot.At(x, y))) top = std::min(top, y), bottom = std::max(bottom, y);
  EXPECT_GE(bottom - top, 140) << "the room's height in the tab's picture " << small;

  session.Click(small.CenterX(), small.CenterY());
  session.WaitFrames(30);
  const person::UiBoxes zoomed = session.Boxes();
  // The enlarged picture: the largest shown «Picture» now.
  const person::UiBox* large = nullptr;
  for (const person::UiBox& b : zoomed.boxes)
    if (b.name == "Picture" && !b.Seen().Empty() && (!large || b.Seen().w > large->Seen().w)) large = &b;
  ASSERT_NE(large, nullptr);
  ASSERT_GT(large->Seen().w, small.w) << "a click enlarges the plan";
  const person::Image shot = session.Screenshot(session.WorkDir() / "plan-picture.png");
  const PlanInk enlarged = InkIn(shot, large->Seen());
  EXPECT_GT(enlarged.dark, 10000) << "dark pixels of the enlarged plan " << large->Seen();
  EXPECT_GE(enlarged.widestRun, 10) << "the enlarged walls are filled, not outlined";
  EXPECT_GT(enlarged.lightInside, large->Seen().w * large->Seen().h / 20) << "the floor inside stays light";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(Screens, EstimatePlanPicturePersonTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1600, 900}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
