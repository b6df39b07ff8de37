// The advanced textures panel's furniture row, as a person meets it: «Текстуры» in an empty room
// says «Нет мебели с материалами», and so it does once a kitchen set whose materials are its
// catalog's own (the demo set) stands in the room: only kits with materials of their own are listed.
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

}  // namespace
