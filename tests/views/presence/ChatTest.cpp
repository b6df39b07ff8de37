// The chat panel, its unread counter, the status button, chat bubbles and the connect panel.

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/views/presence/OnlineFixture.h"
#include "views/metrics/MarkNotes.h"
#include "views/presence/ChatManager.h"
#include "views/presence/OnlineUI.h"

namespace online_testing {
namespace {

using engine::SceneObject;
using engine::ui::CreateUIObject;
using Network::MessageCodes;
using Network::NetworkMessages;

// Wires the path of a chat message: ChatManager hands it to ChatController, which fills ChatPanel
// with items made after the template. The template's colours and offset are chosen so that tests
// can tell what the panel changed from what it kept.
class ChatTest : public OnlineTest {
 protected:
  ChatTest() {
    SceneObject& panelObject = CreateUIObject("Chat", nullptr);
    panel = panelObject.AddComponent<ChatPanel>();
    // The rect transform is fetched, not added, because CreateUIObject already gives its objects
    // one.
    panel->m_container = CreateUIObject("List", &panelObject.GetTransform()).GetComponent<engine::ui::RectTransform>();
    panel->m_chatInput = CreateUIObject("Input", &panelObject.GetTransform()).AddComponent<engine::ui::InputField>();
    SceneObject& item = CreateUIObject("Item", nullptr);
    ChatMessageItem* itemTemplate = item.AddComponent<ChatMessageItem>();
    itemTemplate->myMessageColor = {0, 1, 0, 1};
    itemTemplate->otherMessageColor = {0, 0, 1, 1};
    itemTemplate->m_userName = CreateUIObject("Name", &item.GetTransform()).AddComponent<engine::ui::Text>();
    SceneObject& bubble = CreateUIObject("Bubble", &item.GetTransform());
    itemTemplate->m_messageRect = bubble.GetComponent<engine::ui::RectTransform>();
    // The 7 is a marker: aligning a message sets x to -10 or 10, and the tests check that y still
    // has the template's value.
    itemTemplate->m_messageRect->SetAnchoredPosition({0, 7});
    itemTemplate->m_background = bubble.AddComponent<engine::ui::Image>();
    itemTemplate->m_message = CreateUIObject("Text", &bubble.GetTransform()).AddComponent<engine::ui::Text>();
    // The template is inactive so that it does not show up as a message itself.
    item.SetActive(false);
    panel->itemTemplate = itemTemplate;

    SceneObject* chatObject = SceneObject::Create("ChatManager");
    controller = chatObject->AddComponent<ChatController>();
    controller->chatPanel = panel;
    chat = chatObject->AddComponent<ChatManager>();
    chat->chatController = controller;
    // Keeps each notified count in order, so tests can check how often the counter reported as
    // well as its last value.
    controller->onUnreadMessage.Add([this](int n) { unread.push_back(n); });
  }

