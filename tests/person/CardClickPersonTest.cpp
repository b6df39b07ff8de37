// A click on a catalog card sets the piece down on free floor of the room in view, as a new user
// meets it in the program's window at 1600 × 900: the bed clicked from «Спальня» → «Разное» stands
// in the room, and the kitchen set clicked from «Кухня» → «Кухни на заказ» after it stands beside
// the bed, not through it, inside the room's walls in the plan; the wardrobe clicked from
// «Спальня» → «Шкафы на заказ» and kept with its constructor's «Сохранить» stands clear of the bed,
// and costs what its card says in the constructor, «Смета» and «Мебель».
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool CardClickRow(person::PersonSession& session, const std::string& caption) {
  if (!person::WaitUntilTextStill(session, caption)) return false;
  return person::ClickRightmostText(session, caption);
}

// The number a row of the transform panel shows (its field's or its fixed value's text, the row's
// path given as "…/Position/X/"); -1e9 when none is shown.
double CardClickValue(const person::UiBoxes& boxes, const std::string& row) {
  const std::string end = "/Text";
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->Seen().Empty() || t->text.empty() || t->path.find(row) == std::string::npos) continue;
    if (t->path.size() < end.size() || t->path.compare(t->path.size() - end.size(), end.size(), end) != 0) continue;
    std::string text = t->text;
    std::replace(text.begin(), text.end(), ',', '.');
    return std::atof(text.c_str());
  }
  return -1e9;
}

// The selected piece's footprint on the floor as its transform panel shows it: the middle (X, Z)
// from «Положение», the width and depth from «Размер», in metres.
struct CardClickFootprint {
  double x = -1e9, z = -1e9, width = 0, depth = 0;
  bool Overlaps(const CardClickFootprint& o) const {
    return std::abs(x - o.x) < (width + o.width) / 2 - 0.001 && std::abs(z - o.z) < (depth + o.depth) / 2 - 0.001;
  }
};

std::ostream& operator<<(std::ostream& out, const CardClickFootprint& f) {
  return out << "(" << f.x << ", " << f.z << ") " << f.width << " × " << f.depth;
}

CardClickFootprint CardClickSelected(person::PersonSession& session) {
  CardClickFootprint f;
  const std::string position = "TransformPanel/Position/";
  if (!person::ClickRightmostText(session, "Положение")) return f;
  const person::UiBoxes at = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return CardClickValue(b, position + "Z/") > -1e8; }, 20s);
  f.x = CardClickValue(at, position + "X/");
  f.z = CardClickValue(at, position + "Z/");
  if (!person::ClickRightmostText(session, "Размер")) return f;
  const std::string size = "TransformPanel/Scale/";
  const person::UiBoxes sized = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return CardClickValue(b, size + "Z/") > 0; }, 20s);
  // The size tab writes millimetres.
  f.width = CardClickValue(sized, size + "X/") / 1000;
  f.depth = CardClickValue(sized, size + "Z/") / 1000;
  person::ClickRightmostText(session, "Положение");
  return f;
}

// Opens «Спальня» → «Разное» and clicks the bed's card: the bed set down and selected, its
// footprint (none when it did not come).
CardClickFootprint CardClickTheBed(person::PersonSession& session) {
  if (!session.WaitForText("Кухня")) return {};
  session.Wait(3s);  // the list settles once every catalog has come
  if (!CardClickRow(session, "Спальня") || !CardClickRow(session, "Разное") || !session.WaitForText("Тумбочка"))
    return {};
  session.Wait(1s);  // the cards' pictures come in
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* card = boxes.FindText("Кровать", true);
    if (!card) return {};
    session.Click(card->Seen().CenterX(), card->Seen().CenterY() - 40);  // its picture above its caption
  }
  if (!session.WaitForText("Положение", 60s)) return {};
  session.WaitFrames(10);
  return CardClickSelected(session);
}

