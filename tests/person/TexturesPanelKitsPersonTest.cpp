// The advanced textures panel's furniture row, as a person meets it: «Текстуры» in an empty room
// says «Нет мебели с материалами»; once a kitchen set stands in the room the row's dropdown names
// it, and «Материалы мебели», with nothing selected, selects the set and opens its settings in the
// side panel.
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

// The caption of the kits' dropdown, when shown.
const person::UiBox* KitsCaption(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.path.find("AdvancedTexturesPanel/ComplexObjects/ComplexObjectsDropdown") != std::string::npos &&
        !b.Seen().Empty())
      return &b;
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

TEST(TexturesPanelKitsPersonTest, TheFurnitureRowNamesThePlacedSetAndOpensItsMaterials) {
  person::SessionOptions options;
  options.screenWidth = kKitsWidth;
  options.screenHeight = kKitsHeight;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Кухня", 120s)) << session.Log();

  // No kit in the room: the placeholder line, no dropdown and no edit button.
  ASSERT_TRUE(OpenTexturesPanel(session)) << "the advanced textures panel";
  {
    const person::UiBoxes b = session.WaitForBoxes(
        [](const person::UiBoxes& x) { return KitsShown(x, "NoComplexObjects") != nullptr; }, 20s);
    session.Screenshot(session.WorkDir() / "no-kits.png");
    EXPECT_TRUE(b.FindText("Нет мебели с материалами", true)) << "the placeholder line";
    EXPECT_EQ(KitsShown(b, "ComplexObjectsDropdown"), nullptr) << "no dropdown without a kit";
    EXPECT_EQ(b.FindText("Материалы мебели", true), nullptr) << "no edit button without a kit";
  }
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the panel's «Закрыть»";

  // A kitchen set put in the room.
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Кухня", "Кухни на заказ"));
  session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухонный", 800, 375));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the set set down and selected\n" << session.Log();

  // Nothing selected: a click on the ground beside the room.
  session.Click(1150, 150);
  ASSERT_FALSE(SidePanelTitle(session.WaitForBoxes([](const person::UiBoxes& b) { return !SidePanelTitle(b); }, 20s)))
      << "the set let go";

  // Its name in the row's dropdown.
  ASSERT_TRUE(OpenTexturesPanel(session));
  const person::UiBoxes withKit = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* c = KitsCaption(b);
        return c && c->text.rfind("Кухонный", 0) == 0;
      },
      20s);
  session.Screenshot(session.WorkDir() / "kit-listed.png");
  const person::UiBox* caption = KitsCaption(withKit);
  ASSERT_NE(caption, nullptr) << "the kits' dropdown";
  EXPECT_EQ(caption->text.rfind("Кухонный", 0), 0u) << caption->text;
  EXPECT_EQ(KitsShown(withKit, "NoComplexObjects"), nullptr) << "no placeholder beside a kit";
  EXPECT_FALSE(SidePanelTitle(withKit)) << "nothing selected yet";

  // «Материалы мебели»: the set selected, its side panel open.
  ASSERT_TRUE(session.ClickText("Материалы мебели"));
  const person::UiBoxes opened = session.WaitForBoxes(SidePanelTitle, 20s);
  session.Screenshot(session.WorkDir() / "kit-settings.png");
  EXPECT_TRUE(SidePanelTitle(opened)) << "the set's settings in the side panel\n" << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