  ChatPanel* panel = nullptr;
  ChatController* controller = nullptr;
  ChatManager* chat = nullptr;
  std::vector<int> unread;
};

std::string TextOf(const ChatMessageItem& item) { return item.m_message->GetText(); }

TEST_F(ChatTest, TheHundredAndFirstMessageRemovesTheOldestAndAKnownIdIsUpdatedInPlace) {
  // The loop includes 100, which makes 101 messages, one more than the panel keeps: m0 is dropped
  // and m1 becomes the oldest.
  for (int i = 0; i <= 100; ++i) panel->AddMessage("m" + std::to_string(i), "text " + std::to_string(i), "Анна", false);
  Step();
  auto items = panel->Items();
  ASSERT_EQ(items.size(), 100u);
  EXPECT_EQ(items.front()->GetSceneObject().GetName(), "m1");
  EXPECT_EQ(items.back()->GetSceneObject().GetName(), "m100");
  // The container has to agree with the item list, so the dropped message's object must be gone
  // from the hierarchy too. This is read after a stepped frame.
  EXPECT_EQ(panel->m_container->GetTransform().GetChildCount(), 100u);
  // The list now starts at m1, so index 49 holds m50.
  ChatMessageItem* fifty = items[49].Get();
  // A known id returns the same item with new text. It neither appends nor pushes out the oldest,
  // so the size and the front stay as they were.
  EXPECT_EQ(panel->AddMessage("m50", "edited", "Анна", false), fifty);
  EXPECT_EQ(TextOf(*fifty), "edited");
  EXPECT_EQ(panel->Items().size(), 100u);
  EXPECT_EQ(panel->Items().front()->GetSceneObject().GetName(), "m1");
}

TEST_F(ChatTest, OwnMessagesAreRightAlignedAndOthersLeftAligned) {
  ChatMessageItem* mine = panel->AddMessage("a", "hi", "me", true);
  ChatMessageItem* theirs = panel->AddMessage("b", "hello", "Анна", false);
  // Pivot and both anchors at x = 1 tie the bubble to the right edge, and the negative offset
  // moves it 10 units inwards. Others' messages mirror this with 0 and +10.
  engine::ui::RectTransform& r = *mine->m_messageRect;
  EXPECT_EQ(r.GetPivot(), engine::Vector2(1, 0.5f));
  EXPECT_EQ(r.GetAnchorMin(), engine::Vector2(1, 0));
  EXPECT_EQ(r.GetAnchorMax(), engine::Vector2(1, 1));
  EXPECT_EQ(r.GetAnchoredPosition(), engine::Vector2(-10, 7));
  EXPECT_EQ(mine->m_background->GetColor(), engine::Color(0, 1, 0, 1));
  engine::ui::RectTransform& l = *theirs->m_messageRect;
  EXPECT_EQ(l.GetPivot(), engine::Vector2(0, 0.5f));
  EXPECT_EQ(l.GetAnchorMax(), engine::Vector2(0, 1));
  EXPECT_EQ(l.GetAnchoredPosition(), engine::Vector2(10, 7));
  EXPECT_EQ(theirs->m_background->GetColor(), engine::Color(0, 0, 1, 1));
  EXPECT_TRUE(mine->IsMine());
  EXPECT_FALSE(theirs->IsMine());
}

TEST_F(ChatTest, OtherUsersTextsArePlainAndBounded) {
  // One-byte characters let the cut fall exactly on the byte limit, so the size can be compared
  // for equality.
  ChatMessageItem* item = panel->AddMessage("a", std::string(5000, 'x'), "<b>Анна</b>", false);
  // With rich text off the tags in a name appear as typed characters; the name is kept whole, not
  // stripped.
  EXPECT_FALSE(item->m_userName->supportRichText);
  EXPECT_FALSE(item->m_message->supportRichText);
  EXPECT_EQ(item->m_userName->GetText(), "<b>Анна</b>");
  EXPECT_EQ(TextOf(*item).size(), Network::MessageLimits::kChatTextBytes);
}

TEST_F(ChatTest, MessagesWhileHiddenCountUpAndShowingResetsTheCount) {
  panel->Hide();
  // Each message that arrives while the panel is hidden reports the new total, hence 1, 2, 3 and
  // not three times 1.
  for (const char* id : {"1", "2", "3"}) controller->OnRecieveMessage(id, "t", "u", false);
  EXPECT_EQ(unread, (std::vector<int>{1, 2, 3}));
  controller->ShowChat();
  // Showing the chat reports a 0, which makes four entries. The message after it arrives with the
  // panel visible and adds no fifth.
  EXPECT_EQ(unread.back(), 0);
  EXPECT_TRUE(controller->IsChatShowen());
  controller->OnRecieveMessage("4", "t", "u", false);
  EXPECT_EQ(unread.size(), 4u);
  EXPECT_EQ(controller->UnreadChatMessages(), 0);
  // Three messages came while hidden and one while shown; hiding affects the counter, not the
  // storing of messages.
  EXPECT_EQ(panel->Items().size(), 4u);
}

TEST_F(ChatTest, AnEmptyLineIsNotSubmitted) {
  std::vector<std::string> sent;
  panel->onSumbitMessage.Add([&](const std::string& t) { sent.push_back(t); });
  panel->m_chatInput->SetTextWithoutNotify("typed");
  // An empty line neither raises the event nor clears the input, so the text typed there survives.
  // A submitted line does both.
  panel->OnSumbitMessage("");
  EXPECT_EQ(panel->m_chatInput->GetText(), "typed");
  panel->OnSumbitMessage("typed");
  EXPECT_EQ(sent, (std::vector<std::string>{"typed"}));
  EXPECT_EQ(panel->m_chatInput->GetText(), "");
}

TEST_F(ChatTest, AReceivedMessageReachesThePanelAndTheSendersAvatar) {
  SceneObject* notesObject = SceneObject::Create("Notes");
  auto* notes = notesObject->AddComponent<MarkNotesManager>();
  for (int i = 0; i < 3; ++i) {
    SceneObject& prefab = CreateUIObject("Note" + std::to_string(i), nullptr);
    prefab.AddComponent<MarkNote>()->m_text = CreateUIObject("Text", &prefab.GetTransform()).AddComponent<engine::ui::Text>();
    prefab.SetActive(false);
    notes->markNotesPrefabs.emplace_back(&prefab);
  }
  auto* bubbles = SceneObject::Create("Bubbles")->AddComponent<ChatBubblesManager>();
  chat->bubblesManager = bubbles;
  // The avatar belongs to user 8, the user id packed into the messages below; that is how a bubble
  // finds its character.
  RoomObject* avatar = AddAvatar("avatar", engine::Guid::NewGuid(), "8");
  Step();
  // Hidden, so that each received message also shows up in the unread counts checked at the end.
  panel->Hide();
  // The content goes through the listener as packed bytes. The arguments are text, message id,
  // user name and user id, and sender 2 is the room member registered as user 8.
  Receive(MessageCodes::SendChatMessage, NetworkMessages::PackChatMessage("Привет", "c1", "Анна", "8"), 2);
  ASSERT_TRUE(bubbles->m_assignedCharacter.Exists());
  EXPECT_EQ(bubbles->m_assignedCharacter.Get(), avatar);
  // Asking with the same transform and numbers returns the note the bubble already made, so its
  // text can be read here.
  MarkNote* note = notes->GetOrCreateTempNote(&avatar->GetTransform(), 2, 5);
  EXPECT_EQ(note->Text(), "Анна\nПривет");
  EXPECT_EQ(note->m_offset, engine::Vector3(0.5f, 1.2f, 0));
  // A second message from the same user reuses the note and replaces its text; lines do not pile
  // up.
  Receive(MessageCodes::SendChatMessage, NetworkMessages::PackChatMessage("ещё", "c3", "Анна", "8"), 2);
  EXPECT_EQ(notes->GetOrCreateTempNote(&avatar->GetTransform(), 2, 5), note);
  EXPECT_EQ(note->Text(), "Анна\nещё");

  // Sender 1 is the own user, so the item counts as mine. The bubble's character is dropped
  // instead of staying on the previous sender's avatar.
  Receive(MessageCodes::SendChatMessage, NetworkMessages::PackChatMessage("mine", "c2", "Я", "7"), 1);
  EXPECT_FALSE(bubbles->m_assignedCharacter.Exists());  // user 7 has no avatar
  const auto items = panel->Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0]->IsMine());
  EXPECT_TRUE(items[2]->IsMine());
  // The own message also raised the count, since the panel was hidden throughout.
  EXPECT_EQ(unread, (std::vector<int>{1, 2, 3}));
}

