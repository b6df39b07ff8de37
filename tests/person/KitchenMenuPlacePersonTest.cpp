// The kitchen mode's menu as a person meets it at the window sizes people use: «Демо Trellhaven»'s
// kitchen «Сольвей» dragged into the room and opened in the kitchen mode. The menu («Кухня»,
// «Вернуться в комнату» and the set's module rows) stands wholly inside the window and over
// nothing else: no card of the set's elements in the catalog column, no panel, no control or text
// of another part of the screen lies under or over it. A module row placed from it and the way
// back to the room still work. The company's logo stands over none of the kitchen panel.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct WindowSize {
  int width, height;
};

class KitchenMenuPlacePersonTest : public ::testing::TestWithParam<WindowSize> {};

bool InMenu(const person::UiBox& b) { return b.path.find("KitchenMenu") != std::string::npos; }

// The shown cards of the catalog column: the cards of a catalog's furniture and, in the kitchen
// mode, those of the set's elements.
std::vector<const person::UiBox*> Cards(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox& b : boxes.boxes) {
    if (b.Seen().Empty()) continue;
    const bool element = b.name == "FurnitureElementItem(Clone)";
    const bool card = b.path.size() > 7 && b.path.rfind("/Cards/") != std::string::npos &&
                      b.path.find('/', b.path.rfind("/Cards/") + 7) == std::string::npos;
    if (element || card) out.push_back(&b);
  }
  return out;
}

// What lies beside the menu: the shown boxes of the screen's other parts that a person sees drawn
// (images, texts and controls), the invisible full-screen layers and the room's own overlays
// excepted by their names.
std::vector<const person::UiBox*> Others(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox& b : boxes.boxes) {
    if (InMenu(b) || b.Seen().Empty()) continue;
    if (!b.raycastTarget && !b.IsText() && !b.IsControl()) continue;
    // The strip across the screen's top that marks the toolbar's rows for the context ring is not
    // drawn; its buttons are.
    if (b.name == "ToolbarRows") continue;
    out.push_back(&b);
  }
  return out;
}

TEST_P(KitchenMenuPlacePersonTest, TheMenuStandsBesideTheCatalogsCardsOverNoOtherPanel) {
  const WindowSize size = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  person::ShopExportServer exports("PK\x03\x04 kitchen menu", built / "Companies");
  person::PersonSession session(person::ServedCompaniesRootOptions(exports, size.width, size.height));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = "kitchen-menu-" + std::to_string(size.width) + "x" + std::to_string(size.height);

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Мебель Trellhaven", "Кухня Сольвей"))
      << "the kitchen's card\n" << session.Log();
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня Сольвей", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  // The menu filled with the set's modules, the catalog column with the cards of its elements.
  const auto filled = [](const person::UiBoxes& b) {
    bool row = false;
    for (const person::UiBox* t : b.Texts()) row = row || (t->text == "ШН 800" && InMenu(*t) && !t->Seen().Empty());
    return row && Cards(b).size() >= 2;
  };
  ASSERT_TRUE(filled(session.WaitForBoxes(filled, 60s))) << "the menu's module rows and the element cards";
  person::WaitUntilStill(session, [](const person::UiBoxes& b) { return b.FindName("KitchenMenu"); });
  const person::UiBoxes shown = session.Boxes();
  session.Screenshot(session.WorkDir() / (shot + ".png"));
  const person::UiBox* menu = shown.FindName("KitchenMenu");
  ASSERT_NE(menu, nullptr) << "the kitchen menu";
  const person::Box place = menu->Seen();
  ASSERT_FALSE(place.Empty()) << "the kitchen menu shown";
  EXPECT_TRUE(place.Inside({0, 0, session.ScreenWidth(), session.ScreenHeight()})) << place;
  for (const char* text : {"Кухня", "Вернуться в комнату", "ШН 600", "ШН 800", "ШВБ 200"}) {
    bool found = false;
    for (const person::UiBox* t : shown.Texts())
      if (t->text == text && InMenu(*t) && !t->Seen().Empty()) {
        found = true;
        EXPECT_TRUE(t->Seen().Inside(place)) << text << " " << t->Seen() << " in " << place;
      }
    EXPECT_TRUE(found) << text << " in the menu";
  }

  // No card of the catalog column under it: the column as a whole stands clear of it.
  const person::UiBox* column = shown.FindName("CatalogPanel");
  ASSERT_NE(column, nullptr) << "the catalog column";
  EXPECT_FALSE(place.Overlaps(column->Seen())) << place << " over the catalog column " << column->Seen();
  const std::vector<const person::UiBox*> cards = Cards(shown);
  EXPECT_FALSE(cards.empty()) << "the set's element cards shown";
  for (const person::UiBox* card : cards)
    EXPECT_FALSE(place.Overlaps(card->Seen())) << person::Describe(*card) << " under the kitchen menu " << place;
  // Nothing else under or over it: no panel, control or text of the screen's other parts.
  for (const person::UiBox* other : Others(shown))
    EXPECT_FALSE(place.Overlaps(other->Seen(), 1)) << person::Describe(*other) << " and the kitchen menu " << place;

  // The company's logo at the top right stands clear of the kitchen panel down the right edge and
  // of its «Сохранить».
  const person::UiBox* logo = nullptr;
  for (const person::UiBox& b : shown.boxes)
    if (b.path.rfind("PricesCanvas/CompanyLogo/", 0) == 0 && b.name == "Logo" && !b.Seen().Empty()) logo = &b;
  ASSERT_NE(logo, nullptr) << "the company's logo";
  const person::UiBox* panel = shown.FindName("KitchenPanel");
  ASSERT_NE(panel, nullptr) << "the kitchen panel";
  EXPECT_FALSE(panel->Seen().Empty()) << "the kitchen panel shown";
  EXPECT_TRUE(panel->Seen().Inside({0, 0, session.ScreenWidth(), session.ScreenHeight()})) << panel->Seen();
  EXPECT_FALSE(logo->Seen().Overlaps(panel->Seen())) << person::Describe(*logo) << " over " << person::Describe(*panel);
  const person::UiBox* save = nullptr;
  for (const person::UiBox* t : shown.Texts())
    if (t->text == "Сохранить" && t->path.find("KitchenPanel") != std::string::npos && !t->Seen().Empty()) save = t;
  ASSERT_NE(save, nullptr) << "the kitchen panel's «Сохранить»";
  EXPECT_FALSE(logo->Seen().Overlaps(save->Seen())) << person::Describe(*logo) << " over " << person::Describe(*save);

  // Its rows still place the modules, and its way back leads to the room.
  ASSERT_TRUE(person::ClickKitchenMenuRow(session, "ШН 600"));
  session.Wait(3s);
  session.Screenshot(session.WorkDir() / (shot + "-module.png"));
  ASSERT_TRUE(session.ClickText("Вернуться в комнату"));
  ASSERT_TRUE(session.WaitForText("Сохранить кухню?", 30s));
  ASSERT_TRUE(session.ClickText("ДА"));
  const person::UiBoxes room =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Вернуться в комнату") == nullptr; }, 60s);
  EXPECT_EQ(room.FindText("Вернуться в комнату"), nullptr) << "the room again";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, KitchenMenuPlacePersonTest,
                         ::testing::Values(WindowSize{1600, 900}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
