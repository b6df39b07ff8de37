// Chat lines received by the program itself (its start scene, headless): each line of the chat
// panel is as high as its sender's name and its wrapped text, its bubble holds the whole text, and
// the lines stand one under the other without running into each other.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/NetworkManager.h"
#include "views/presence/ChatManager.h"
#include "views/presence/ChatPanel.h"
#include "views/presence/NetworkListener.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_chat_messages_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

engine::Rect ScreenRect(const engine::Component& c) {
  return engine::ui::RectTransform::Of(c.GetSceneObject())->GetScreenRect();
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

TEST(ChatMessagesRoad, EachReceivedLineIsAsHighAsItsWrappedTextAndTheLinesStandApart) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  auto* chat = program.World().FindObjectOfType<ChatManager>(true);
  auto* panel = program.World().FindObjectOfType<ChatPanel>(true);
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(panel, nullptr);
  panel->Show();

  RoomMember anna;
  anna.playerNumber = 2;
  anna.userId = "anna";
  const std::string longText =
      "Диван лучше поставить к окну, а стол передвинуть ближе к стене, чтобы между ними осталось место "
      "для прохода и для второго кресла";
  chat->OnRecieveChatMessage({"Анна", "m1", "Привет", "anna"}, anna);
  chat->OnRecieveChatMessage({"Анна", "m2", longText, "anna"}, anna);
  chat->OnRecieveChatMessage({"Анна", "m3", "Да", "anna"}, anna);
  program.Frames(4);

  const std::deque<engine::Handle<ChatMessageItem>> items = panel->Items();
  ASSERT_EQ(items.size(), 3u);
  std::vector<engine::Rect> lines;
  for (const engine::Handle<ChatMessageItem>& item : items) {
    SCOPED_TRACE(item->GetSceneObject().GetName());
    engine::ui::Text& text = *item->m_message;
    const engine::Rect line = ScreenRect(*item);
    const engine::Rect bubble = item->m_messageRect->GetScreenRect();
    const engine::Rect words = ScreenRect(text);
    EXPECT_TRUE(Holds(line, bubble)) << "the bubble stays inside its line";
    EXPECT_TRUE(Holds(bubble, words)) << "the text stays inside its bubble";
    EXPECT_GE(words.height + 0.5f, text.PreferredHeight()) << "every wrapped line of the text shows";
    lines.push_back(line);
  }
  EXPECT_GT(lines[1].height, lines[0].height + 20) << "the long text's line is higher by its lines";
  EXPECT_NEAR(lines[0].height, lines[2].height, 0.5f);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_FALSE(lines[i].Overlaps(lines[i - 1])) << "line " << i << " stands apart from the one above";
  }
}

}  // namespace

}  // namespace app_chat_messages_road_test_file
