// The kitchen and wardrobe constructors as a person uses them: the catalog's made-to-order kitchen
// and wardrobe dragged into the room, made in their constructors with the mouse and the keys, and
// closed with and without keeping what was made.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Shown boxes with exactly this text, in drawing order; they point into `boxes`, which must outlive
// them (so no temporary is taken).
std::vector<const person::UiBox*> AllWithText(const person::UiBoxes&& boxes, const std::string& text) = delete;
std::vector<const person::UiBox*> AllWithText(const person::UiBoxes& boxes, const std::string& text) {
  std::vector<const person::UiBox*> found;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == text && !b.Seen().Empty()) found.push_back(&b);
  return found;
}

// The number shown on the row of the label `label` (a field's value), right of the label.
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

// Share of the pixels of `area` that differ clearly between two pictures of the same size.
double ChangedShare(const person::Image& a, const person::Image& b, const person::Box& area) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 0;
  long changed = 0, all = 0;
  for (int y = std::max(0, area.y); y < std::min(a.height, area.Bottom()); y += 2)
    for (int x = std::max(0, area.x); x < std::min(a.width, area.Right()); x += 2) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      const int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
      changed += d > 40;
      ++all;
    }
  return all ? static_cast<double>(changed) / all : 0;
}

// Share of the pixels of `area` that are not the sky's colour (the colour of the window's top
// left corner of the view, seen past the room).
double NotSkyShare(const person::Image& shot, const person::Box& area, const std::uint8_t* sky) {
  long other = 0, all = 0;
  for (int y = std::max(0, area.y); y < std::min(shot.height, area.Bottom()); y += 2)
    for (int x = std::max(0, area.x); x < std::min(shot.width, area.Right()); x += 2) {
      const std::uint8_t* p = shot.At(x, y);
      other += std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) > 30;
      ++all;
    }
  return all ? static_cast<double>(other) / all : 0;
}

// Clicks the row of the catalog browser's list with this caption (the list lies right of the
// catalogs' icon column, whose captions repeat the catalogs' names).
bool ClickListRow(person::PersonSession& session, const std::string& caption) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* row = nullptr;
  for (const person::UiBox* b : AllWithText(boxes, caption))
    if (!row || b->Seen().x > row->Seen().x) row = b;
  if (!row) return false;
  session.Click(row->Seen().CenterX(), row->Seen().CenterY());
  return true;
}

class ConstructorsPersonTest : public ::testing::Test {
 protected:
  // Opens a catalog's subcatalog from the catalog browser's start.
  static void OpenSubcatalog(person::PersonSession& session, const std::string& catalog, const std::string& sub) {
    ASSERT_TRUE(session.WaitForText(catalog)) << "the catalog " << catalog;
    // The list settles once every catalog has come.
    session.Wait(3s);
    ASSERT_TRUE(ClickListRow(session, catalog));
    ASSERT_TRUE(session.WaitForText(sub)) << "its subcatalog " << sub;
    // Its list slides in: the row is clicked once it stands still.
    ASSERT_TRUE(person::WaitUntilTextStill(session, sub)) << "its subcatalog " << sub << " comes to rest";
    ASSERT_TRUE(ClickListRow(session, sub));
  }

  // Drags the card whose caption starts with `caption` onto the room's floor, in front of the start
  // camera.
  static void DragCardIntoTheRoom(person::PersonSession& session, const std::string& caption) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return b.FindText(caption) != nullptr; });
    const person::UiBox* card = boxes.FindText(caption);
    ASSERT_NE(card, nullptr) << "the card " << caption;
    // The card's picture is above its caption.
    const person::Box seen = card->Seen();
    session.Wait(500ms);
    session.Drag(seen.CenterX(), seen.y - 40, session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8, 1, 16);
    session.Wait(1s);
    session.Screenshot(session.WorkDir() / ("dropped-" + std::to_string(seen.x) + ".png"));
  }
};

