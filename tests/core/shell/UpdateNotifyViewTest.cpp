// The update notice: the five checks' answers, the marks, the notifier window or the popup that
// announces it, and the general mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/NotificationPopupView.h"
#include "core/shell/UpdateNotifyView.h"
#include "core/shell/UsersUpdateNotifierView.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/AppConfig.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// Sets up a notice with its marks and a notifier window with its rows, all hidden at first. Tests
// feed in answers through the Show...Notification calls and read which marks, rows and windows
// have become active.
class UpdateNoticeTest : public ::testing::Test {
 protected:
  UpdateNoticeTest() {
    view = SceneObject::Create("Notice")->AddComponent<UpdateNotifyView>();
    // The loop runs over the addresses of the fields, so each one is filled with a mark of its
    // own. The last, hasUpdateNotify, is the general mark, which follows the others.
    for (auto* mark : {&view->hasUpdateBuild, &view->hasUpdateCatalogs, &view->hasUpdateBundles,
                       &view->hasPricesUpdates, &view->hasTexturesUpdates, &view->hasUpdateNotify}) {
      *mark = SceneObject::Create("Mark");
      (*mark)->SetActive(false);
    }
    SceneObject& window = engine::ui::CreateUIObject("Window", nullptr);
    notifier = window.AddComponent<UsersUpdateNotifierView>();
    // The component sits on the window object itself, so hiding the window also deactivates the
    // component's own object.
    notifier->window = &window;
    for (auto* entry : {&notifier->appNotifier, &notifier->modelsNotifier, &notifier->priceNotifier, &notifier->texturesNotifier,
                        &notifier->catalogNotifier})
      *entry = &engine::ui::CreateUIObject("Entry", &window.GetTransform());
    notifier->confirmButton = engine::ui::CreateUIObject("OK", &window.GetTransform()).AddComponent<engine::ui::Button>();
    window.SetActive(false);
    view->notifierView = notifier;
    world.StepFrames(1);
  }
  // The configuration is kept outside the world. Left in force, it would make later tests announce
  // updates through the popup.
  ~UpdateNoticeTest() override { AppConfigQueries::ForgetAppConfig(); }
  // Gives four of the five answers and leaves out the prices, so a test decides when the fifth
  // arrives. Only the answer for the models varies.
  void FourAnswers(bool models) {
    view->ShowBuildsNotification(false);
    view->ShowCatalogsNotification(false);
    view->ShowBundlesNotification(models);
    view->ShowTexturesUpdateNotification(false);
  }

  engine::World world;
  UpdateNotifyView* view = nullptr;
  UsersUpdateNotifierView* notifier = nullptr;
};

TEST_F(UpdateNoticeTest, TheWindowWaitsForTheFifthAnswer) {
  FourAnswers(true);
  EXPECT_TRUE(view->hasUpdateBundles->ActiveSelf());
  // The marks react to each answer at once, while the window needs the complete set.
  EXPECT_TRUE(view->hasUpdateNotify->ActiveSelf());
  EXPECT_FALSE(notifier->IsShown());
  // The fifth answer is itself false. It completes the set, and the window opens because of the
  // earlier answer for the models.
  view->ShowPricesNotification(false);
  EXPECT_TRUE(notifier->IsShown());
  EXPECT_TRUE(notifier->modelsNotifier->ActiveSelf());
  EXPECT_FALSE(notifier->appNotifier->ActiveSelf());
  notifier->confirmButton->onClick.Invoke();
  EXPECT_FALSE(notifier->IsShown());
  // The answers were forgotten: four more give no window.
  FourAnswers(true);
  EXPECT_FALSE(notifier->IsShown());
}

TEST_F(UpdateNoticeTest, FiveFalseAnswersShowNothingAndHidingTheLastMarkHidesTheGeneralOne) {
  FourAnswers(false);
  view->ShowPricesNotification(false);
  EXPECT_FALSE(notifier->IsShown());
  EXPECT_FALSE(view->hasUpdateNotify->ActiveSelf());
  view->ShowCatalogsNotification(true);
  EXPECT_TRUE(view->hasUpdateNotify->ActiveSelf());
  // The catalog mark was the last one on, so the general mark goes off together with it.
  view->HideCatalogsNotification();
  EXPECT_FALSE(view->hasUpdateNotify->ActiveSelf());
  // A false price answer hides the price mark; other false answers leave theirs.
  view->ShowPricesNotification(true);
  view->ShowBundlesNotification(true);
  view->ShowPricesNotification(false);
  view->ShowBundlesNotification(false);
  EXPECT_FALSE(view->hasPricesUpdates->ActiveSelf());
  EXPECT_TRUE(view->hasUpdateBundles->ActiveSelf());
}