TEST_F(ChatTest, TheStatusBadgeFollowsTheCounterAndTheConnection) {
  SceneObject& buttonObject = CreateUIObject("Status", nullptr);
  auto* button = buttonObject.AddComponent<OnlineStatusButton>();
  button->targetButton = buttonObject.AddComponent<engine::ui::Image>();
  button->onlineColor = {0, 1, 0, 1};
  button->oflineColor = {1, 0, 0, 1};
  button->notifyIcon = CreateUIObject("Icon", &buttonObject.GetTransform()).AddComponent<engine::ui::Image>();
  button->notifyText = CreateUIObject("Count", &buttonObject.GetTransform()).AddComponent<engine::ui::Text>();
  auto* ui = SceneObject::Create("OnlineUI")->AddComponent<OnlineUIManager>();
  ui->m_chatController = controller;
  ui->m_onlineStatusButton = button;
  // The manager's links to the controller and the button are set before this frame; from then on
  // the counts reach the button.
  Step();
  panel->Hide();
  controller->OnRecieveMessage("1", "t", "u", false);
  controller->OnRecieveMessage("2", "t", "u", false);
  EXPECT_EQ(button->notifyText->GetText(), "2");
  EXPECT_TRUE(button->notifyIcon->IsEnabled());
  // Going offline hides the badge but keeps the count, so reconnecting brings back the 2 without a
  // new message.
  ui->OnDisconnected();
  EXPECT_EQ(button->targetButton->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(button->notifyIcon->IsEnabled());
  ui->OnConnected();
  EXPECT_EQ(button->targetButton->GetColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(button->Counter(), 2);
  EXPECT_TRUE(button->notifyText->IsEnabled());
  // A count of zero is still written as text, but both the icon and the text are switched off.
  controller->ShowChat();
  EXPECT_EQ(button->notifyText->GetText(), "0");
  EXPECT_FALSE(button->notifyIcon->IsEnabled());
  EXPECT_FALSE(button->notifyText->IsEnabled());
}

TEST(SplitToSpacesTest, GroupsFromTheStartWithoutBlankEnds) {
  const struct {
    const char* in;
    int count;
    const char* out;
  } cases[] = {{"123456789", 3, "123 456 789"}, {"12345", 2, "12 34 5"}, {"", 3, ""},
               {" 1234 ", 2, "1 23 4"},      {"абвг", 2, "аб вг"},     {"123", 0, "123"}};
  // Groups are cut first and blank ends removed afterwards: " 1234 " by 2 gives " 1", "23" and "4
  // ", which becomes "1 23 4". The Cyrillic case shows that characters are counted, not bytes, and
  // a count of 0 leaves the text unchanged.
  for (const auto& c : cases) EXPECT_EQ(OnlineConnectPanelUI::SplitToSpaces(c.in, c.count), c.out) << c.in;
}

TEST_F(OnlineTest, ARandomUserNameIsUserAndANumberUpTo99999) {
  const std::string name = NetworkManager::GetRandomUserName();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // must hold before the four characters are cut off and the rest is parsed as a number.
  ASSERT_EQ(name.rfind("User", 0), 0u);
  const int number = std::stoi(name.substr(4));
  EXPECT_GE(number, 0);
  EXPECT_LE(number, 99999);
  EXPECT_TRUE(log.Has(engine::LogType::Log, name.substr(4)));
}

TEST_F(OnlineTest, TheConnectPanelShowsTransportMessagesAndDropsThePasswords) {
  SceneObject& root = CreateUIObject("Connect", nullptr);
  auto* connect = root.AddComponent<OnlineConnectPanelUI>();
  connect->m_youPwdInput = CreateUIObject("Pwd", &root.GetTransform()).AddComponent<engine::ui::InputField>();
  connect->m_otherPwdInput = CreateUIObject("OtherPwd", &root.GetTransform()).AddComponent<engine::ui::InputField>();
  connect->m_otherIdInput = CreateUIObject("OtherId", &root.GetTransform()).AddComponent<engine::ui::InputField>();
  connect->m_statusText = CreateUIObject("Status", &root.GetTransform()).AddComponent<engine::ui::Text>();
  connect->m_youPwdInput->SetTextWithoutNotify("s3cret");
  connect->m_otherPwdInput->SetTextWithoutNotify("0ther");
  connect->m_otherIdInput->SetTextWithoutNotify("123 456");
  int connected = 0;
  connect->onConnected.Add([&] { ++connected; });
  // A transport message the panel knows is replaced by its own wording; one it does not know, such
  // as the timeout below, is shown as it came.
  connect->ShowStatus("ID or Password incorrect");
  EXPECT_EQ(connect->m_statusText->GetText(), "Неверный ID партнера");
  connect->ShowStatus("Timeout");
  EXPECT_EQ(connect->m_statusText->GetText(), "Timeout");
  // Connecting empties both password fields but keeps the partner's id.
  connect->OnConnected();
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(connect->m_youPwdInput->GetText(), "");
  EXPECT_EQ(connect->m_otherPwdInput->GetText(), "");
  EXPECT_EQ(connect->m_otherIdInput->GetText(), "123 456");
  // Looks through everything logged since the fixture was set up, so a password written at any of
  // the steps above would be found.
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace online_testing