// «Кухня» → «Кухни на заказ» → a click on the kitchen set's card: the set set down and selected;
// its footprint read from the size tab (zero when a step failed, with the failure said).
CardClickFootprint CardClickTheSet(person::PersonSession& session) {
  if (!CardClickRow(session, "Кухня") || !CardClickRow(session, "Кухни на заказ")) {
    ADD_FAILURE() << "the kitchen's custom sets could not be opened";
    return {};
  }
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  const person::UiBox* card = person::ShownCard(cards, "Кухонный");
  if (!card) {
    ADD_FAILURE() << "the set's card";
    return {};
  }
  session.Wait(1s);
  session.Click(card->Seen().CenterX(), card->Seen().CenterY());
  // Set down, the set offers its modules in the catalog.
  if (!session.WaitForText("Кухонный модуль 40", 60s)) {
    ADD_FAILURE() << "the set set down and selected\n" << session.Log();
    return {};
  }
  session.WaitFrames(10);
  const CardClickFootprint set = CardClickSelected(session);
  session.Screenshot(session.WorkDir() / "set.png");
  return set;
}

// The number in a shown text such as «12.6 руб.» or «13 062,6 руб.»: its digits, its decimal mark
// read as a point, its spaces dropped; -1 when it holds no digit.
double CardClickNumber(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
    else if ((c == ',' || c == '.') && !digits.empty() && digits.find('.') == std::string::npos) digits += '.';
    else if (c != ' ' && !digits.empty()) break;
  }
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
  return digits.empty() ? -1 : std::atof(digits.c_str());
}

// The number shown right of the rightmost text `caption` on its row (the nearest text holding a
// digit), or null: the rightmost, as a hover card left of it may repeat the caption.
const person::UiBox* CardClickRightOf(const person::UiBoxes& boxes, const std::string& caption) {
  const person::UiBox* label = person::RightmostText(boxes, caption);
  if (!label) return nullptr;
  const person::Box row = label->Seen();
  const person::UiBox* best = nullptr;
  for (const person::UiBox* t : boxes.Texts()) {
    const person::Box seen = t->Seen();
    if (t == label || seen.Empty() || seen.x < row.Right() - 2 || CardClickNumber(t->text) < 0) continue;
    if (std::abs(seen.CenterY() - row.CenterY()) > row.h / 2 + 2) continue;
    if (!best || seen.x < best->Seen().x) best = t;
  }
  return best;
}

// The price a shown catalog card tells: its lowest line of digits alone; -1 when it shows none.
double CardClickCardPrice(const person::UiBoxes& boxes, const person::UiBox& card) {
  double price = -1;
  int lowest = -1;
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(card) && !t->Seen().Empty() && t->Seen().y > lowest && CardClickNumber(t->text) > 100 &&
        t->text.find_first_not_of("0123456789 ") == std::string::npos) {
      lowest = t->Seen().y;
      price = CardClickNumber(t->text);
    }
  return price;
}

bool CardClickDark(const std::uint8_t* p) { return p[0] + p[1] + p[2] < 260; }

// The first x (stepping by `dx` from `x`) where the plan's dark wall begins on row `y`: a run of
// ten dark pixels; -1 when none.
int CardClickWallAlong(const person::Image& shot, int x, int y, int dx) {
  int run = 0;
  for (; x >= 0 && x < shot.width; x += dx) {
    run = CardClickDark(shot.At(x, y)) ? run + 1 : 0;
    if (run >= 10) return x - dx * 9;
  }
  return -1;
}

