/*
 * Drives the notification card and the guides frame by frame in a fresh world, with Run turning
 * seconds into steps of 0.02 s. The card tests call Show, let the fade advance and then read the
 * active flag and the alpha. The guide tests build their controllers, hand them to a GuidesManager
 * in a chosen order and switch the plan to 3D, which is the moment a guide may open. A refusal is
 * kept in engine::Settings rather than in the world, so the guide fixture clears its keys before
 * each test.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/shell/GuidesManager.h"
#include "core/shell/NotificationPopupView.h"
#include "core/shell/PriceGuideController.h"
#include "engine/core/Settings.h"
#include "tests/core/shell/ShellFixture.h"

namespace shell_test {
namespace {

class Notification : public ShellFixture {
 protected:
  // The card starts transparent and inactive, so a test that finds it active or opaque knows that
  // Show did it.
  Notification() {
    SceneObject* object = SceneObject::Create("Card");
    card = object->AddComponent<NotificationPopupView>();
    card->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
    card->canvasGroup->alpha = 0;
    card->titleText = SceneObject::Create("Title")->AddComponent<engine::ui::Text>();
    card->descriptionText = SceneObject::Create("Description")->AddComponent<engine::ui::Text>();
    object->SetActive(false);
  }
  bool Active() const { return card->GetSceneObject().ActiveSelf(); }
  float Alpha() const { return card->canvasGroup->alpha; }
  NotificationPopupView* card = nullptr;
};

TEST_F(Notification, FadesInAfterTheDelayWithTheTitleInCapitals) {
  card->Show("Доступны обновления", "Посмотреть обновления", nullptr, 0.5f, 0);
  EXPECT_TRUE(Active());
  EXPECT_EQ(card->titleText->GetText(), "ДОСТУПНЫ ОБНОВЛЕНИЯ");
  EXPECT_EQ(card->descriptionText->GetText(), "Посмотреть обновления");
  // 0.4 s still lies inside the 0.5 s delay, so the card is active but transparent. The next 1.2 s
  // bring the total to 1.6 s, enough for the delay and the whole fade.
  Run(0.4f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  Run(1.2f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  Run(30);  // a time-out of 0 keeps the card
  EXPECT_TRUE(Active());
}

TEST_F(Notification, TheTimeoutCountsFromTheShowAndHidesTheCard) {
  // The delay is 1 s and the time-out 3 s. Counted from the end of the delay, the timer would run
  // until 4 s and the card would still be fading at the last check, which comes at 2.9 + 0.2 + 1.2
  // = 4.3 s.
  card->Show("title", "", nullptr, 1.0f, 3.0f);
  Run(2.9f);
  EXPECT_TRUE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  Run(0.2f);  // the timer ran out: fading out
  EXPECT_TRUE(Active());
  Run(1.2f);
  EXPECT_FALSE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(Notification, SelectRunsTheCallbackOnceAndHides) {
  int selected = 0;
  card->Show("t", "d", [&] { ++selected; }, 0, 0);
  Run(1.1f);
  card->OnSelectButton();
  EXPECT_EQ(selected, 1);
  Run(1.1f);
  EXPECT_FALSE(Active());
  // The card has already gone by now. Closing it again must not run the select callback a second
  // time, so the count stays at 1.
  card->OnCloseButton();
  Run(1.1f);
  EXPECT_EQ(selected, 1);
}

TEST_F(Notification, ShowingAgainWhileFadingOutKeepsTheCard) {
  card->Show("t", "d", nullptr, 0, 0);
  Run(1.1f);
  card->Hide();
  // Stopping in the middle of the fade-out matters: the next Show has to turn a running fade
  // around, not open a hidden card.
  Run(0.5f);
  const float halfway = Alpha();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  card->Show("again", "d", nullptr, 0, 0);
  // 3 s is far longer than what was left of the fade-out, so a deactivation still pending from
  // Hide would have happened by now.
  Run(3);
  EXPECT_TRUE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(card->titleText->GetText(), "AGAIN");
}

class Guides : public ShellFixture {
 protected:
  // A refusal left in the settings would keep a guide closed, so both keys go first. The plan
  // starts in 2D so that the first Set3dMode is a real change of mode.
  Guides() {
    engine::Settings::DeleteKey("PriceGuide");
    engine::Settings::DeleteKey("GraphicsGuide");
    plan = SceneObject::Create("Plan")->AddComponent<PlanManager>();
    plan->Set2dMode();
    quality = SceneObject::Create("Quality")->AddComponent<GraphicQualityManager>();
  }
  // A price guide with an animated view, made inactive so its fields are set before it wakes.
  PriceGuideController* MakePriceGuide() {
    SceneObject* viewObject = SceneObject::Create("PriceGuideView");
    engine::ui::EnsureRectTransform(*viewObject).SetSizeDelta({400, 300});
    auto* view = viewObject->AddComponent<PriceGuideView>();
    view->showHideAnimation = viewObject->AddComponent<ShowHideAnimation>();
    viewObject->SetActive(false);
    SceneObject* object = SceneObject::Create("PriceGuide");
    object->SetActive(false);
    auto* guide = object->AddComponent<PriceGuideController>();
    guide->priceGuideView = view;
    object->SetActive(true);
    return guide;
  }
  GraphicsGuideController* MakeGraphicsGuide() {
    SceneObject* viewObject = SceneObject::Create("GraphicsGuideView");
    auto* view = viewObject->AddComponent<GraphicsGuideView>();
    auto* guide = SceneObject::Create("GraphicsGuide")->AddComponent<GraphicsGuideController>();
    guide->graphicsGuideView = view;
    return guide;
  }
  // The guides keep the order of `list`, and that order decides which one is tried first. The
  // object stays inactive while the fields are filled, so the manager wakes with the complete
  // list, and one frame lets it start. A null `price` leaves the manager without a price guide.
  GuidesManager* MakeManager(std::vector<engine::Component*> list, PriceGuideController* price) {
    SceneObject* object = SceneObject::Create("Guides");
    object->SetActive(false);
    auto* manager = object->AddComponent<GuidesManager>();
    for (auto* g : list) manager->guides.emplace_back(&g->GetSceneObject());
    if (price) manager->priceGuide = &price->GetSceneObject();
    object->SetActive(true);
    world.Step(0.02f);
    return manager;
  }
  // Ends in 2D again, so it can be called repeatedly and each call enters 3D once.
  void SwitchTo3dAndBack() {
    plan->Set3dMode();
    Run(0.5f);
    plan->Set2dMode();
  }
  PlanManager* plan = nullptr;
  GraphicQualityManager* quality = nullptr;
};

TEST_F(Guides, ThePriceGuideShowsOnceWhenTheCompanySwitchesItOn) {
  PriceGuideController* price = MakePriceGuide();
  GuidesManager* manager = MakeManager({price}, price);
  SwitchTo3dAndBack();
  EXPECT_FALSE(price->IsShowen());  // off unless something switches it on

  manager->SetActivePriceGuide(true);
  SwitchTo3dAndBack();
  EXPECT_TRUE(price->IsShowen());
  EXPECT_TRUE(price->priceGuideView->GetSceneObject().ActiveSelf());
  price->Hide();
  Run(0.5f);
  EXPECT_FALSE(price->priceGuideView->GetSceneObject().ActiveSelf());
  // The guide has been shown and hidden once, so a further switch to 3D must leave its view closed
  // although the guide is still switched on.
  SwitchTo3dAndBack();
  EXPECT_FALSE(price->priceGuideView->GetSceneObject().ActiveSelf());
}

TEST_F(Guides, AStoredRefusalAlwaysWins) {
  PriceGuideController* price = MakePriceGuide();
  price->DoNotShowAgain(true);
  // The default of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(engine::Settings::GetInt("PriceGuide", -1), 1);
  GuidesManager* manager = MakeManager({price}, price);
  manager->SetActivePriceGuide(true);
  SwitchTo3dAndBack();
  EXPECT_FALSE(price->IsShowen());

  price->DoNotShowAgain(false);
  EXPECT_EQ(engine::Settings::GetInt("PriceGuide", -1), 0);
  // Resetting removes the key, while DoNotShowAgain(false) leaves a 0 behind. After that,
  // switching the guide on takes effect again.
  price->ResetStoredChoice();
  EXPECT_FALSE(engine::Settings::HasKey("PriceGuide"));
  manager->SetActivePriceGuide(true);
  SwitchTo3dAndBack();
  EXPECT_TRUE(price->IsShowen());
}

TEST_F(Guides, AGraphicsGuideListedFirstBlocksTheOthers) {
  PriceGuideController* price = MakePriceGuide();
  GraphicsGuideController* graphics = MakeGraphicsGuide();
  GuidesManager* manager = MakeManager({graphics, price}, price);
  manager->SetActivePriceGuide(true);
  SwitchTo3dAndBack();
  // The second round shows that the block lasts: the graphics guide is never marked as shown, so
  // it stays first in line.
  SwitchTo3dAndBack();
  EXPECT_FALSE(graphics->IsShowen());  // its Show never marks it shown
  EXPECT_FALSE(price->IsShowen());

  // The refusal takes the graphics guide out of the running, and the next switch reaches the price
  // guide behind it.
  graphics->DoNotShowAgain(true);
  SwitchTo3dAndBack();
  EXPECT_TRUE(price->IsShowen());
}

TEST_F(Guides, HidingAGuideShowsTheNext) {
  PriceGuideController* first = MakePriceGuide();
  PriceGuideController* second = MakePriceGuide();
  GuidesManager* manager = MakeManager({first, second}, first);
  manager->SetActivePriceGuide(true);
  // The plan stays in 3D from here on, so the second guide can't owe its opening to another change
  // of mode.
  plan->Set3dMode();
  EXPECT_TRUE(first->IsShowen());
  EXPECT_FALSE(second->IsShowen());
  Run(0.5f);
  manager->HidePriceGuide();
  Run(0.5f);  // the hide animation ends, its hide event chains to the next guide
  EXPECT_TRUE(second->IsShowen());
}

TEST_F(Guides, GraphicsOptionsSetTheQuality) {
  struct Case {
    int option;
    int level;
    // Options 0 to 2 set a level, for example 1 gives 3. Option 3 leaves the level alone and
    // starts measuring, and 4 and -1 lie outside the choices and change nothing.
    bool measuring;
  } cases[] = {{0, 6, false}, {1, 3, false}, {2, 0, false}, {3, -1, true}, {4, -1, false}, {-1, -1, false}};
  GraphicsGuideController* graphics = MakeGraphicsGuide();
  world.Step(0.02f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Known values are put back before each case, so an untouched field can be told from a written
    // one: option 4 must leave -1 and 5, option 3 turns the 5 into 2.
    quality->qualityLevel = -1;
    quality->measuring = false;
    quality->timeComputation = 5;
    graphics->graphicsGuideView->GetSceneObject().SetActive(true);
    graphics->SelectOption(c.option);
    graphics->Apply();
    EXPECT_FALSE(graphics->graphicsGuideView->GetSceneObject().ActiveSelf());
    EXPECT_EQ(quality->qualityLevel, c.level);
    EXPECT_EQ(quality->measuring, c.measuring);
    EXPECT_FLOAT_EQ(quality->timeComputation, c.measuring ? 2.0f : 5.0f);
  }
}

}  // namespace
}  // namespace shell_test
