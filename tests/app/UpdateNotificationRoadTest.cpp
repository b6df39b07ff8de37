// The update notice's card through the program's own start scene (headless, on the demo pack):
// with the company's update notification asked for, the five update checks' answers with a
// pending update bring the card «ДОСТУПНЫ ОБНОВЛЕНИЯ» — «Посмотреть обновления» at the screen's top
// right; its «Посмотреть» opens the list of updates and the card goes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/shell/NotificationPopupView.h"
#include "core/shell/UpdateNotifyView.h"
#include "core/shell/UsersUpdateNotifierView.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "net/AppConfig.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/toolkit/LabelledButton.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_update_notification_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

TEST(UpdateNotificationRoad, PendingUpdatesAreAnnouncedOnACardWhoseButtonOpensTheirList) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::ContentRootScope root(DemoContentPack::Folder().string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  }, 120));
  program.Frames(30);
  UpdateNotifyView* notice = program.World().FindObjectOfType<UpdateNotifyView>(true);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->notificationPopupView.Exists()) << "the notice has no card";
  NotificationPopupView* card = notice->notificationPopupView.Get();
  ASSERT_TRUE(notice->notifierView.Exists());

  AppConfig config = AppConfigQueries::InForce() ? *AppConfigQueries::InForce() : AppConfig{};
  config.inited = config.updateNotification = true;
  AppConfigQueries::SetInForce(config);
  // The five checks answer, the catalogs with an update.
  notice->ShowCatalogsNotification(true);
  notice->ShowBundlesNotification(false);
  notice->ShowTexturesUpdateNotification(false);
  notice->ShowBuildsNotification(false);
  notice->ShowPricesNotification(false);
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    return card->GetSceneObject().ActiveInHierarchy() && card->canvasGroup.Exists() && card->canvasGroup->alpha > 0.99f;
  }, 20)) << "the card did not come";
  ASSERT_TRUE(card->titleText.Exists() && card->descriptionText.Exists());
  EXPECT_EQ(card->titleText->GetText(), "ДОСТУПНЫ ОБНОВЛЕНИЯ");
  EXPECT_EQ(card->descriptionText->GetText(), "Посмотреть обновления");
  EXPECT_FALSE(notice->notifierView->IsShown()) << "the list came before the card was pressed";
  if (const char* shots = std::getenv("ROAD_SHOTS")) {
    const std::vector<std::uint8_t> png = program.Shot(true).EncodeToPNG();
    std::ofstream(std::filesystem::path(shots) / "update-card.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // At the top right, inside the screen, clear of the camera menu's handle under it.
  const engine::Rect seen = engine::ui::RectTransform::Of(card->GetSceneObject())->GetScreenRect();
  EXPECT_GE(seen.x, 0);
  EXPECT_LE(seen.x + seen.width, engine::Camera::GetScreenWidth());
  EXPECT_LE(seen.y + seen.height, engine::Camera::GetScreenHeight());
  EXPECT_GT(seen.x, engine::Camera::GetScreenWidth() / 2.0f);
  EXPECT_GE(seen.y, engine::Camera::GetScreenHeight() * (1 - kCameraMenuFromTop)) << "the card reaches the camera menu";

  engine::SceneObject* select = testing_support::UnderCanvas("UpdatesCanvas", "NotificationPopup/Посмотреть");
  ASSERT_NE(select, nullptr);
  program.Play(testing_support::ClickShown(*select), 5);
  EXPECT_TRUE(notice->notifierView->IsShown()) << "«Посмотреть» did not open the list of updates";
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return !card->GetSceneObject().ActiveInHierarchy(); }, 20))
      << "the card stayed";
  AppConfigQueries::ForgetAppConfig();
}

}  // namespace

}  // namespace app_update_notification_road_test_file
