// The side panel's group tabs of a kit whose colours are its own, at the window's default size: «Кухня» →
// «Кухни с выбором цвета», the card «Кухня с выбором цвета» dragged onto the free floor, its ring's
// «Материалы» opens the side panel with the tabs of its groups; every tab stands apart from the
// others, in the panel, none drawn over another, and a click on each one shows its own group.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown tabs of the side panel's strip, from the left.
std::vector<const person::UiBox*> SidePanelTabs(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> tabs;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.path.find("DescriptionMenu/SettingsGroups/") != std::string::npos &&
        b.path.find("/", b.path.find("SettingsGroups/") + 15) == std::string::npos && !b.Seen().Empty())
      tabs.push_back(&b);
  return tabs;
}

TEST(KitPanelTabsPersonTest, TheKitsPanelTabsStandApartAtTheDefaultSize) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Кухня", 120s)) << session.Log();
  const int dropX = 560, dropY = 330;
  ASSERT_TRUE(person::PlaceTheColourKit(session, dropX, dropY)) << session.Log();
  session.WaitFrames(20);
  person::UiBoxes boxes = session.Boxes();
  if (!person::RingMenuControl(boxes, "MaterialButton")) {
    session.Click(dropX, dropY);
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return person::RingMenuControl(b, "MaterialButton") != nullptr; },
                                 20s);
  }
  const person::UiBox* materials = person::RingMenuControl(boxes, "MaterialButton");
  ASSERT_NE(materials, nullptr) << "the kit's menu offers «Материалы»\n" << session.Log();
  session.Click(materials->Seen().CenterX(), materials->Seen().CenterY());
  // The panel on the kit's materials, with the tabs of its groups.
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return SidePanelTabs(b).size() >= 4; }, 20s);
  ASSERT_TRUE(person::WaitUntilStill(session, [](const person::UiBoxes& b) {
    const std::vector<const person::UiBox*> tabs = SidePanelTabs(b);
    return tabs.empty() ? nullptr : tabs.back();
  }));
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "kit-panel-tabs.png");
  const std::vector<const person::UiBox*> tabs = SidePanelTabs(boxes);
  ASSERT_GE(tabs.size(), 4u) << "the kit's groups: «Объект», «Расположение», «Состав», «Настройки материалов»";
  const person::UiBox* panel = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "DescriptionMenu" && b.path == "DescriptionMenuCanvas/DescriptionMenu") panel = &b;
  ASSERT_NE(panel, nullptr);
  // What a person sees of the screen: each tab and its title are there, uncovered by anything.
  const person::UiBoxes seen = person::Uncovered(boxes);
  std::vector<std::string> names;
  for (const person::UiBox* tab : tabs) {
    names.push_back(tab->name);
    EXPECT_TRUE(tab->Seen().Inside(panel->Seen())) << person::Describe(*tab) << " outside the panel";
    bool tabSeen = false, titleSeen = false;
    for (const person::UiBox& b : seen.boxes) {
      tabSeen = tabSeen || (b.path == tab->path && !b.Seen().Empty());
      titleSeen = titleSeen || (b.IsText() && b.path == tab->path + "/Title" && !b.textCut && b.Drawn().Inside(tab->Seen()));
    }
    EXPECT_TRUE(tabSeen) << person::Describe(*tab) << " is drawn over";
    EXPECT_TRUE(titleSeen) << "the title of " << person::Describe(*tab) << " is hidden or cut";
  }
  // Apart: no tab stands over another, and they run left to right in one row.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    for (std::size_t j = i + 1; j < tabs.size(); ++j)
      EXPECT_FALSE(tabs[i]->Seen().Overlaps(tabs[j]->Seen())) << person::Describe(*tabs[i]) << " over " << person::Describe(*tabs[j]);
  for (const char* name : {"Объект", "Расположение", "Состав", "Настройки материалов"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "no tab «" << name << "»";

  // A click on each tab shows its own group: «Состав» the kit's modules, «Настройки материалов»
  // the material editor, «Объект» the kit's sizes.
  const auto clickTab = [&](const std::string& name) {
    const person::UiBoxes now = session.Boxes();
    for (const person::UiBox* tab : SidePanelTabs(now))
      if (tab->name == name) {
        session.Click(tab->Seen().CenterX(), tab->Seen().CenterY());
        return true;
      }
    return false;
  };
  const auto modulesListed = [](const person::UiBoxes& b) {
    for (const person::UiBox& line : b.boxes)
      if (line.name.rfind("AttachedObjectLine", 0) == 0 && line.path.find("DescriptionMenu/") != std::string::npos &&
          !line.Seen().Empty())
        return true;
    return false;
  };
  const auto colourShown = [](const person::UiBoxes& b) {
    for (const person::UiBox& c : b.boxes)
      if (c.name == "Color" && c.path.find("DescriptionMenu/Content/CustomMaterialsPanel/") != std::string::npos &&
          !c.Seen().Empty())
        return true;
    return false;
  };
  const auto sizesShown = [](const person::UiBoxes& b) {
    for (const person::UiBox* t : b.Texts())
      if (t->text == "Ширина" && t->path.find("DescriptionMenu/Content/Size") != std::string::npos && !t->Seen().Empty())
        return true;
    return false;
  };
  ASSERT_TRUE(clickTab("Состав"));
  EXPECT_TRUE(modulesListed(session.WaitForBoxes(modulesListed, 20s))) << "«Состав» shows no module";
  session.Screenshot(session.WorkDir() / "kit-panel-children.png");
  ASSERT_TRUE(clickTab("Настройки материалов"));
  EXPECT_TRUE(colourShown(session.WaitForBoxes(colourShown, 20s))) << "«Настройки материалов» shows no material editor";
  ASSERT_TRUE(clickTab("Объект"));
  EXPECT_TRUE(sizesShown(session.WaitForBoxes(sizesShown, 20s))) << "«Объект» shows no sizes";
  session.Screenshot(session.WorkDir() / "kit-panel-object.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
