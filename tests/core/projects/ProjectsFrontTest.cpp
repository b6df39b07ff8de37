/*
 * Drives a ProjectsManager through a scene built by hand, with a fake saver in place of real
 * storage. A request goes to the front, which may put up a dialog or wait for the catalogs before
 * it calls the saver; the tests answer the dialog, step the world and compare the recorded calls
 * in order. The title panel is shared state: the name it holds decides whether the front asks
 * first, and it takes the new name after a load. The ProjectLoaded flag is static and outlives
 * each test, so the fixture puts it back.
 */
#include <gtest/gtest.h>

#include "content/CatalogLoader.h"
#include "core/projects/ProjectsManager.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/ProjectsWindowCotroller.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/toolkit/PopupPanel.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::ui::DialogManager;

// A saver that records what the front asked of it.
class RecordingSaver : public engine::Component, public ISaver {
 public:
  // Calls in the order they arrived, with the argument appended, so comparing the whole vector
  // checks order and absence as well as presence.
  std::vector<std::string> calls;
  bool saveSucceeds = true, fileSucceeds = true;
  std::string GetDefaultName() override { return "Помещение 1"; }
  // The comma records the call before the flag is returned, so a save told to fail still leaves
  // its entry.
  bool Save() override { return calls.push_back("Save"), saveSucceeds; }
  void Load(const std::string& name) override { calls.push_back("Load " + name); }
  void NewProject() override { calls.push_back("New"); }
  void DeleteProject(const std::string& name) override { calls.push_back("Delete " + name); }
  void ShowProjectsPanel() override { calls.push_back("Panel"); }
  void AutoSave() override { calls.push_back("AutoSave"); }
  bool SaveToFile() override { return calls.push_back("SaveToFile"), fileSucceeds; }
  void LoadFromFile() override { calls.push_back("LoadFromFile"); }
  // Not recorded, like the callback form of LoadFromFile below: an empty list says nothing about
  // these two.
  void LoadLastProject() override {}
  void LoadFromJson(const std::string& json) override { calls.push_back("Json " + json); }
  bool LoadFromFile(Callback, Callback) override { return true; }
  void LoadBakedPlan(const std::string& name) override { calls.push_back("Baked " + name); }
  void LoadTemplateBakedPlan(const std::string& name) override { calls.push_back("TemplateBaked " + name); }
};

// Builds the scene the front works in. The world is a member, so it exists before the constructor
// body creates the first object.
class Front : public ::testing::Test {
 protected:
  Front() {
    engine::Settings::SetStore(nullptr);
    catalogs = SceneObject::Create("catalogs")->AddComponent<CatalogLoader>();
    // Catalogs count as loaded by default, so an open reaches the saver at once; the waiting test
    // turns this off.
    catalogs->CatalogLoaded = true;
    title = SceneObject::Create("title")->AddComponent<RightPanelTitle>();
    // The same text as the saver's GetDefaultName, which makes the project unnamed. Tests that
    // need the "save the current project?" question must set another name first.
    title->SetName("Помещение 1", true);
    SceneObject* nav = SceneObject::Create("nav");
    drawerView = SceneObject::Create("drawer");
    drawerView->GetTransform().SetParent(&nav->GetTransform(), false);
    nav->AddComponent<NavDrawerPanel>()->materialNavDrawer = drawerView->AddComponent<engine::ui::NavDrawer>();
    status = SceneObject::Create("status")->AddComponent<ProjectLoaderStatus>();
    window = SceneObject::Create("window")->AddComponent<ProjectsWindowCotroller>();
    window->view = SceneObject::Create("window-view");
    window->view->SetActive(false);
    SceneObject* frontObject = SceneObject::Create("front");
    // The object stays inactive until the autosave rate and the popup panel are set, so the
    // component first becomes active with both in place.
    frontObject->SetActive(false);
    front = frontObject->AddComponent<ProjectsManager>();
    front->autoSaveRate = 10;
    popup = SceneObject::Create("popup")->AddComponent<PopupPanel>();
    popup->panel = SceneObject::Create("popup-window");
    front->popupPanel = popup;
    frontObject->SetActive(true);
    saver = SceneObject::Create("saver")->AddComponent<RecordingSaver>();
    front->SetSaver(saver);
    world.Step(0.02f);
  }
  // A test that fails between clearing the flag and restoring it would otherwise leave autosave
  // blocked for the tests after it.
  ~Front() override { ProjectLoaderStatus::ProjectLoaded = true; }
  engine::ui::DialogAlert* Top() { return DialogManager::Instance().TopDialog(); }
  // Steps the world until the given time has passed. The small tolerance stops rounding in the sum
  // from adding a step: Run(1) steps at t = 0 and 0.5, then ends at t = 1.
  void Run(float seconds, float dt = 0.5f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
  }