TEST(CardClickPersonTest, TheClickedSetStandsOnFreeFloorBesideTheClickedBedInsideTheRoom) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const CardClickFootprint bed = CardClickTheBed(session);
  ASSERT_GT(bed.width, 1.5) << "the bed's size tab " << bed;
  session.Screenshot(session.WorkDir() / "bed.png");

  // The kitchen set: a click on its card sets it down beside the bed.
  const CardClickFootprint set = CardClickTheSet(session);
  ASSERT_GT(set.width, 1.5) << "the set's size tab " << set;
  EXPECT_FALSE(set.Overlaps(bed)) << "the set " << set << " stands through the bed " << bed;

  // In the plan the set's frame lies inside the room's walls.
  ASSERT_TRUE(session.ClickText("2D"));
  session.Wait(1s);
  session.WaitFrames(20);
  const person::Image plan = session.Screenshot(session.WorkDir() / "plan.png");
  int left = plan.width, right = -1, top = plan.height, bottom = -1;
  for (int y = 90; y < 840; ++y)
    for (int x = 300; x < 1200; ++x) {
      const std::uint8_t* p = plan.At(x, y);
      if (!(p[1] > 160 && p[0] < 110 && p[2] < 110)) continue;  // the selection's green frame
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  ASSERT_GT(right - left, 30) << "the set's frame in the plan";
  const int row = (top + bottom) / 2;
  const int wallLeft = CardClickWallAlong(plan, left - 20, row, -1);
  const int wallRight = CardClickWallAlong(plan, right + 20, row, 1);
  ASSERT_GE(wallLeft, 0) << "the room's left wall on the set's row";
  ASSERT_GE(wallRight, 0) << "the room's right wall on the set's row";
  EXPECT_LT(wallLeft, left) << "the set's frame " << left << "–" << right << " leaves the room";
  EXPECT_GT(wallRight, right) << "the set's frame " << left << "–" << right << " leaves the room";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(CardClickPersonTest, TheWardrobeMadeFromAClickedCardStandsClearOfTheClickedBed) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const CardClickFootprint bed = CardClickTheBed(session);
  ASSERT_GT(bed.width, 1.5) << "the bed's size tab " << bed;
  // The bed's price as its card shows it: the card's last line.
  double bedPrice = -1;
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* card = person::ShownCard(boxes, "Кровать");
    ASSERT_NE(card, nullptr) << "the bed's card";
    bedPrice = CardClickCardPrice(boxes, *card);
    ASSERT_GT(bedPrice, 0) << "the bed card's price";
  }

  // «Шкафы на заказ» beside «Разное»: back to the bedroom's rows with the rows' «<».
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* back = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == "<" && t->path.find("SubcatalogItemsPanel") != std::string::npos && !t->Seen().Empty()) back = t;
    ASSERT_NE(back, nullptr) << "the rows' back arrow";
    session.Click(back->Seen().CenterX(), back->Seen().CenterY());
  }
  ASSERT_TRUE(CardClickRow(session, "Шкафы на заказ"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Шкаф-купе") != nullptr; });
  const person::UiBox* card = cards.FindText("Шкаф-купе");
  ASSERT_NE(card, nullptr) << "the wardrobe's card";
  const person::UiBox* wardrobeCard = person::ShownCard(cards, "Шкаф-купе");
  ASSERT_NE(wardrobeCard, nullptr) << "the wardrobe's card";
  const double cardPrice = CardClickCardPrice(cards, *wardrobeCard);
  ASSERT_GT(cardPrice, 0) << "the wardrobe card's price";
  session.Wait(1s);
  session.Click(card->Seen().CenterX(), card->Seen().y - 40);  // its picture above its caption
  ASSERT_TRUE(session.WaitForText("Боковые секции", 60s)) << "the wardrobe constructor\n" << session.Log();
  session.Wait(2s);
  session.Screenshot(session.WorkDir() / "constructor.png");
  // The price the constructor shows for it, right of its «Цена».
  double made = -1;
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* price = CardClickRightOf(boxes, "Цена");
    ASSERT_NE(price, nullptr) << "the constructor's price";
    made = CardClickNumber(price->text);
    ASSERT_GT(made, 0) << price->text;
    // Made at its card's size in the boards a new wardrobe is made of, it costs what its card says.
    EXPECT_NEAR(made, cardPrice, 0.005) << "the constructor's " << price->text << " against the card's " << cardPrice;
    EXPECT_NE(price->text.find(" руб."), std::string::npos) << "a price in roubles: " << price->text;
  }
  // Kept with the toolbar's «Сохранить» (the leftmost of the two).
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* save = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == "Сохранить" && !t->Seen().Empty() && (!save || t->Seen().x < save->Seen().x)) save = t;
    ASSERT_NE(save, nullptr) << "«Сохранить»";
    session.Click(save->Seen().CenterX(), save->Seen().CenterY());
  }
  session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; });
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the made wardrobe placed and selected";
  session.WaitFrames(20);
  const CardClickFootprint wardrobe = CardClickSelected(session);
  session.Screenshot(session.WorkDir() / "wardrobe.png");
  ASSERT_GT(wardrobe.width, 1.5) << "the wardrobe's size tab " << wardrobe;
  EXPECT_FALSE(wardrobe.Overlaps(bed)) << "the wardrobe " << wardrobe << " stands through the bed " << bed;

  // «Смета» counts the made wardrobe at the price its constructor showed, beside the bed at its
  // card's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  session.WaitFrames(20);
  const person::UiBoxes estimate = session.Boxes();
  session.Screenshot(session.WorkDir() / "estimate.png");
  const person::UiBox* total = CardClickRightOf(estimate, "Итого по смете");
  ASSERT_NE(total, nullptr) << "the estimate's total";
  EXPECT_NEAR(CardClickNumber(total->text), bedPrice + made, 0.05)
      << "the total " << total->text << " of the bed at " << bedPrice << " and the wardrobe made for " << made;
  // «Мебель» lists the wardrobe at the same price.
  ASSERT_TRUE(person::CloseEstimate(session));
  ASSERT_TRUE(session.ClickText("Мебель"));
  ASSERT_TRUE(session.WaitForText("Мебель в проекте", 30s));
  session.WaitFrames(10);
  const person::UiBoxes listed = session.Boxes();
  session.Screenshot(session.WorkDir() / "furniture.png");
  const person::UiBox* sum = CardClickRightOf(listed, "Мебель в проекте");
  ASSERT_NE(sum, nullptr) << "the furniture list's total";
  EXPECT_NEAR(CardClickNumber(sum->text), bedPrice + made, 0.05) << sum->text;
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

