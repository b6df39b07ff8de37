// The online objects of the start scene: the status button shown in its offline colour without a
// badge, the chat panel hidden until a room is joined, and the status button's click opening the
// online panel.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "views/NetworkManager.h"
#include "views/presence/ChatManager.h"
#include "views/presence/OnlineScreen.h"
#include "views/presence/OnlineUI.h"

namespace {

using namespace DuduverudIzeriv;

TEST(OnlineScreenTest, TheStatusButtonShowsOfflineAndOpensTheOnlinePanel) {
  engine::World world;
  OnlineUIManager& ui = InstallOnlineScreen();
  world.Step(0.02f);
  ASSERT_TRUE(ui.GetSceneObject().ActiveInHierarchy());
  OnlineStatusButton* button = ui.m_onlineStatusButton.Get();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(button->targetButton->GetColor(), button->oflineColor);
  EXPECT_FALSE(button->notifyIcon->IsEnabled()) << "no badge while offline";
  ChatController* chat = ui.m_chatController.Get();
  ASSERT_NE(chat, nullptr);
  EXPECT_FALSE(chat->IsChatShowen()) << "the chat waits for a joined room";
  OnlinePanel* panel = ui.m_onlinePanel.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShowen());
  button->GetComponent<engine::ui::Button>()->onClick.Invoke();
  world.Step(0.02f);
  EXPECT_TRUE(panel->IsShowen()) << "the click opens the online panel";
  // A joined room shows the chat; the networking client's report of a lost connection hides it.
  NetworkManager* network = world.FindObjectOfType<NetworkManager>();
  ASSERT_NE(network, nullptr);
  network->OnJoinRoom();
  EXPECT_TRUE(chat->IsChatShowen());
  network->OnDisconnected();
  EXPECT_FALSE(chat->IsChatShowen());
}

}  // namespace