// The made-to-order wardrobe dropped into the room opens its constructor: the wardrobe is framed
// in the view left of the panel, at its card's width; a drag turns the view and the wheel brings
// it nearer. Let go unsaved, nothing is kept; made again and saved, it stands in the room at the
// width typed.
TEST_F(ConstructorsPersonTest, TheWardrobeIsFramedTurnedAndKeptAtTheTypedWidth) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  OpenSubcatalog(session, "Спальня", "Шкафы на заказ");
  DragCardIntoTheRoom(session, "Шкаф-купе");
  ASSERT_TRUE(session.WaitForText("Боковые секции")) << "the wardrobe constructor's panel";
  session.Wait(2s);
  person::UiBoxes boxes = session.Boxes();
  EXPECT_EQ(RowValue(boxes, "Ширина"), "1,6") << "the width of its card";
  EXPECT_EQ(RowValue(boxes, "Высота"), "2,4");
  // The plan's view switch is put away while the wardrobe is open, and so are the room view's camera
  // panel and quick buttons; the price stands after «Цена».
  EXPECT_EQ(boxes.FindText("2D", true), nullptr) << "«2D» while the wardrobe is open";
  for (const char* roomControl : {"Шаг перемещения", "Сетка: видна", "Стены: целиком"})
    EXPECT_TRUE(AllWithText(boxes, roomControl).empty()) << roomControl << " over the wardrobe";
  const person::UiBox* priceCaption = boxes.FindText("Цена", true);
  ASSERT_NE(priceCaption, nullptr) << "the wardrobe price's caption";
  const person::UiBox* priceValue = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t != priceCaption && !t->text.empty() && std::abs(t->Seen().CenterY() - priceCaption->Seen().CenterY()) < 6 &&
        t->Seen().x >= priceCaption->Seen().Right() - 2 && t->Seen().x < priceCaption->Seen().Right() + 40)
      priceValue = t;
  ASSERT_NE(priceValue, nullptr) << "the price right of its caption";
  EXPECT_NE(priceValue->text.find_first_of("0123456789"), std::string::npos) << priceValue->text;
  EXPECT_NE(priceValue->text.find(" руб."), std::string::npos) << "a price in roubles: " << priceValue->text;

  // Framed: the middle of the view left of the panel shows the wardrobe, not the sky or a wall.
  const person::UiBox* panelLabel = boxes.FindText("Боковые секции", true);
  ASSERT_NE(panelLabel, nullptr);
  const int viewRight = panelLabel->Seen().x - 20;
  const person::Box middle{viewRight / 2 - 60, session.ScreenHeight() / 2 - 80, 120, 160};
  person::Image framed = session.Screenshot(session.WorkDir() / "wardrobe-framed.png");
  ASSERT_FALSE(framed.Empty());
  const std::uint8_t sky[3] = {framed.At(viewRight - 5, session.ScreenHeight() - 5)[0],
                               framed.At(viewRight - 5, session.ScreenHeight() - 5)[1],
                               framed.At(viewRight - 5, session.ScreenHeight() - 5)[2]};
  EXPECT_GT(NotSkyShare(framed, middle, sky), 0.6) << "the wardrobe in the middle of the view";

  // A drag across the view turns it; the wheel brings it nearer.
  const person::Box view{0, 120, viewRight, session.ScreenHeight() - 240};
  session.Drag(viewRight / 2 - 75, session.ScreenHeight() / 2, viewRight / 2 + 75, session.ScreenHeight() / 2, 1, 12);
  session.Wait(1500ms);
  const person::Image turned = session.Screenshot(session.WorkDir() / "wardrobe-turned.png");
  EXPECT_GT(ChangedShare(framed, turned, view), 0.1) << "the drag turns the view";
  session.Scroll(viewRight / 2, session.ScreenHeight() / 2, 3);
  session.Wait(1500ms);
  const person::Image nearer = session.Screenshot(session.WorkDir() / "wardrobe-nearer.png");
  EXPECT_GT(ChangedShare(turned, nearer, view), 0.05) << "the wheel zooms";

  // Let go without keeping it: the toolbar's "Не сохранять" (over the plan the constructor asks
  // nothing).
  ASSERT_TRUE(session.ClickText("Не сохранять"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; });
  EXPECT_EQ(boxes.FindText("Боковые секции"), nullptr) << "the constructor closes";
  EXPECT_EQ(boxes.FindText("Размер", true), nullptr) << "nothing was placed, nothing is selected";
  EXPECT_NE(session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("2D", true) != nullptr; }, 10s)
                .FindText("2D", true),
            nullptr)
      << "«2D» back with the plan";
  boxes = session.Boxes();
  for (const char* roomControl : {"Шаг перемещения", "Сетка: видна", "Стены: целиком"})
    EXPECT_FALSE(AllWithText(boxes, roomControl).empty()) << roomControl << " back with the room";

  // Made again, typed 1.6 m wide and kept with the toolbar's "Сохранить".
  DragCardIntoTheRoom(session, "Шкаф-купе");
  ASSERT_TRUE(session.WaitForText("Боковые секции"));
  session.Wait(1500ms);
  boxes = session.Boxes();
  const std::vector<const person::UiBox*> ones = AllWithText(boxes, "1,6");
  ASSERT_FALSE(ones.empty()) << "the width field";
  const person::Box field = ones.front()->Seen();
  session.Click(field.CenterX(), field.CenterY());
  session.Wait(300ms);
  session.Key("End");
  for (int i = 0; i < 8; ++i) session.Key("BackSpace");
  session.Type("1.6");
  session.Key("Return");
  session.Wait(800ms);
  EXPECT_EQ(RowValue(session.Boxes(), "Ширина"), "1,6");
  boxes = session.Boxes();
  const std::vector<const person::UiBox*> saves = AllWithText(boxes, "Сохранить");
  ASSERT_FALSE(saves.empty());
  const person::UiBox* save = saves.front();
  for (const person::UiBox* s : saves)
    if (s->Seen().x < save->Seen().x) save = s;
  session.Click(save->Seen().CenterX(), save->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; });
  EXPECT_EQ(boxes.FindText("Боковые секции"), nullptr) << "the constructor closes";
  // The placed wardrobe is selected: its size tab tells its size.
  ASSERT_TRUE(session.WaitForText("Размер")) << "the placed wardrobe selected";
  ASSERT_TRUE(session.ClickText("Размер"));
  session.Wait(800ms);
  boxes = session.Boxes();
  const std::string width = RowValue(boxes, "Ширина");
  EXPECT_TRUE(width == "2600" || width == "2,6") << "the body 1.6 m and its two side sections of 0.5 m: " << width;
  session.Screenshot(session.WorkDir() / "wardrobe-placed.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The shown box whose path ends with `end`, or null; it points into `boxes`.
const person::UiBox* ShownEndingWith(const person::UiBoxes&& boxes, const std::string& end) = delete;
const person::UiBox* ShownEndingWith(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (!b.Seen().Empty() && b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0)
      return &b;
  return nullptr;
}

// Whether the middle of `box` in `shot` is near the colour `rgb`.
bool ShowsColour(const person::Image& shot, const person::Box& box, const int (&rgb)[3]) {
  if (shot.Empty()) return false;
  const std::uint8_t* p = shot.At(box.CenterX(), box.y + box.h * 2 / 3);
  return std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) < 60;
}