  engine::World world;
  testing_support::LogCapture log;
  CatalogLoader* catalogs;
  RightPanelTitle* title;
  SceneObject* drawerView;
  ProjectLoaderStatus* status;
  ProjectsWindowCotroller* window;
  ProjectsManager* front;
  PopupPanel* popup;
  RecordingSaver* saver;
};

TEST_F(Front, SavingAnUnnamedProjectAsksForAName) {
  front->SaveProject();
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(Top());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->GetTitle(), "Сохранить как");
  EXPECT_EQ(prompt->GetHint(), "Название проекта");
  EXPECT_EQ(prompt->GetAffirmativeText(), "Да");
  EXPECT_EQ(prompt->GetDismissiveText(), "Нет");
  EXPECT_EQ(prompt->GetBodyFontSize(), 24);
  EXPECT_EQ(prompt->GetTitleFontSize(), 26);
  prompt->SetInputText("   ");  // a blank name saves nothing: asked again
  prompt->PressAffirmative();
  world.Step(0.02f);
  EXPECT_TRUE(saver->calls.empty());
  // Looked up again after the step, since the repeated question need not be the same dialog object
  // as the one just answered.
  prompt = dynamic_cast<engine::ui::DialogPrompt*>(Top());
  ASSERT_NE(prompt, nullptr);
  prompt->SetInputText("Кухня 2");
  prompt->PressAffirmative();
  EXPECT_EQ(title->GetEditableName(), "Кухня 2");
  EXPECT_EQ(saver->calls, std::vector<std::string>{"Save"});
  EXPECT_FLOAT_EQ(front->LastSave(), engine::Time::GetTime());
}

TEST_F(Front, AFailedSaveKeepsTheAutosaveClock) {
  title->SetName("Кухня", true);
  // Four half-second steps move time past 1, so a save that restarts the clock can be told from
  // the initial 0, yet stay short of the 10 second autosave interval.
  Run(2);
  saver->saveSucceeds = false;
  front->SaveProject();
  EXPECT_FLOAT_EQ(front->LastSave(), 0);
  saver->saveSucceeds = true;
  front->SaveProject();
  EXPECT_GT(front->LastSave(), 1.0f);
}

TEST_F(Front, OpeningAsksToSaveANamedProject) {
  // Either answer opens B; only "yes" puts a save in front of it. The save has to come first,
  // while the title still names A.
  struct Case {
    bool yes;
    std::vector<std::string> calls;
  } cases[] = {{true, {"Save", "Load B"}}, {false, {"Load B"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yes);
    saver->calls.clear();
    // The previous case left the title at "B", so each case starts again from "A".
    title->SetName("A", true);
    front->LoadProject("B");
    engine::ui::DialogAlert* alert = Top();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetBody(), "Сохранить текущий проект?");
    EXPECT_EQ(alert->GetTitle(), "Внимнаие");
    EXPECT_TRUE(saver->calls.empty());
    if (c.yes)
      alert->PressAffirmative();
    else
      alert->PressDismissive();
    EXPECT_EQ(saver->calls, c.calls);
    EXPECT_EQ(title->GetName(), "B");
    world.Step(0.02f);
  }
}

TEST_F(Front, OnlyTheLastOpenWaitingForTheCatalogsRuns) {
  catalogs->CatalogLoaded = false;
  popup->Show();
  // The title still has the default name, so these opens raise no question and go straight to
  // waiting.
  front->LoadProject("a");
  front->LoadProject("b");
  Run(1);
  front->LoadProject("c");
  EXPECT_TRUE(front->IsLoadWaiting());
  Run(1);
  EXPECT_TRUE(saver->calls.empty());
  catalogs->CatalogLoaded = true;
  // A waiting open is picked up by stepping the world, not by the flag changing. One call is
  // expected, so "a" and "b" were replaced rather than queued.
  Run(1);
  EXPECT_EQ(saver->calls, std::vector<std::string>{"Load c"});
  EXPECT_FALSE(front->IsLoadWaiting());
  EXPECT_EQ(title->GetEditableName(), "c");
  EXPECT_FALSE(popup->IsShowen());
  EXPECT_FALSE(drawerView->ActiveSelf()) << "the kit's drawer closes at once";
}

