// The start scene's undo holders and the loading view's background, through the program itself
// (its start scene, headless): the deleted-objects container is emptied by a project load, the
// snapshot undo is there but records nothing by itself, and a loader showing the loading screen
// sets its background's opacity and pointer blocking through the view's own component.
#include <gtest/gtest.h>

#include "core/app/PlanProjectManager.h"
#include "core/commands/CommandsHandler.h"
#include "core/shell/LoadingView.h"
#include "core/undo/DestroyedObjectsContainer.h"
#include "core/undo/UndoManager.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/StartLoadingScreen.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_shell_holders_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

TEST(ShellHoldersRoad, AProjectLoadEmptiesTheDeletedObjectsContainerAndTheSnapshotUndoStaysIdle) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  DestroyedObjectsContainer* container = DestroyedObjectsContainer::Instance();
  ASSERT_NE(container, nullptr) << "the start scene makes the container";
  UndoManager* undo = UndoManager::Instance();
  ASSERT_NE(undo, nullptr) << "the start scene makes the snapshot undo";
  ASSERT_NE(CommandsHandler::Instance(), nullptr) << "Ctrl+Z stays the command stack's";
  EXPECT_FALSE(undo->m_bAutoRecordOnInput);
  EXPECT_NE(undo->Fabric(), nullptr) << "the plan made before it is its fabric";

  // Two held objects, inactive under the container.
  engine::SceneObject* first = engine::SceneObject::Create("HeldFirst");
  engine::SceneObject* second = engine::SceneObject::Create("HeldSecond");
  container->AddObjectToContainer(first);
  container->AddObjectToContainer(second);
  ASSERT_EQ(container->objects.size(), 2u);
  EXPECT_FALSE(first->ActiveSelf());
  const engine::Handle<engine::SceneObject> firstHandle(first), secondHandle(second);

  // The plan's project load empties it (and the command stack).
  PlanProjectManager* plan = PlanProjectManager::Instance();
  ASSERT_NE(plan, nullptr);
  plan->LoadProject();
  program.Frames(2);
  EXPECT_TRUE(container->objects.empty());
  EXPECT_FALSE(firstHandle.Exists());
  EXPECT_FALSE(secondHandle.Exists());

  // With recording off, the frames and the load above left no undo point.
  EXPECT_FALSE(undo->IsRecording());
  EXPECT_EQ(undo->UndoCount(), 0u);
}

TEST(ShellHoldersRoad, ALoaderShowingTheLoadingScreenSetsTheBackgroundThroughItsLoadingView) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  StartLoadingScreen* screen = StartLoadingScreen::Instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->view.Exists());
  LoadingView* view = screen->view->GetComponent<LoadingView>();
  ASSERT_NE(view, nullptr) << "the loading screen's view carries its background component";
  ASSERT_TRUE(view->background.Exists());

  struct Case {
    float alpha;
    bool block;
  };
  for (const Case c : {Case{0.5f, true}, Case{1.0f, false}, Case{0.0f, true}}) {
    screen->ShowLoadingView(c.alpha, c.block);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FLOAT_EQ(view->background->GetColor().a, c.alpha);
    EXPECT_EQ(view->background->GetRaycastTarget(), c.block);
  }
  screen->Hide();
  EXPECT_FALSE(screen->IsShown());
}

}  // namespace

}  // namespace app_shell_holders_road_test_file
