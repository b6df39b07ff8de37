// The loading screen of the program's start scene is the room manager's project-loading view: it
// covers the screen while an opened project is built, goes when the scene is built, and a project
// text that does not read takes it away and is told in one alert.
#include <gtest/gtest.h>

#include <string>

#include "core/base/Provider.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/ProjectRecordServices.h"
#include "scene/RoomManager.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/StartLoadingScreen.h"

namespace {

using DuduverudIzeriv::IProjectLoadingView;
using DuduverudIzeriv::Provider;
using DuduverudIzeriv::RoomManager;
using DuduverudIzeriv::StartLoadingScreen;
using testing_support::StartSceneFixture;

TEST(ProjectLoadingView, TheLoadingScreenCoversAProjectWhileItIsBuiltAndAnUnreadableOneIsTold) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  StartLoadingScreen* screen = StartLoadingScreen::inst();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Provider<IProjectLoadingView>::Get(), static_cast<IProjectLoadingView*>(screen));
  RoomManager* rooms = program.World().FindObjectOfType<RoomManager>();
  ASSERT_NE(rooms, nullptr);
  screen->Hide();
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(1);

  // The program's own room, written and opened again: the screen is up until its objects are in.
  const std::string project = rooms->SerializeToJson(false);
  ASSERT_FALSE(project.empty());
  rooms->DeserializeFromJson(project);
  EXPECT_TRUE(screen->IsShown()) << "an opened project is built under the loading screen";
  for (int i = 0; i < 120 && screen->IsShown(); ++i) program.Frames(1);
  EXPECT_FALSE(screen->IsShown()) << "the built scene takes the loading screen away";

  // Not a project: the screen goes (it was shown by the start) and one alert tells why.
  screen->ShowLoadingView(1, true);
  rooms->DeserializeFromJson("{\"objects\": [");
  program.Frames(1);
  EXPECT_FALSE(screen->IsShown());
  engine::ui::DialogManager& dialogs = engine::ui::DialogManager::Instance();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  EXPECT_EQ(dialogs.TopDialog()->GetTitle(), "Ошибка");
  EXPECT_EQ(dialogs.TopDialog()->GetBody(), RoomManager::kUnreadableProjectMessage);
}

}  // namespace
