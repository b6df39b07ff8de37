// The random tips as a person meets them: a tip card comes by itself after a while, its «Далее»
// turns to another tip and «Закрыть» puts it away; the settings' «Подсказки» shows the switch on
// and, pressed, switches the tips off for good (stored for the next start).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The page text shown on the tips card, or null.
const person::UiBox* TipText(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && StartsWith(b.path, "TipsCanvas/TipsView/Tip") && !b.text.empty() && !b.Seen().Empty()) return &b;
  return nullptr;
}

const person::UiBox* CardButton(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && StartsWith(b.path, "TipsCanvas/TipsView/") && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The lit face of the settings' «Подсказки» switch, shown while it is on.
const person::UiBox* TipsSwitchOn(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "On" && b.path.find("SettingsPanel/Подсказки/On") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

const person::UiBox* TipsSwitch(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == "Подсказки" && b.path.find("SettingsPanel/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

TEST(TipsPersonTest, ATipComesByItselfTurnsToTheNextClosesAndTheSwitchTurnsTipsOff) {
  person::SessionOptions options;
  options.randomTips = true;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();

  // The first tip comes by itself some twenty seconds after the start.
  const person::UiBoxes shown =
      session.WaitForBoxes([](const person::UiBoxes& b) { return TipText(b) != nullptr; }, 150s);
  session.Screenshot(session.WorkDir() / "tip.png");
  const person::UiBox* tip = TipText(shown);
  ASSERT_NE(tip, nullptr) << "no tip came";
  const std::string first = tip->text;
  const person::Box card = tip->Seen();
  EXPECT_GE(card.x, 0);
  EXPECT_LE(card.Right(), shown.screenWidth);
  EXPECT_LE(card.Bottom(), shown.screenHeight);
  // The card stands clear of the controls on the screen below it.
  for (const person::UiBox* control : shown.Controls()) {
    if (!StartsWith(control->path, "TipsCanvas/")) {
      EXPECT_FALSE(control->Seen().Overlaps(card)) << person::Describe(*control);
    }
  }

  const person::UiBox* next = CardButton(shown, "Далее");
  ASSERT_NE(next, nullptr) << "the card's «Далее»";
  session.Click(next->Seen().CenterX(), next->Seen().CenterY());
  const person::UiBoxes turned = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return TipText(b) != nullptr && TipText(b)->text != first; }, 20s);
  session.Screenshot(session.WorkDir() / "tip-next.png");
  ASSERT_NE(TipText(turned), nullptr) << "the card went on «Далее»";
  EXPECT_NE(TipText(turned)->text, first) << "«Далее» kept the same tip";

  const person::UiBox* close = CardButton(turned, "Закрыть");
  ASSERT_NE(close, nullptr) << "the card's «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  const person::UiBoxes closed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return TipText(b) == nullptr; }, 20s);
  EXPECT_EQ(TipText(closed), nullptr) << "«Закрыть» left the tip";

  // The settings show the tips on; pressing the switch turns them off.
  ASSERT_TRUE(person::ClickRightmostText(session, "Настройки"));
  const person::UiBoxes settings =
      session.WaitForBoxes([](const person::UiBoxes& b) { return TipsSwitch(b) != nullptr; }, 20s);
  const person::UiBox* tipsSwitch = TipsSwitch(settings);
  ASSERT_NE(tipsSwitch, nullptr) << "the settings' «Подсказки»";
  EXPECT_NE(TipsSwitchOn(settings), nullptr) << "the switch shows the tips off while they come";
  session.Click(tipsSwitch->Seen().CenterX(), tipsSwitch->Seen().CenterY());
  const person::UiBoxes off =
      session.WaitForBoxes([](const person::UiBoxes& b) { return TipsSwitch(b) && !TipsSwitchOn(b); }, 20s);
  session.Screenshot(session.WorkDir() / "tips-off.png");
  EXPECT_EQ(TipsSwitchOn(off), nullptr) << "the switch stayed on";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);

  // The choice is kept for the next start.
  std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(session.DataDir() / "settings.sqlite");
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt(person::kTipsSettingsKey, 1), 0);
}

// A panel down the screen's right edge opened from the top rows, and the tip that comes while it
// is open: the card steps aside, clear of the panel, and every control and text of the panel a
// person saw before still shows uncovered.
struct RightEdgeCase {
  const char* button;  // the top row's button that opens it
  const char* panel;   // the panel's object
};

class TipsBesideRightEdgePanelPersonTest : public ::testing::TestWithParam<RightEdgeCase> {};

TEST_P(TipsBesideRightEdgePanelPersonTest, TheTipCardStandsClearOfTheOpenPanel) {
  const RightEdgeCase& c = GetParam();
  person::SessionOptions options;
  options.randomTips = true;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(session.ClickText(c.button)) << c.button;
  const auto panelOf = [&](const person::UiBoxes& b) -> const person::UiBox* {
    const person::UiBox* panel = b.FindName(c.panel);
    return panel && !panel->Seen().Empty() ? panel : nullptr;
  };
  const person::UiBoxes before = session.WaitForBoxes([&](const person::UiBoxes& b) { return panelOf(b) != nullptr; }, 20s);
  ASSERT_NE(panelOf(before), nullptr) << c.panel;
  const std::string panelPath = panelOf(before)->path + "/";
  std::vector<std::string> seen;  // the panel's controls and texts shown uncovered before the tip
  for (const person::UiBox& b : person::Uncovered(before).boxes)
    if ((b.IsControl() || (b.IsText() && !b.text.empty())) && b.path.rfind(panelPath, 0) == 0 && !b.Seen().Empty())
      seen.push_back(b.path);
  ASSERT_FALSE(seen.empty()) << "the panel shows nothing";

  const person::UiBoxes shown = session.WaitForBoxes([](const person::UiBoxes& b) { return TipText(b) != nullptr; }, 150s);
  session.Screenshot(session.WorkDir() / "tip-beside-panel.png");
  ASSERT_NE(TipText(shown), nullptr) << "no tip came";
  const person::UiBox* card = shown.FindName("TipsView");
  ASSERT_NE(card, nullptr);
  const person::UiBox* panel = panelOf(shown);
  ASSERT_NE(panel, nullptr) << "the panel went with the tip";
  EXPECT_FALSE(card->Seen().Overlaps(panel->Seen())) << person::Describe(*card) << " over " << person::Describe(*panel);
  EXPECT_GE(card->Seen().x, 0);
  EXPECT_LE(card->Seen().Bottom(), shown.screenHeight);
  const person::UiBoxes uncovered = person::Uncovered(shown);
  for (const std::string& path : seen) {
    const person::UiBox* still = nullptr;
    for (const person::UiBox& b : uncovered.boxes)
      if (b.path == path) still = &b;
    EXPECT_NE(still, nullptr) << path << " is covered while the tip shows";
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, TipsBesideRightEdgePanelPersonTest,
                         ::testing::Values(RightEdgeCase{"Мебель", "RoomFurnituresList"},
                                           RightEdgeCase{"Текстуры", "AdvancedTexturesPanel"},
                                           RightEdgeCase{"Настройки", "SettingsPanel"}),
                         [](const ::testing::TestParamInfo<RightEdgeCase>& info) { return std::string(info.param.panel); });

}  // namespace
