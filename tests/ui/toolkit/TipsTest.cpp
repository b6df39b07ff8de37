/*
 * Checks when tips open by themselves, which page they show and what holds them back: the stored
 * setting or an open popup. The fixture builds a hidden view with hidden pages, and each test then
 * creates its controller, so a setting or popup can be prepared before it exists. Time passes only
 * through world.Step and Run.
 */
#include "tests/ui/toolkit/ScreenFixture.h"

namespace small_widgets_test {

class Tips : public Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    SceneObject& viewObject = Ui("Tips", nullptr, {0, 0, 300, 200});
    view = viewObject.AddComponent<TipsView>();
    for (int i = 0; i < pages; ++i) {
      auto* page = Ui("Page" + std::to_string(i), &viewObject, {0, 0, 10, 10}).AddComponent<TipItem>();
      page->GetSceneObject().SetActive(false);
      view->items.emplace_back(page);
    }
    viewObject.SetActive(false);
  }
  TipsController* Controller() {
    auto* c = SceneObject::Create("TipsController")->AddComponent<TipsController>();
    c->tipsView = view;
    c->showTips = true;
    return c;
  }
  // Index of the first active page, or -1 when none is active. It reads the pages' own flags, not
  // the view's.
  int ShownPage() const {
    for (std::size_t i = 0; i < view->items.size(); ++i)
      if (view->items[i]->GetSceneObject().ActiveSelf()) return static_cast<int>(i);
    return -1;
  }
  int pages = 7;
  TipsView* view = nullptr;
};

TEST_F(Tips, FirstRandomTipAfterTwentySecondsNeverPageZero) {
  TipsController* c = Controller();
  Run(19.9f);
  EXPECT_FALSE(view->IsShown());
  Run(0.3f);
  ASSERT_TRUE(view->IsShown());
  EXPECT_NE(ShownPage(), 0);
  EXPECT_GE(c->timer, 15);
  EXPECT_LE(c->timer, 30);
  // The page stays 8 s, then the view closes; the next tip comes 15 to 30 s later.
  float closedAt = -1;
  view->onCloseTips.Add([&] { closedAt = engine::Time::GetTime(); });
  Run(7.8f);
  EXPECT_TRUE(view->IsShown());
  Run(0.4f);
  EXPECT_FALSE(view->IsShown());
  ASSERT_GT(closedAt, 0);
  while (!view->IsShown() && engine::Time::GetTime() < closedAt + 40) world.Step(0.1f);
  EXPECT_GE(engine::Time::GetTime() - closedAt, 15.0f);
  // The wait loop gives up 40 s after closing, so a tip that never comes fails here; 30.3 leaves
  // room for the steps of 0.1 s.
  EXPECT_LE(engine::Time::GetTime() - closedAt, 30.3f);
}

TEST_F(Tips, RandomPagesNeverRepeatAndTopicsPickTheirPage) {
  TipsController* c = Controller();
  world.Step(0.1f);
  int previous = c->prevNumber;
  for (int i = 0; i < 50; ++i) {
    view->ClosePanel();
    c->ShowRandomTip();
    EXPECT_NE(ShownPage(), previous);
    previous = ShownPage();
  }
  view->ClosePanel();
  c->DictionarySwitching("textures");
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(ShownPage(), 6);
  view->ClosePanel();
  c->DictionarySwitching("unknown");
  EXPECT_FALSE(view->IsShown());
}

TEST_F(Tips, SwitchedOffTipsStayOff) {
  // Stored before the controller runs, this 0 overrides the showTips = true set in Controller().
  engine::Settings::SetInt("show_tips", 0);
  TipsController* c = Controller();
  world.Step(0.1f);
  EXPECT_FALSE(c->IsShowTips());
  c->DictionarySwitching("wall");
  Run(40);
  EXPECT_FALSE(view->IsShown());
  c->ShowTips(true);
  EXPECT_EQ(engine::Settings::GetInt("show_tips", -1), 1);
  c->DictionarySwitching("wall");
  EXPECT_EQ(ShownPage(), 3);
}

TEST_F(Tips, NoTipsWhileAPopupIsOpen) {
  SceneObject& window = Ui("Window", nullptr, {0, 0, 10, 10});
  auto* popup = SceneObject::Create("Popup")->AddComponent<PopupPanel>();
  popup->panel = &window;
  popup->Show();
  ASSERT_TRUE(PopupPanel::IsPanelShowen());
  TipsController* c = Controller();
  Run(25);
  EXPECT_FALSE(view->IsShown());
  c->DictionarySwitching("cells");
  EXPECT_FALSE(view->IsShown());
  popup->Hide();
}

class OnePage : public Tips {
 protected:
  void SetUp() override {
    // Has to come before Tips::SetUp, which reads pages to build the view.
    pages = 1;
    Tips::SetUp();
  }
};

// With a single page a search for a different one can never succeed, so the second call must
// settle for page 0 and return.
TEST_F(OnePage, RandomTipWithOnePageEnds) {
  TipsController* c = Controller();
  world.Step(0.1f);
  c->ShowRandomTip();
  c->ShowRandomTip();
  EXPECT_EQ(ShownPage(), 0);
}

}  // namespace small_widgets_test