namespace {

// The middle of the bed's chequered cover in a picture of the room: the box round its dark grey
// squares (the only dark neutral pixels over the room's light floor and walls).
bool CardClickCoverMiddle(const person::Image& shot, int& x, int& y) {
  int left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (int py = 100; py < shot.height - 200; ++py)
    for (int px = 300; px < shot.width - 300; ++px) {
      const std::uint8_t* p = shot.At(px, py);
      if (p[0] > 90 || p[1] > 90 || p[2] > 90 || std::abs(p[0] - p[1]) > 8 || std::abs(p[1] - p[2]) > 8) continue;
      left = std::min(left, px);
      right = std::max(right, px);
      top = std::min(top, py);
      bottom = std::max(bottom, py);
    }
  if (right - left < 40 || bottom - top < 40) return false;
  x = (left + right) / 2;
  y = (top + bottom) / 2;
  return true;
}

// A chair dragged from «Гостиная» → «Сиденье» and let go on the middle of the bed a click on its
// card set in the room stands on the room's free floor beside the bed (a chair stands on the floor
// alone), not left hanging outside the room where it was made.
TEST(CardClickPersonTest, TheChairLetGoOnTheBedsMiddleStandsOnFreeFloorBesideIt) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const CardClickFootprint bed = CardClickTheBed(session);
  ASSERT_GT(bed.width, 1.5) << "the bed's size tab " << bed;
  ASSERT_TRUE(CardClickRow(session, "Гостиная"));
  ASSERT_TRUE(CardClickRow(session, "Сиденье"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Стул") != nullptr; });
  const person::UiBox* card = person::ShownCard(cards, "Стул");
  ASSERT_NE(card, nullptr) << "the chair's card";
  const person::Box chairCard = card->Seen();
  session.Wait(2s);  // its picture comes in
  // The pointer off the card, so that its hover card does not cover the room.
  session.Move(session.ScreenWidth() - 100, session.ScreenHeight() / 2);
  session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Описание") == nullptr; }, 10s);
  session.WaitFrames(5);
  int x = 0, y = 0;
  const person::Image room = session.Screenshot(session.WorkDir() / "bed.png");
  ASSERT_TRUE(CardClickCoverMiddle(room, x, y)) << "the bed's cover in the view";
  session.Drag(chairCard.CenterX(), chairCard.y + chairCard.h / 3, x, y, 1, 16);
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the chair set down and selected\n" << session.Log();
  session.WaitFrames(20);
  const CardClickFootprint chair = CardClickSelected(session);
  session.Screenshot(session.WorkDir() / "chair.png");
  ASSERT_GT(chair.width, 0.3) << "the chair's size tab " << chair;
  EXPECT_FALSE(chair.Overlaps(bed)) << "the chair " << chair << " stands through the bed " << bed;
  // Beside the bed, in the room round it (5 m × 5 m), on its floor.
  EXPECT_LT(std::hypot(chair.x - bed.x, chair.z - bed.z), 2.0) << "the chair " << chair << " far from the bed " << bed;
  const person::UiBoxes at = session.Boxes();
  EXPECT_LT(CardClickValue(at, "TransformPanel/Position/Y/"), 0.6) << "the chair stands on the floor";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The second room's inside in the plan at 1600 × 900, right of the start room.
const person::Box kSecondRoom{1150, 352, 268, 253};

// In the plan («2D»), the walls mode («Стены») and three walls drawn right of the start room, closed
// by its right wall: a second room of 2.5 × 2.3 m. Leaves the plan shown with the nodes mode on
// («Узлы»); whether the room's floor shows where it was drawn.
bool CardClickSecondRoom(person::PersonSession& session) {
  if (!session.WaitForText("Кухня")) return false;
  session.Wait(2s);
  if (!session.ClickText("2D")) return false;
  session.Wait(1s);
  session.WaitFrames(20);
  if (!session.ClickText("Стены")) return false;
  session.WaitFrames(20);
  session.Drag(1134, 330, 1440, 330, 1, 16);
  session.WaitFrames(10);
  session.Drag(1440, 330, 1440, 630, 1, 16);
  session.WaitFrames(10);
  session.Drag(1440, 630, 1134, 630, 1, 16);
  session.WaitFrames(20);
  if (!session.ClickText("Узлы")) return false;
  session.WaitFrames(20);
  const person::Image plan = session.Screenshot(session.WorkDir() / "plan-two-rooms.png");
  // The new room's white floor in the middle of its walls.
  const std::uint8_t* middle = plan.Empty() ? nullptr : plan.At(kSecondRoom.CenterX(), kSecondRoom.CenterY());
  return middle && middle[0] > 230 && middle[1] > 230 && middle[2] > 230;
}

// The box of the selection's green frame in a plan's picture, or with `blue` of the blue pieces
// (the chair, the move handle's square on it: blocks of four by four blue pixels, unlike the
// plan's thin blue measure lines and their crossings); empty when none shows.
person::Box CardClickGreenFrame(const person::Image& plan, bool blue = false) {
  const auto isBlue = [&plan](int x, int y) {
    const std::uint8_t* p = plan.At(x, y);
    return p[2] > 120 && p[0] < 70 && p[1] < 70;
  };
  int left = plan.width, right = -1, top = plan.height, bottom = -1;
  for (int y = 90; y < std::min(plan.height - 3, 840); ++y)
    for (int x = 300; x < std::min(plan.width - 3, 1500); ++x) {
      const std::uint8_t* p = plan.At(x, y);
      bool block = blue;
      for (int dy = 0; block && dy < 4; ++dy)
        for (int dx = 0; block && dx < 4; ++dx) block = isBlue(x + dx, y + dy);
      if (blue ? !block : !(p[1] > 160 && p[0] < 110 && p[2] < 110)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (right < left) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Two rooms: a card dragged in the plan onto the second room's free floor sets the piece down in
// that room, inside its walls: the chair from «Гостиная» → «Сиденье» low in the room, then the
// kitchen set from «Кухня» → «Кухни на заказ» above it.
TEST(CardClickPersonTest, WithTwoRoomsACardDraggedOntoTheSecondRoomInThePlanStandsInIt) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(CardClickSecondRoom(session)) << "the second room drawn\n" << session.Log();
  struct Piece {
    const char* catalog;
    const char* sub;
    const char* card;
    const char* shot;
    bool blue;  // found by its blue (the chair), else by its selection's green frame
    int y;      // the drop's row: the chair low in the room, the set above it
  };
  for (const Piece& piece : {Piece{"Гостиная", "Сиденье", "Стул", "plan-chair.png", true, kSecondRoom.y + 190},
                             Piece{"Кухня", "Кухни на заказ", "Кухонный", "plan-set.png", false, kSecondRoom.y + 55}}) {
    SCOPED_TRACE(piece.card);
    if (!person::CatalogListEntry(session.Boxes(), piece.catalog)) {
      // Back to the catalogs' list from the last piece's subcatalog.
      for (int up = 0; up < 3 && !person::CatalogListEntry(session.Boxes(), piece.catalog); ++up) {
        ASSERT_TRUE(person::ClickRightmostText(session, "<"));
        session.WaitFrames(10);
      }
    }
    ASSERT_TRUE(CardClickRow(session, piece.catalog));
    ASSERT_TRUE(CardClickRow(session, piece.sub));
    ASSERT_TRUE(session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, piece.card) != nullptr; }, 30s)
                    .FindText(piece.card) != nullptr);
    session.Wait(1s);
    ASSERT_TRUE(person::DragCardByCaption(session, piece.card, kSecondRoom.CenterX(), piece.y));
    person::Box frame;
    person::WaitUntil([&] {
      session.WaitFrames(5);
      frame = CardClickGreenFrame(session.Screenshot(), piece.blue);
      return !frame.Empty();
    }, 30s);
    session.Screenshot(session.WorkDir() / piece.shot);
    ASSERT_FALSE(frame.Empty()) << "the piece's selection frame in the plan\n" << session.Log();
    EXPECT_GE(frame.x, kSecondRoom.x) << "the piece " << frame.x << "–" << frame.Right() << " left of the second room";
    EXPECT_LE(frame.Right(), kSecondRoom.Right()) << "the piece " << frame.x << "–" << frame.Right() << " right of the second room";
    EXPECT_GE(frame.y, kSecondRoom.y) << "the piece " << frame.y << "–" << frame.Bottom() << " above the second room";
    EXPECT_LE(frame.Bottom(), kSecondRoom.Bottom()) << "the piece " << frame.y << "–" << frame.Bottom() << " below the second room";
    session.Key("Escape");
    session.WaitFrames(10);
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// Two rooms: a second room drawn in the plan beside the start room (three walls in the walls mode,
// closed by the start room's right wall), then in 3D the bed clicked from «Спальня» → «Разное» and
// the kitchen set clicked from «Кухня» → «Кухни на заказ»: each stands on free floor inside a
// room's walls, the set not on the bed.
TEST(CardClickPersonTest, WithTwoRoomsTheClickedSetStandsInsideARoomClearOfTheClickedBed) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(CardClickSecondRoom(session)) << session.Log();
  ASSERT_TRUE(session.ClickText("3D"));
  session.Wait(1s);
  session.WaitFrames(30);
  session.Screenshot(session.WorkDir() / "3d-two-rooms.png");

  const CardClickFootprint bed = CardClickTheBed(session);
  session.Screenshot(session.WorkDir() / "bed.png");
  ASSERT_GT(bed.width, 1.5) << "the bed's size tab " << bed;
  const CardClickFootprint set = CardClickTheSet(session);
  ASSERT_GT(set.width, 1.5) << "the set's size tab " << set;
  EXPECT_FALSE(set.Overlaps(bed)) << "the set " << set << " stands through the bed " << bed;
  ASSERT_TRUE(session.ClickText("2D"));
  session.Wait(1s);
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "plan-set.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