// Two pictures in the data folder's local textures, chosen in the wardrobe constructor: the
// body's «Текстура» lists them as tiles showing their pictures; the red one chosen, the body's row
// shows it beside its «Текстура»; the back wall's «Текстура» opens the same tiles again, still
// showing their pictures, and the green one chosen there leaves the body's red one in its row.
TEST_F(ConstructorsPersonTest, TheWardrobesTextureRowsShowTheirTexturesAndTheTilesTheirPictures) {
  testing_support::TempDir data;
  std::filesystem::create_directories(data.Path() / "Textures");
  const int red[3] = {200, 40, 30}, green[3] = {40, 170, 60};
  for (const auto& [name, colour] : {std::pair{"red.png", "#C8281E"}, std::pair{"green.png", "#28AA3C"}}) {
    const std::string command = std::string("convert -size 64x64 xc:'") + colour + "' '" +
                                (data.Path() / "Textures" / name).string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  OpenSubcatalog(session, "Спальня", "Шкафы на заказ");
  DragCardIntoTheRoom(session, "Шкаф-купе");
  ASSERT_TRUE(session.WaitForText("Боковые секции")) << "the wardrobe constructor's panel";
  session.Wait(2s);
  auto openTiles = [&](const std::string& row) {
    const person::UiBoxes panel = person::Uncovered(session.Boxes());
    const person::UiBox* button = ShownEndingWith(panel, "/" + row + "/Texture/Text");
    ASSERT_NE(button, nullptr) << "«Текстура» of " << row;
    session.Click(button->Seen().CenterX(), button->Seen().CenterY());
    ASSERT_TRUE(session.WaitForText("Локальные текстуры", 20s)) << "the textures panel";
    session.Wait(1s);
    ASSERT_TRUE(session.ClickText("Локальные текстуры"));
    const person::UiBoxes tiles = session.WaitForBoxes([](const person::UiBoxes& b) {
      return ShownEndingWith(b, "/Tiles/red.png") && ShownEndingWith(b, "/Tiles/green.png");
    }, 20s);
    ASSERT_NE(ShownEndingWith(tiles, "/Tiles/red.png"), nullptr) << "the local textures' tiles";
  };
  auto checkTiles = [&](const std::string& when) {
    session.Wait(1500ms);
    const person::UiBoxes boxes = session.Boxes();
    const person::Image shot = session.Screenshot(session.WorkDir() / ("tiles-" + when + ".png"));
    const person::UiBox* redTile = ShownEndingWith(boxes, "/Tiles/red.png");
    const person::UiBox* greenTile = ShownEndingWith(boxes, "/Tiles/green.png");
    ASSERT_TRUE(redTile && greenTile) << when;
    EXPECT_TRUE(ShowsColour(shot, redTile->Seen(), red)) << when << ": the first tile shows no picture";
    EXPECT_TRUE(ShowsColour(shot, greenTile->Seen(), green)) << when << ": the second tile shows no picture";
  };
  auto choose = [&](const std::string& tileName) {
    const person::UiBoxes shown = session.Boxes();
    const person::UiBox* tile = ShownEndingWith(shown, "/Tiles/" + tileName);
    ASSERT_NE(tile, nullptr) << tileName;
    session.Click(tile->Seen().CenterX(), tile->Seen().CenterY());
    session.Wait(1500ms);
    // Back to the wardrobe's panel.
    ASSERT_TRUE(session.ClickText("Назад"));
    ASSERT_TRUE(session.WaitForText("Задняя стенка", 10s));
    session.Wait(1500ms);
  };
  // The texture shown in the row of `row` is near `rgb`.
  auto rowShows = [&](const std::string& row, const int (&rgb)[3], const std::string& shotName) {
    const person::UiBoxes boxes = session.Boxes();
    const person::Image shot = session.Screenshot(session.WorkDir() / (shotName + ".png"));
    const person::UiBox* icon = ShownEndingWith(boxes, "/" + row + "/Texture/Icon");
    if (!icon) return false;
    const std::uint8_t* p = shot.At(icon->Seen().CenterX(), icon->Seen().CenterY());
    return std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) < 90;
  };
  ASSERT_NO_FATAL_FAILURE(openTiles("Корпус"));
  ASSERT_NO_FATAL_FAILURE(checkTiles("first"));
  ASSERT_NO_FATAL_FAILURE(choose("red.png"));
  EXPECT_TRUE(rowShows("Корпус", red, "body-red")) << "the body's row shows no texture";
  ASSERT_NO_FATAL_FAILURE(openTiles("Задняя стенка"));
  ASSERT_NO_FATAL_FAILURE(checkTiles("again"));
  ASSERT_NO_FATAL_FAILURE(choose("green.png"));
  EXPECT_TRUE(rowShows("Задняя стенка", green, "back-green")) << "the back wall's row shows no texture";
  EXPECT_TRUE(rowShows("Корпус", red, "body-still-red")) << "the body's texture went from its row";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The made-to-order kitchen dropped into the room and opened with "Редактировать"; its kitchen
// menu lists the set's three modules and a click on each places it. Then the kitchen panel's own
// "Закрыть" (the right one of the shown ones) asks whether to keep the kitchen.
void MakeTheKitchenAndClose(person::PersonSession& session) {
  ASSERT_TRUE(session.WaitForText("Редактировать")) << "the dropped set's ring";
  session.Wait(1s);
  {
    // The ring round the dropped set stands wholly in the free part of the screen: none of its
    // buttons under the selection's fixed menu, which stands still at the bottom.
    const person::UiBoxes dropped = session.Boxes();
    session.Screenshot(session.WorkDir() / "kitchen-ring.png");
    std::vector<const person::UiBox*> ring, fixed;
    for (const person::UiBox* control : dropped.Controls()) {
      if (control->path.find("/CirclePointer/ActiveButtons/") != std::string::npos) ring.push_back(control);
      if (control->path.find("/ContextMenuStatic/") != std::string::npos) fixed.push_back(control);
    }
    EXPECT_FALSE(ring.empty()) << "the ring's buttons";
    for (const person::UiBox* button : ring)
      for (const person::UiBox* still : fixed)
        EXPECT_FALSE(button->rect.Overlaps(still->rect)) << person::Describe(*button) << "\n  under " << person::Describe(*still);
  }
  // The ring's edit button opens the kitchen mode; it comes after the settings button (also
  // "Редактировать") in the ring's order, further right.
  bool opened = false;
  const person::UiBoxes ring = session.Boxes();
  std::vector<const person::UiBox*> edits = AllWithText(ring, "Редактировать");
  std::sort(edits.begin(), edits.end(),
            [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().x > b->Seen().x; });
  for (const person::UiBox* edit : edits) {
    const person::Box b = edit->Seen();
    session.Click(b.CenterX(), b.y - 25);  // the button's icon above its caption
    if (session.WaitForText("Вернуться в комнату", 8s)) {
      opened = true;
      break;
    }
  }
  ASSERT_TRUE(opened) << "the kitchen mode with its menu";
  const char* modules[] = {"Кухонный модуль 40", "Кухонный модуль 60", "Модуль с ящиками 60"};
  for (const char* module : modules) {
    ASSERT_TRUE(session.WaitForText(module)) << module << " in the kitchen menu";
    ASSERT_TRUE(session.ClickText(module)) << module;
    session.Wait(1500ms);
  }
  session.Screenshot(session.WorkDir() / "kitchen-modules.png");
  const person::UiBoxes shown = session.Boxes();
  // The menu stands whole on its own panel: nothing drawn after it covers its rows, and it keeps
  // clear of the toolbar's rows above it.
  const person::UiBox* menu = shown.FindName("KitchenMenu");
  ASSERT_NE(menu, nullptr) << "the kitchen menu's panel";
  for (const person::Overlap& c : person::Covered(shown))
    EXPECT_FALSE(c.a->Within(*menu)) << person::Describe(*c.a) << "\n  under " << person::Describe(*c.b);
  for (const person::UiBox* control : shown.Controls()) {
    if (control->path.rfind("ScreenFrameCanvas/TopPanel/", 0) == 0) {
      EXPECT_FALSE(menu->Seen().Overlaps(control->Seen(), 1)) << person::Describe(*control) << "\n  under the menu";
    }
  }
  const std::vector<const person::UiBox*> closes = AllWithText(shown, "Закрыть");
  ASSERT_FALSE(closes.empty());
  const person::UiBox* close = closes.front();
  for (const person::UiBox* c : closes)
    if (c->Seen().x > close->Seen().x) close = c;
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Сохранить кухню?")) << "the question whether to keep the kitchen";
}

// Kept with "ДА": the kitchen stands selected in the room with its size in the size tab.
TEST_F(ConstructorsPersonTest, TheKitchenIsMadeOfItsThreeModulesAndClosedWithSaving) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  OpenSubcatalog(session, "Кухня", "Кухни на заказ");
  DragCardIntoTheRoom(session, "Кухонный");
  MakeTheKitchenAndClose(session);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(session.ClickText("ДА"));
  person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Вернуться в комнату") == nullptr; });
  EXPECT_EQ(boxes.FindText("Вернуться в комнату"), nullptr) << "the kitchen mode closes";
  ASSERT_TRUE(session.WaitForText("Размер")) << "the kitchen placed and selected";
  ASSERT_TRUE(session.ClickText("Размер"));
  session.Wait(800ms);
  boxes = session.Boxes();
  const std::string width = RowValue(boxes, "Ширина");
  EXPECT_FALSE(width.empty());
  EXPECT_GT(std::atof(width.c_str()), 1500) << "the three modules side by side: " << width;
  session.Screenshot(session.WorkDir() / "kitchen-placed.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// Let go with "НЕТ": the kitchen mode closes, nothing is stored and no made kitchen is placed; the
// room is the room it was.
TEST_F(ConstructorsPersonTest, TheKitchenClosedWithNoKeepsNothing) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  OpenSubcatalog(session, "Кухня", "Кухни на заказ");
  DragCardIntoTheRoom(session, "Кухонный");
  MakeTheKitchenAndClose(session);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(session.ClickText("НЕТ"));
  const person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Вернуться в комнату") == nullptr; });
  EXPECT_EQ(boxes.FindText("Вернуться в комнату"), nullptr) << "the kitchen mode closes";
  EXPECT_EQ(boxes.FindText("Сохранить кухню?"), nullptr) << "the question is gone";
  session.Wait(2s);
  session.Screenshot(session.WorkDir() / "kitchen-let-go.png");
  EXPECT_FALSE(session.LogContains("Кухня сохранена")) << "nothing stored";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
  const auto store = engine::SettingsStore::Open(session.DataDir() / "settings.sqlite");
  ASSERT_NE(store, nullptr);
  // The kitchens' name list stays empty.
  const std::string names = store->GetString("Kitchens");
  const nlohmann::json list = nlohmann::json::parse(names.empty() ? "{}" : names, nullptr, false);
  ASSERT_FALSE(list.is_discarded()) << names;
  EXPECT_TRUE(!list.contains("names") || list["names"].empty()) << "a kitchen was stored: " << names;
}

}  // namespace