TEST_F(UpdateNoticeTest, WithTheNotificationAskedForThePopupAnnouncesTheWindow) {
  AppConfig config;
  // Both flags are set: the configuration counts as loaded and asks for the notification.
  config.inited = config.updateNotification = true;
  AppConfigQueries::SetInForce(config);
  SceneObject& popup = engine::ui::CreateUIObject("Popup", nullptr);
  auto* card = popup.AddComponent<NotificationPopupView>();
  view->notificationPopupView = card;
  popup.SetActive(false);
  FourAnswers(false);
  view->ShowPricesNotification(false);
  EXPECT_FALSE(popup.ActiveSelf());  // nothing on: neither the popup nor the window
  EXPECT_FALSE(notifier->IsShown());
  // A second full round: the first five answers have been used up, so this one is judged by
  // itself, with the models now true.
  FourAnswers(true);
  view->ShowPricesNotification(false);
  EXPECT_FALSE(notifier->IsShown());
  // Calling an empty std::function throws, so the test stops here if the popup was given no
  // callback.
  ASSERT_TRUE(static_cast<bool>(card->onSelectCallback));
  card->onSelectCallback();
  EXPECT_TRUE(notifier->IsShown());
}

TEST_F(UpdateNoticeTest, EachRowHidesItselfAndTheWindowHidesAfterTheLastRow) {
  std::vector<std::string> ran;
  // The order here is application, prices, textures, models, catalog. It differs from the order of
  // the flags below, where the models come second.
  notifier->SetUpdateCallbacks([&] { ran.push_back("app"); }, [&] { ran.push_back("price"); },
                               [&] { ran.push_back("textures"); }, [&] { ran.push_back("models"); },
                               [&] { ran.push_back("catalog"); });
  // The first flag belongs to the application, which is the one row left out here. The other four
  // are shown.
  notifier->InitNotifier("Доступны обновления", false, true, true, true, true);
  EXPECT_FALSE(notifier->IsShown()) << "this form does not open the window";
  EXPECT_FALSE(notifier->appNotifier->ActiveSelf());
  notifier->ShowNotifier();
  ASSERT_TRUE(notifier->IsShown());
  notifier->OnUpdateModels();
  EXPECT_FALSE(notifier->modelsNotifier->ActiveSelf());
  EXPECT_TRUE(notifier->IsShown());
  notifier->OnUpdatePrices();
  notifier->OnUpdateCatalog();
  EXPECT_TRUE(notifier->IsShown());
  EXPECT_TRUE(notifier->IsActive());
  // The fourth of the four rows shown, so nothing is left to offer and the window closes with it.
  notifier->OnUpdateTextures();
  EXPECT_FALSE(notifier->IsActive());
  EXPECT_FALSE(notifier->IsShown()) << "the last row closes the window";
  // The entries follow the order of the calls above, one for each row, not the order in which the
  // callbacks were set.
  EXPECT_EQ(ran, (std::vector<std::string>{"models", "price", "catalog", "textures"}));
  // Nothing shown: ShowNotifier opens nothing.
  notifier->ShowNotifier();
  EXPECT_FALSE(notifier->IsShown());
  // The application's row closes the window at once, with other rows still shown.
  notifier->InitNotifier("Доступны обновления", true, true, false, false, false);
  notifier->ShowNotifier();
  notifier->OnUpdateApp();
  EXPECT_FALSE(notifier->IsShown());
  EXPECT_EQ(ran.back(), "app");
  EXPECT_TRUE(notifier->modelsNotifier->ActiveSelf());
}

TEST_F(UpdateNoticeTest, TheTextFormShowsTheWindowAndItsConfirmRunsTheEventThenHides) {
  int confirmed = 0;
  // A string as the second argument picks the text form, which opens the window by itself, unlike
  // the form with flags.
  notifier->InitNotifier("Доступны обновления", "Описание", [&] {
    ++confirmed;
    EXPECT_TRUE(notifier->IsShown()) << "the event runs before the window hides";
  });
  EXPECT_TRUE(notifier->IsShown());
  notifier->confirmButton->onClick.Invoke();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(notifier->IsShown());
  // With no event given, the confirm button still has to close the window. The previous event must
  // not run either, though this is not counted here.
  notifier->InitNotifier("Доступны обновления", "Описание", nullptr);
  notifier->confirmButton->onClick.Invoke();
  EXPECT_FALSE(notifier->IsShown());
}

}  // namespace
}  // namespace DuduverudIzeriv
