/*
 * Drives popups and the small loader through a stepped world and checks what shows at each moment.
 * Popups share one current panel: showing another hides the current one first, remembers it as the
 * previous panel, and with animation leaves a gap in which no panel is current. The loader keeps
 * two lines, a foreground loading and a background one, in one text; the foreground covers the
 * background until it is hidden. Its state is reached through static calls, so the loader's
 * fixture ends both lines after each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/SmallLoader.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

class Popups : public ::testing::Test {
 protected:
  Popups() { world.Step(0.02f); }
  // A popup whose window slides in and out (or, without animation, appears at once).
  PopupPanel* Make(const char* name, bool animated = true) {
    // The window and the popup component sit on separate objects, so switching the window off
    // leaves the popup's own object active.
    SceneObject& window = engine::ui::CreateUIObject(name, nullptr);
    engine::ui::EnsureRectTransform(window).SetSizeDelta({400, 300});
    auto* popup = SceneObject::Create(std::string(name) + "-popup")->AddComponent<PopupPanel>();
    popup->panel = &window;
    if (animated) {
      auto* anim = window.AddComponent<ShowHideAnimation>();
      anim->direction = ShowHideDirection::Up;
      anim->horizontalOffset = false;
      popup->tweenAnimation = anim;
    }
    // The window starts closed, once its size and animation are in place, so a test's first Show
    // is what opens it.
    window.SetActive(false);
    return popup;
  }
  void Run(float seconds) {
    // Float steps are summed, so the count of frames may be one more than the plain division
    // gives; tests ask for round times, not exact frame counts.
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
  }
  engine::World world;
  engine::InputDriver drive;
};

TEST_F(Popups, HandOverWaitsForTheCurrentPopupToHide) {
  PopupPanel* a = Make("A");
  PopupPanel* b = Make("B");
  a->Show();
  Run(0.3f);
  EXPECT_EQ(PopupPanel::CurrentPanel(), a);
  EXPECT_TRUE(PopupPanel::IsPanelShowen());

  // A is still open, so this call only starts its hiding. B becomes current and visible once A has
  // slid out, which is why the checks right below find no panel at all.
  b->Show();
  EXPECT_EQ(PopupPanel::CurrentPanel(), nullptr);  // the gap while A slides out
  EXPECT_FALSE(PopupPanel::IsPanelShowen());
  EXPECT_FALSE(b->IsShowen());
  Run(0.3f);
  EXPECT_EQ(PopupPanel::CurrentPanel(), b);
  EXPECT_FALSE(a->IsShowen());
  EXPECT_TRUE(b->IsShowen());
  EXPECT_EQ(b->previousPanel.Get(), a);

  b->ShowPreviousPanel();
  // Going back is a hand-over as well, B out and then A in, so it gets twice the time of a single
  // slide.
  Run(0.6f);
  EXPECT_EQ(PopupPanel::CurrentPanel(), a);
  EXPECT_TRUE(a->IsShowen());
  EXPECT_FALSE(b->IsShowen());
  // Going back must not record B as A's previous panel, or the two would lead to each other in
  // turn. A handle to an object that is gone passes too.
  EXPECT_TRUE(a->previousPanel.IsNull() || !a->previousPanel.Exists());
}

TEST_F(Popups, EscapeHidesEveryPopupButIsNoBackAction) {
  PopupPanel* a = Make("A");
  PopupPanel* b = Make("B");
  PopupPanel* c = Make("C");
  a->Show();
  Run(0.3f);
  // A popup shown on top neither hides the current one nor takes its place, so A and C are open
  // together and Escape has two windows to close.
  c->ShowOnTop();
  Run(0.3f);
  EXPECT_TRUE(c->IsShowen());
  EXPECT_EQ(PopupPanel::CurrentPanel(), a);
  drive.Tap(engine::KeyCode::Escape);
  Run(0.4f);
  EXPECT_FALSE(a->IsShowen());
  EXPECT_FALSE(c->IsShowen());

  a->Show();
  Run(0.3f);
  b->Show();
  // B now has A as its previous panel. If Escape acted as a step back, A would be open again by
  // the end of the wait below.
  Run(0.6f);
  drive.Tap(engine::KeyCode::Escape);
  Run(0.6f);
  EXPECT_FALSE(a->IsShowen());
  EXPECT_FALSE(b->IsShowen());
  EXPECT_EQ(PopupPanel::CurrentPanel(), nullptr);
}

TEST_F(Popups, WithoutAnimationEverythingHappensAtOnce) {
  PopupPanel* a = Make("A", false);
  PopupPanel* b = Make("B", false);
  int hidden = 0;
  a->Show();
  // The action is set while A is already open and has to run when B's Show hides A, not at a call
  // of A's own.
  a->SetOnHideAction([&] { ++hidden; });
  EXPECT_TRUE(a->IsShowen());
  b->Show();
  EXPECT_FALSE(a->IsShowen());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(PopupPanel::CurrentPanel(), b);
  EXPECT_EQ(b->previousPanel.Get(), a);
  b->ShowPreviousPanel();
  EXPECT_EQ(PopupPanel::CurrentPanel(), a);
  EXPECT_TRUE(a->IsShowen());
  EXPECT_FALSE(b->IsShowen());
}

TEST_F(Popups, AnAnimatedPopupOverAHiddenOneDoesNotWaitForever) {
  // The current popup's window was closed behind its back: no hide will ever end.
  PopupPanel* a = Make("A");
  PopupPanel* b = Make("B");
  a->Show();
  Run(0.3f);
  // Switching the window off directly bypasses the popup, so A stays the current panel although
  // nothing of it shows.
  a->panel->SetActive(false);
  b->Show();
  // No frame has run since Show: B must take over at once instead of waiting for the end of a hide
  // that never starts.
  EXPECT_EQ(PopupPanel::CurrentPanel(), b);
  Run(0.3f);
  EXPECT_TRUE(b->IsShowen());
}

TEST_F(Popups, AlertCancelButtonSwitch) {
  SceneObject* cancel = SceneObject::Create("cancel");
  auto* alert = SceneObject::Create("alert")->AddComponent<CustomAlertPopup>();
  alert->cancelButton = cancel;
  alert->ShowCancelButton(false);
  EXPECT_FALSE(cancel->ActiveSelf());
  alert->ShowCancelButton(true);
  EXPECT_TRUE(cancel->ActiveSelf());
  // Hidden for one showing only: the alert enabled again shows it.
  alert->ShowCancelButton(false);
  // Switching the alert's object off and on stands for closing and opening it again.
  alert->GetSceneObject().SetActive(false);
  alert->GetSceneObject().SetActive(true);
  EXPECT_TRUE(cancel->ActiveSelf());
}

class Loader : public ::testing::Test {
 protected:
  Loader() {
    SceneObject& root = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas = root.AddComponent<engine::ui::Canvas>();
    // One canvas unit covers two pixels, which lets a test tell pointer pixels from anchored
    // units.
    canvas->SetScaleFactor(2);
    SceneObject& indicator = engine::ui::CreateUIObject("loader", &root.GetTransform());
    label = indicator.AddComponent<engine::ui::Text>();
    SceneObject& dim = engine::ui::CreateUIObject("dim", &indicator.GetTransform());
    // The first loader test reads a width of 1000, so that size can only have come from the loader
    // and not from this setup.
    engine::ui::EnsureRectTransform(dim).SetSizeDelta({100, 50});
    blocker = dim.AddComponent<engine::ui::Image>();
    loader = root.AddComponent<SmallLoader>();
    loader->canvas = canvas;
    loader->loader = &engine::ui::EnsureRectTransform(indicator);
    loader->text = label;
    loader->background = blocker;
    loader->circle = SceneObject::Create("circle");
    indicator.SetActive(false);
    world.Step(0.02f);
  }
  // A destructor's body runs before the members are destroyed, so the world and the widgets still
  // exist while both lines are ended.
  ~Loader() override {
    SmallLoader::Hide();
    SmallLoader::HideBackgroundLoading();
  }
  std::string Text() const { return label->GetText(); }
  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas;
  engine::ui::Text* label;
  engine::ui::Image* blocker;
  SmallLoader* loader;
};

TEST_F(Loader, FollowsThePointerAndHidesTheCursorDuringAForegroundLoading) {
  EXPECT_FLOAT_EQ(blocker->GetComponent<engine::ui::RectTransform>()->GetSizeDelta().x, 1000);
  EXPECT_FLOAT_EQ(blocker->GetColor().a, 0.15f);
  drive.MoveMouse({300, 200});
  SmallLoader::Show("Открываем");
  world.Step(0.02f);
  EXPECT_TRUE(SmallLoader::IsShowen());
  EXPECT_EQ(Text(), "Открываем");
  EXPECT_TRUE(loader->loader->GetSceneObject().ActiveSelf());
  // The pointer's 300 pixels divided by the scale factor 2 give 150 units, and its 200 pixels give
  // 100.
  EXPECT_FLOAT_EQ(loader->loader->GetAnchoredPosition().x, 150);
  EXPECT_FLOAT_EQ(loader->loader->GetAnchoredPosition().y, 100);
  EXPECT_FALSE(engine::Cursor::IsVisible());
  EXPECT_TRUE(blocker->IsEnabled());

  // With true the loading stays shown but no longer holds the user up: the cursor returns and the
  // blocker goes off.
  SmallLoader::Show(true);
  world.Step(0.02f);
  EXPECT_TRUE(engine::Cursor::IsVisible());
  EXPECT_FALSE(blocker->IsEnabled());
  SmallLoader::Hide();
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_FALSE(loader->loader->GetSceneObject().ActiveSelf());
}

TEST_F(Loader, ProgressTexts) {
  struct Case {
    float val;
    // Percents are rounded to the nearest whole, and a tie goes to the even number: 0.4567 gives
    // 46, 0.999 gives 100, but 0.125 is 12.5 and gives 12.
    const char* percent;
  } cases[] = {{0.4567f, "46"}, {0.999f, "100"}, {0.5f, "50"}, {0.125f, "12"}, {0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    SmallLoader::SetProgress(c.val);
    EXPECT_EQ(Text(), std::string("Загружаем ") + c.percent + "%");
    SmallLoader::SetProgress("модель", c.val);
    EXPECT_EQ(Text(), std::string("Загружаем модель\n") + c.percent + "%");
  }
  EXPECT_FALSE(SmallLoader::IsShowen());  // progress alone shows nothing
  // The form with a count does show the loader, unlike the two forms with a share above.
  SmallLoader::SetProgress("Загрузка каталогов", 2, 5);
  EXPECT_TRUE(SmallLoader::IsShowen());
  EXPECT_EQ(Text(), "Загрузка каталогов 2/5");
}

TEST_F(Loader, BackgroundLineWaitsForTheForegroundLoading) {
  // The total comes before the completed count, so 10 and 3 read 3/10. The caption ends in a space
  // and the loader adds its own, hence two spaces in the text.
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуры ", 10, 3);
  EXPECT_EQ(Text(), "Загружаем текстуры  3/10");
  EXPECT_TRUE(SmallLoader::IsShowen());
  EXPECT_FALSE(blocker->IsEnabled());
  world.Step(0.02f);
  EXPECT_TRUE(engine::Cursor::IsVisible());

  SmallLoader::Show();
  // A total of 1 turns the count into a percentage. The line is stored while the foreground
  // loading, which has no text, keeps the label empty.
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуру ", 1, 0);
  EXPECT_EQ(Text(), "");
  SmallLoader::Hide();  // falls through to the background line
  // Nothing completed yet shows as 10%, not 0%; the small share 0.01 further down shows as it is,
  // 1%.
  EXPECT_EQ(Text(), "Загружаем текстуру  10%");
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуру ", 1, 0.5f);
  EXPECT_EQ(Text(), "Загружаем текстуру  50%");
  struct Case {
    float completed;
    // Here percents are cut, not rounded, so 0.999 stays 99%. The float for 0.29 lies slightly
    // under it, yet must not drop to 28%.
    const char* text;
  } cases[] = {{0.29f, "29%"}, {0.57f, "57%"}, {0.999f, "99%"}, {0.01f, "1%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуру ", 1, c.completed);
    EXPECT_EQ(Text(), std::string("Загружаем текстуру  ") + c.text);
  }
  // Completed equal to the total ends the background line, with no call to hide it.
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуру ", 1, 1);
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_EQ(Text(), "");
}

// A model's loading holds the constructors' drops; a texture coming in meanwhile does not.
TEST_F(Loader, OnlyAForegroundLoadingCountsAsMainLoading) {
  EXPECT_FALSE(SmallLoader::IsMainLoading());
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуры ", 10, 3);
  EXPECT_TRUE(SmallLoader::IsShowen());
  // IsShowen is true for either line, so it cannot tell a caller whether a foreground loading is
  // running.
  EXPECT_FALSE(SmallLoader::IsMainLoading()) << "the background line";
  SmallLoader::Show();
  EXPECT_TRUE(SmallLoader::IsMainLoading());
  SmallLoader::Hide();  // back to the background line
  EXPECT_TRUE(SmallLoader::IsShowen());
  EXPECT_FALSE(SmallLoader::IsMainLoading());
  SmallLoader::HideBackgroundLoading();
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_FALSE(SmallLoader::IsMainLoading());
}

// A background loading that ended while a model loaded is not shown when the model has come.
TEST_F(Loader, ABackgroundLoadingThatEndedDuringAForegroundOneDoesNotComeBack) {
  SmallLoader::Show();
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуры ", 1, 0);
  EXPECT_EQ(Text(), "");
  SmallLoader::HideBackgroundLoading();  // the textures have come meanwhile
  EXPECT_TRUE(SmallLoader::IsMainLoading()) << "the model's loading goes on";
  SmallLoader::Hide();
  EXPECT_FALSE(SmallLoader::IsShowen()) << "the ended background line came back: " << Text();
  EXPECT_EQ(Text(), "");
}

TEST_F(Loader, TimesOutThirtySecondsAfterTheLastRefresh) {
  SmallLoader::SetBackgroundLoadingProgress("Загрузка excel", 4, 1);
  SmallLoader::Show();
  for (int i = 0; i < 20; ++i) world.Step(1.0f);
  // 45 seconds pass from Show to the next check but only 25 from this refresh, so the loader still
  // shows. Ten more make 35, over the limit of 30.
  SmallLoader::SetProgress(0.3f);  // a refresh restarts the time-out
  for (int i = 0; i < 25; ++i) world.Step(1.0f);
  EXPECT_TRUE(SmallLoader::IsShowen());
  for (int i = 0; i < 10; ++i) world.Step(1.0f);
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_FALSE(loader->Background().Showen);  // both lines end
  EXPECT_TRUE(engine::Cursor::IsVisible());
}

}  // namespace
