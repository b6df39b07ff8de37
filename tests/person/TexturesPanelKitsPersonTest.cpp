// The advanced textures panel's furniture row, as a person meets it: «Текстуры» in an empty room
// says «Нет мебели с материалами», and so it does once a kitchen set whose materials are its
// catalog's own (the demo set) stands in the room: only kits with materials of their own are listed;
// the demo kit whose colours are its own is listed, and «Материалы мебели» selects it.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kKitsWidth = 1600, kKitsHeight = 900;

const person::UiBox* KitsShown(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("AdvancedTexturesPanel/") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The side panel of the selection shows the set's name (wrapped onto two lines).
bool SidePanelTitle(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes) {
    if (!b.IsText() || b.path != "DescriptionMenuCanvas/DescriptionMenu/Title" || b.Seen().Empty()) continue;
    std::string text = b.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text == "Кухонный гарнитур") return true;
  }
  return false;
}

// «Текстуры» at the top left pressed until the advanced panel shows.
bool OpenTexturesPanel(person::PersonSession& session) {
  if (!session.ClickText("Текстуры")) return false;
  const person::UiBoxes b = session.WaitForBoxes(
      [](const person::UiBoxes& x) { return KitsShown(x, "FurnitureTitle") != nullptr; }, 20s);
  return KitsShown(b, "FurnitureTitle") != nullptr;
}

TEST(TexturesPanelKitsPersonTest, TheFurnitureRowSaysWhenNoPlacedKitHasMaterialsOfItsOwn) {
  person::SessionOptions options;
  options.screenWidth = kKitsWidth;
  options.screenHeight = kKitsHeight;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Кухня", 120s)) << session.Log();
  const auto placeholderOnly = [&](const char* picture) {
    const person::UiBoxes b = session.WaitForBoxes(
        [](const person::UiBoxes& x) { return KitsShown(x, "NoComplexObjects") != nullptr; }, 20s);
    session.Screenshot(session.WorkDir() / picture);
    EXPECT_TRUE(b.FindText("Нет мебели с материалами", true)) << "the placeholder line";
    EXPECT_EQ(KitsShown(b, "ComplexObjectsDropdown"), nullptr) << "no dropdown without a kit";
    EXPECT_EQ(b.FindText("Материалы мебели", true), nullptr) << "no edit button without a kit";
  };

  // No kit in the room: the placeholder line, no dropdown and no edit button.
  ASSERT_TRUE(OpenTexturesPanel(session)) << "the advanced textures panel";
  placeholderOnly("no-kits.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the panel's «Закрыть»";

  // A kitchen set put in the room, then let go.
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Кухня", "Кухни на заказ"));
  session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухонный", 800, 375));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the set set down and selected\n" << session.Log();
  session.Click(1150, 150);
  ASSERT_FALSE(SidePanelTitle(session.WaitForBoxes([](const person::UiBoxes& b) { return !SidePanelTitle(b); }, 20s)))
      << "the set let go";

  // The set's materials are its catalog's: still the placeholder.
  ASSERT_TRUE(OpenTexturesPanel(session));
  placeholderOnly("set-without-own-materials.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The kit whose colours are its own: listed in the furniture row, and «Материалы мебели» selects it
// and opens its material settings in the side panel.
TEST(TexturesPanelKitsPersonTest, AKitWithColoursOfItsOwnIsListedAndItsMaterialsOpenFromTheRow) {
  person::SessionOptions options;
  options.screenWidth = kKitsWidth;
  options.screenHeight = kKitsHeight;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Кухня", 120s)) << session.Log();

  // The kit put in the room, then let go.
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Кухня", "Кухни с выбором цвета"));
  session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухня с выбором") != nullptr; });
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня с выбором", 800, 375));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the kit set down and selected\n" << session.Log();
  session.Click(1150, 150);
  session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Положение", true) == nullptr; }, 20s);

  // «Текстуры»: the row lists the kit by its name, with the edit button.
  ASSERT_TRUE(OpenTexturesPanel(session));
  const person::UiBoxes listed = session.WaitForBoxes(
      [](const person::UiBoxes& x) { return KitsShown(x, "ComplexObjectsDropdown") != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "kit-listed.png");
  ASSERT_NE(KitsShown(listed, "ComplexObjectsDropdown"), nullptr) << "the dropdown of kits";
  EXPECT_EQ(KitsShown(listed, "NoComplexObjects"), nullptr) << "no placeholder beside a listed kit";
  const person::UiBox* caption = listed.FindText("Кухня с выбором цвета", true);
  ASSERT_NE(caption, nullptr) << "the kit's name is the dropdown's caption";
  EXPECT_NE(caption->path.find("AdvancedTexturesPanel/"), std::string::npos) << caption->path;

  // «Материалы мебели»: the kit selected, its material settings in the side panel.
  ASSERT_TRUE(session.ClickText("Материалы мебели"));
  const person::UiBoxes opened = session.WaitForBoxes([](const person::UiBoxes& b) {
    for (const person::UiBox& x : b.boxes)
      if (x.IsText() && x.path == "DescriptionMenuCanvas/DescriptionMenu/Title" && !x.Seen().Empty()) return true;
    return false;
  }, 20s);
  session.Screenshot(session.WorkDir() / "kit-materials.png");
  const person::UiBox* title = nullptr;
  for (const person::UiBox& x : opened.boxes)
    if (x.IsText() && x.path == "DescriptionMenuCanvas/DescriptionMenu/Title" && !x.Seen().Empty()) title = &x;
  ASSERT_NE(title, nullptr) << "the side panel shows the chosen piece";
  std::string shown = title->text;
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  EXPECT_EQ(shown, "Кухня с выбором цвета") << "the kit chosen in the row is the one selected";
  const person::UiBox* description = opened.FindText("Кухонный гарнитур из модулей, цвета", false);
  EXPECT_NE(description, nullptr) << "the kit's own description";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
