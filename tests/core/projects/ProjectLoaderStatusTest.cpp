// The project-loading bar: "Загрузка... n/N" with failed models counted once each, the loaded
// event once per load, the hide after a second, the 10 s stall with its close button, and borrowed
// progress that object counts leave alone.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "projects/ProjectLoaderStatus.h"

namespace {

using namespace DuduverudIzeriv;

class Status : public ::testing::Test {
 protected:
  Status() {
    engine::SceneObject* o = engine::SceneObject::Create("status");
    status = o->AddComponent<ProjectLoaderStatus>();
    bar = engine::SceneObject::Create("bar");
    status->statusView = bar;
    status->progress = engine::SceneObject::Create("text")->AddComponent<engine::ui::Text>();
    status->closeButton = engine::SceneObject::Create("close");
    // The button and the blocker start hidden, so a test that finds them shown knows the status
    // did it.
    status->closeButton->SetActive(false);
    status->blockScreenMobile = engine::SceneObject::Create("blocker");
    status->blockScreenMobile->SetActive(false);
    sub = status->onProjectLoaded.Subscribe([this] { ++loadedEvents; });
    world.Step(1.0f / 60);
  }
  // The flag is static: a test that ends in the middle of a load would otherwise leave it false
  // for the next one.
  ~Status() override { ProjectLoaderStatus::ProjectLoaded = true; }
  // Steps whole frames of 1/60 s until at least about s seconds have passed, so the tests keep
  // clear of exact limits.
  void Seconds(float s) {
    for (float t = 0; t < s; t += 1.0f / 60) world.Step(1.0f / 60);
  }

  engine::World world;
  ProjectLoaderStatus* status = nullptr;
  engine::SceneObject* bar = nullptr;
  engine::Subscription sub;
  int loadedEvents = 0;
};

TEST_F(Status, TenObjectsWithTwoFailuresCountToTenTenRaiseTheEventOnceAndHideAfterASecond) {
  // With true the call starts a load: the flag drops, the bar and the blocker appear. The later
  // call with false just corrects the total from 12 to 10.
  status->SetTotalObjectsToLoad(12, true);
  EXPECT_FALSE(ProjectLoaderStatus::ProjectLoaded);
  EXPECT_TRUE(bar->ActiveSelf());
  EXPECT_TRUE(status->blockScreenMobile->ActiveSelf());
  EXPECT_EQ(status->Text(), "Загрузка... 0/12");
  status->SetTotalObjectsToLoad(10, false);
  for (int i = 1; i <= 4; ++i) status->SetLoadedObjectsProgress(i);
  EXPECT_EQ(status->Text(), "Загрузка... 4/10");
  status->OnErrorLoadObject("chair");
  status->OnErrorLoadObject("chair");  // the same object counts once
  // Loaded and failed are added: 4 + 1, the repeated name being left out.
  EXPECT_EQ(status->Text(), "Загрузка... 5/10");
  status->OnErrorLoadObject("");
  status->OnErrorLoadObject("");  // two failures without a name count twice
  // 4 loaded, the chair and two unnamed failures make 7.
  EXPECT_EQ(status->Text(), "Загрузка... 7/10");
  // The argument is the loaded count so far, not a step: 6 + 3 failures is 9, and 7 + 3 below
  // reaches the total.
  status->SetLoadedObjectsProgress(6);
  EXPECT_EQ(status->Text(), "Загрузка... 9/10");
  EXPECT_EQ(loadedEvents, 0);
  status->SetLoadedObjectsProgress(7);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_TRUE(ProjectLoaderStatus::ProjectLoaded);
  EXPECT_FALSE(status->blockScreenMobile->ActiveSelf());
  EXPECT_EQ(status->Text(), "Загрузка завершена");
  status->SetLoadedObjectsProgress(8);
  EXPECT_EQ(loadedEvents, 1) << "raised once per load";
  Seconds(0.5f);
  EXPECT_TRUE(bar->ActiveSelf());
  // Together with the half second above this makes 1.2 s, past the one-second hide.
  Seconds(0.7f);
  EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(Status, AProjectWithoutObjectsCompletesAtOnce) {
  status->SetTotalObjectsToLoad(3, true);
  status->SetTotalObjectsToLoad(0, false);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_TRUE(ProjectLoaderStatus::ProjectLoaded);
  // Starting a load with a total of zero does not complete it; the event above came from the call
  // with false.
  status->SetTotalObjectsToLoad(0, true);
  EXPECT_EQ(loadedEvents, 1);
}

TEST_F(Status, TenSecondsWithoutProgressShowTheCloseButtonAndFreeTheScreenUntilTheNextProgress) {
  status->SetTotalObjectsToLoad(4, true);
  status->SetLoadedObjectsProgress(1);
  Seconds(9.5f);
  EXPECT_FALSE(status->CloseButtonShown());
  EXPECT_TRUE(status->blockScreenMobile->ActiveSelf());
  // Now 10.5 s since the last progress, against 9.5 s before.
  Seconds(1);
  EXPECT_TRUE(status->CloseButtonShown());
  EXPECT_FALSE(status->blockScreenMobile->ActiveSelf());
  // The stall frees the screen but does not count as a finished load.
  EXPECT_FALSE(ProjectLoaderStatus::ProjectLoaded);
  status->SetLoadedObjectsProgress(2);
  EXPECT_FALSE(status->CloseButtonShown());
  // Hiding by force ends the load at 2 of 4, with the event and the flag of a normal finish.
  status->ForceHide();
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_TRUE(ProjectLoaderStatus::ProjectLoaded);
}

TEST_F(Status, BorrowedProgressIsNotChangedByObjectCounts) {
  status->SetTotalObjectsToLoad(4, true);
  status->SetLoadingProgress("Проверка", 1, 5);
  EXPECT_TRUE(status->TempProgress());
  status->SetLoadedObjectsProgress(3);
  // 3 loaded and 1 failed would complete the total of 4, yet the borrowed text stays.
  status->OnErrorLoadObject("x");
  EXPECT_EQ(status->Text(), "Проверка 1/5");
  // Reaching its own total, 5 of 5, ends the borrowing.
  status->SetLoadingProgress("Проверка", 5, 5);
  EXPECT_FALSE(status->TempProgress());
  EXPECT_EQ(status->Text(), "Загрузка завершена");
  // Close hides the bar at once, with no frame stepped in between.
  status->Close();
  EXPECT_FALSE(bar->ActiveSelf());
}

}  // namespace