TEST_F(Front, NewProjectAndDeleteAskFirst) {
  title->SetName("A", true);
  // Puts the loading status on screen, so that the check below shows NewProject hiding it before
  // the question is answered.
  status->SetTotalObjectsToLoad(3, true);
  front->NewProject();
  engine::ui::DialogAlert* alert = Top();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Внимание");
  EXPECT_FALSE(status->IsShown());
  alert->PressDismissive();
  EXPECT_EQ(saver->calls, std::vector<std::string>{"New"});
  world.Step(0.02f);

  saver->calls.clear();
  // The title was not set again, and the question still comes: the fake saver's NewProject only
  // records the call.
  front->NewProject();
  Top()->PressAffirmative();
  EXPECT_EQ(saver->calls, (std::vector<std::string>{"Save", "New"}));
  world.Step(0.02f);

  saver->calls.clear();
  front->DeleteProjects("Кухня");
  alert = Top();
  EXPECT_EQ(alert->GetBody(), "Удалить проект?");
  EXPECT_EQ(alert->GetIcon(), engine::ui::kIconAddAlert);
  EXPECT_TRUE(saver->calls.empty());
  alert->PressAffirmative();
  EXPECT_EQ(saver->calls, std::vector<std::string>{"Delete Кухня"});
  ProjectLoaderStatus::ProjectLoaded = true;
}

TEST_F(Front, AutosaveWaitsForPopupsAndSkipsWhileTheWindowIsShown) {
  popup->Show();
  // Three full intervals pass with the popup open. The save is held back, not dropped: it runs on
  // the first step after the popup hides.
  Run(30);
  EXPECT_TRUE(saver->calls.empty());
  popup->Hide();
  world.Step(0.5f);
  EXPECT_EQ(saver->calls, std::vector<std::string>{"AutoSave"});
  const float restarted = front->LastSave();
  // Nineteen steps end half a second short of the 10 second interval, so the count must still be
  // 1.
  Run(9.5f);
  EXPECT_EQ(saver->calls.size(), 1u);

  window->view->SetActive(true);  // the interval restarts without a save
  Run(11);
  EXPECT_EQ(saver->calls.size(), 1u);
  EXPECT_GT(front->LastSave(), restarted);
  window->view->SetActive(false);
  // The window is hidden again, which leaves this flag as the only thing holding the save back.
  ProjectLoaderStatus::ProjectLoaded = false;
  Run(11);
  EXPECT_EQ(saver->calls.size(), 1u);
  ProjectLoaderStatus::ProjectLoaded = true;
  Run(11);
  EXPECT_EQ(saver->calls.size(), 2u);
}

TEST_F(Front, AutosaveComesBackOnlyWhenTheUserSwitchedItOn) {
  // Switching off sets the rate to 0. Switching on restores it only if the AutoSave setting is 1,
  // so the call before the setting is written leaves 0.
  front->EnableAutosave(false);
  EXPECT_FLOAT_EQ(front->autoSaveRate, 0);
  front->EnableAutosave(true);
  EXPECT_FLOAT_EQ(front->autoSaveRate, 0);
  engine::Settings::SetInt("AutoSave", 1);
  front->EnableAutosave(true);
  EXPECT_FLOAT_EQ(front->autoSaveRate, 10);
  // Clearing the field by hand shows that the default of 10 is kept somewhere other than in
  // autoSaveRate itself.
  front->autoSaveRate = 0;
  front->SetDefaultAutoSaveRate();
  EXPECT_FLOAT_EQ(front->autoSaveRate, 10);
  // The common settings store the user's off as 0: autosave stays off.
  engine::Settings::SetInt("AutoSave", 0);
  front->EnableAutosave(false);
  front->EnableAutosave(true);
  EXPECT_FLOAT_EQ(front->autoSaveRate, 0);
}

TEST_F(Front, TheDiskToastFollowsOnlyAWrittenFile) {
  front->SaveToFile();
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, "Проект сохранен на диск.");
  // Without this the toast of the successful save could still be current and hide the result of
  // the failed one.
  DialogManager::Instance().ClearToasts();
  saver->fileSucceeds = false;
  front->SaveToFile();
  EXPECT_EQ(DialogManager::Instance().CurrentToast(), nullptr);
}

TEST_F(Front, BakedPlansAndTheProjectName) {
  front->LoadBakedProject("plan-1");
  front->LoadTemplateBakedProject("plan-2");
  // Loading from JSON leaves the title alone, so the name checked below is still that of the
  // template plan.
  front->LoadProjectFromJson("{}");
  EXPECT_EQ(saver->calls, (std::vector<std::string>{"Baked plan-1", "TemplateBaked plan-2", "Json {}"}));
  EXPECT_EQ(title->GetEditableName(), "plan-2");
  EXPECT_EQ(ProjectsManager::GetCurrentProjectName(), "plan-2");
  // The title pointer is dangling from here on. With no title left, the static getter falls back
  // to a fixed name and logs an exception instead of failing.
  engine::Object::DestroyImmediate(&title->GetSceneObject());
  EXPECT_EQ(ProjectsManager::GetCurrentProjectName(), "CommonProject");
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "no project title"));
}

}  // namespace
