// Receiving online events: the code table, the room-member and sender checks, the own-user filter
// of the avatar messages, the permissions (and the users list's toggles) and the error logs.

#include "engine/ui/RectTransform.h"
#include "tests/views/presence/OnlineFixture.h"
#include "views/presence/OnlineUI.h"

namespace online_testing {
namespace {

using Network::MessageCodes;
using Network::NetworkMessages;
using engine::LogType;

// Two different fixed ids, so a message can name one object while another must stay untouched. The
// sofa's id also serves as an id that no avatar has.
const engine::Guid kSofaId = engine::Guid::Parse("0a1b2c3d-0000-4000-8000-00000000abcd");
const engine::Guid kAvatarId = engine::Guid::Parse("11111111-2222-4333-8444-555555555555");

// One well-formed walk record is sent under a code without a handler, under another message's code
// and at last under its own. Only the last may act, so a payload has to fit the code it came with
// before an avatar is touched.
TEST_F(OnlineTest, EveryEventIsLoggedAndOnlyTheRecordOfItsCodeIsApplied) {
  Step();
  AddAvatar("avatar", kAvatarId, "8");
  const auto target = NetworkMessages::PackCharacterTargetPosition({1, 0, 2}, kAvatarId.ToStringD(), "8", "");
  Receive(99, target, 2);  // no handler
  EXPECT_TRUE(log.Has(LogType::Log, "EventReceived 99"));
  Receive(MessageCodes::SendCharacterAnimation, target, 2);  // the record of another code
  // Four loose bytes are no complete record. This message and the one before it make the two
  // refusals counted below; code 99 adds none.
  Receive(MessageCodes::SendCharacterTargetPosition, {0, 1, 2, 3}, 2);
  EXPECT_TRUE(characters.walked.empty());
  EXPECT_TRUE(characters.animated.empty());
  EXPECT_EQ(log.Count(LogType::Warning, "Online message refused"), 2);
  Receive(MessageCodes::SendCharacterTargetPosition, target, 2);
  EXPECT_TRUE(log.Has(LogType::Log, "EventReceived 20"));
  ASSERT_EQ(characters.walked.size(), 1u);
  EXPECT_EQ(characters.walked[0].second.z, 2.0f);
}

// The sender is checked twice: the player number must belong to a room member, and the user id in
// the record must be that member's. Player 2 is the member with user "8", and the same message
// from player 2 is accepted in the test above.
TEST_F(OnlineTest, ASenderOutsideTheRoomOrWritingAsAnotherUserIsDropped) {
  Step();
  AddAvatar("avatar", kAvatarId, "8");
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({1, 0, 2}, kAvatarId.ToStringD(), "8", ""), 42);
  EXPECT_TRUE(log.Has(LogType::Warning, "player 42 is not in the room"));
  // Player 3 may edit, but writes as user 8.
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({1, 0, 2}, kAvatarId.ToStringD(), "8", ""), 3);
  EXPECT_TRUE(log.Has(LogType::Warning, "its user is not its sender"));
  // Player 2's message passes while player 2 is a member, so leaving the room is the one thing
  // that stops it here.
  listener->RemoveRoomMember(2);
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({1, 0, 2}, kAvatarId.ToStringD(), "8", ""), 2);
  EXPECT_TRUE(characters.walked.empty());
}

// Player 1 is the own user, with id "7". The avatar carries the id named in both messages, so it
// would walk and animate if they got through. The walk is still decoded, as the logged position
// shows.
TEST_F(OnlineTest, TheOwnUsersAvatarMessagesOnlyLog) {
  Step();
  AddAvatar("avatar", kAvatarId, "7");
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({1.5f, 0, 2}, kAvatarId.ToStringD(), "7", ""), 1);
  Receive(MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Dance", kAvatarId.ToStringD(), "7"), 1);
  EXPECT_TRUE(characters.walked.empty());
  EXPECT_TRUE(characters.animated.empty());
  EXPECT_TRUE(log.Has(LogType::Log, "OnReciveCharacterTargetPosition (1.50, 0.00, 2.00)"));
}

// A walk reaches all avatars with the id, in the order they were added here, while an animation
// ends at the first match.
TEST_F(OnlineTest, AllAvatarsWithTheIdWalkButOnlyTheFirstAnimates) {
  Step();
  AddAvatar("first", kAvatarId, "8");
  // Same user but another id. It must stand still even though the walk below names this very id as
  // its last argument: the avatar id picks who walks, not the user or that argument.
  AddAvatar("other", kSofaId, "8");
  AddAvatar("second", kAvatarId, "8");
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({3, 0, 4}, kAvatarId.ToStringD(), "8", kSofaId.ToStringD()), 2);
  ASSERT_EQ(characters.walked.size(), 2u);
  EXPECT_EQ(characters.walked[0].first, "first");
  EXPECT_EQ(characters.walked[1].first, "second");
  Receive(MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Wait", kAvatarId.ToStringD(), "8"), 2);
  ASSERT_EQ(characters.animated.size(), 1u);
  EXPECT_EQ(characters.animated[0], (std::pair<std::string, std::string>{"first", "Wait"}));
}

// An avatar can be absent, or be found and lack the component the message needs. In both cases
// nothing moves, and the two errors checked here name the id that was asked for.
TEST_F(OnlineTest, MissingAvatarsAndComponentsAreLogged) {
  Step();
  AddAvatar("still", kAvatarId, "8", /*walks=*/false, /*animates=*/false);
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({3, 0, 4}, kAvatarId.ToStringD(), "8", ""), 2);
  EXPECT_TRUE(log.Has(LogType::Error, "No pathfinding on character " + kAvatarId.ToStringD()));
  Receive(MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Wait", kSofaId.ToStringD(), "8"), 2);
  EXPECT_TRUE(log.Has(LogType::Error, "No character " + kSofaId.ToStringD()));
  // The avatar is found this time but was added without the means to animate, so the message must
  // end with nothing played.
  Receive(MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Wait", kAvatarId.ToStringD(), "8"), 2);
  EXPECT_TRUE(characters.animated.empty());
}

// A member may move its own user's avatar without the right to edit, but needs EditFurniture for
// another user's. The avatar is user "8"'s, so player 2 passes as its owner, player 4 is refused
// and player 3 passes as an editor.
TEST_F(OnlineTest, AnotherUsersAvatarNeedsTheRightToEditFurniture) {
  Step();
  AddAvatar("mine", kAvatarId, "8");
  const std::string id = kAvatarId.ToStringD();
  Receive(MessageCodes::SendCharacterTargetPosition, NetworkMessages::PackCharacterTargetPosition({1, 0, 1}, id, "8", ""), 2);
  // Creating and deleting are flags of their own; even together they do not include editing.
  listener->SetRoomMember(4, "10", UserOnlinePremissions::CreateFurniture | UserOnlinePremissions::DeleteFurniture);
  Receive(MessageCodes::SendCharacterTargetPosition, NetworkMessages::PackCharacterTargetPosition({2, 0, 2}, id, "10", ""), 4);
  Receive(MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Dance", id, "10"), 4);
  EXPECT_EQ(log.Count(LogType::Warning, "may not"), 2);
  Receive(MessageCodes::SendCharacterTargetPosition, NetworkMessages::PackCharacterTargetPosition({3, 0, 3}, id, "9", ""), 3);
  Receive(MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Dance", id, "9"), 3);
  ASSERT_EQ(characters.walked.size(), 2u);
  EXPECT_EQ(characters.walked[0].second.x, 1.0f);
  // The walks were sent with x of 1, 2 and 3. Finding 3 right after 1 shows that player 4's was
  // the one dropped.
  EXPECT_EQ(characters.walked[1].second.x, 3.0f);
  EXPECT_EQ(characters.animated.size(), 1u);
}

// Furniture has no own-user filter: player 1's animation is played here, while player 1's avatar
// messages are only logged. The right to edit decides, which player 2 lacks and players 1 and 3
// hold.
TEST_F(OnlineTest, FurnitureAnimationsPlayForEditorsWhateverTheirUser) {
  Step();
  const std::string id = kSofaId.ToStringD();
  Receive(MessageCodes::SendRoomObjectAnimation, NetworkMessages::PackRoomObjectAnimation(2, "door", id, "8"), 2);
  EXPECT_TRUE(animations.played.empty());
  EXPECT_TRUE(log.Has(LogType::Warning, "may not edit furniture"));
  Receive(MessageCodes::SendRoomObjectAnimation, NetworkMessages::PackRoomObjectAnimation(2, "door", id, "9"), 3);
  Receive(MessageCodes::SendRoomObjectAnimation, NetworkMessages::PackRoomObjectAnimation(1, "", id, "7"), 1);
  ASSERT_EQ(animations.played.size(), 2u);
  EXPECT_EQ(animations.played[0].animationId, id);
  EXPECT_EQ(animations.played[0].targetObjectName, "door");
  EXPECT_EQ(animations.played[0].animationType, 2);
  EXPECT_EQ(animations.played[1].animationType, 1);
  // Player 3 was allowed to play just before, so the next message gets past the rights check and
  // reaches the controller lookup, which must cope with finding none.
  Provider<IAnimationSyncController>::Set(nullptr);
  Receive(MessageCodes::SendRoomObjectAnimation, NetworkMessages::PackRoomObjectAnimation(1, "", id, "9"), 3);
  EXPECT_TRUE(log.Has(LogType::Error, "No animation controller"));
}

TEST_F(OnlineTest, OfflineTheAvatarAndFurnitureManagersDoNotListen) {
  // Set before the first Step, so the managers start up offline. Messages like the two below, from
  // the same players, take effect online in the tests above, so the silence comes from the mode.
  NetworkManager::onLineMode = false;
  Step();
  AddAvatar("avatar", kAvatarId, "8");
  Receive(MessageCodes::SendCharacterTargetPosition,
          NetworkMessages::PackCharacterTargetPosition({1, 0, 2}, kAvatarId.ToStringD(), "8", ""), 2);
  Receive(MessageCodes::SendRoomObjectAnimation, NetworkMessages::PackRoomObjectAnimation(1, "", kSofaId.ToStringD(), "9"), 3);
  EXPECT_TRUE(characters.walked.empty());
  EXPECT_TRUE(animations.played.empty());
}

// A code takes one handler. The chat code is already taken after Step, so a second one is turned
// away with an error. Code 77 is free, and its handler is called even though the payload is empty.
TEST_F(OnlineTest, ASecondHandlerForACodeIsRefused) {
  Step();
  int calls = 0;
  listener->AddMessageHandler(MessageCodes::SendChatMessage, [&](auto, const RoomMember&) { ++calls; });
  EXPECT_TRUE(log.Has(LogType::Error, "code 10 has a handler already"));
  listener->AddMessageHandler(77, [&](auto, const RoomMember&) { ++calls; });
  Receive(77, {}, 2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace online_testing

namespace online_testing {
namespace {

TEST_F(OnlineTest, TheUsersListTogglesSetWhatAMemberMayDo) {
  Step();
  engine::SceneObject& row = engine::ui::CreateUIObject("Row", nullptr);
  auto* entry = row.AddComponent<OnlineUserEntryUI>();
  entry->m_allEditEnabled = engine::ui::CreateUIObject("All", &row.GetTransform()).AddComponent<engine::ui::Toggle>();
  entry->m_editFurnToggle = engine::ui::CreateUIObject("Edit", &row.GetTransform()).AddComponent<engine::ui::Toggle>();
  // The toggles are assigned before Init, and the map then has one entry for each of the two. The
  // number ties the row to player 2, whose rights the toggles change.
  entry->Init(nullptr, 2);
  EXPECT_EQ(entry->m_iPlayerID, 2);
  EXPECT_EQ(entry->m_togglesMap.size(), 2u);
  const std::string id = engine::Guid::NewGuid().ToStringD();
  // Sends the same furniture animation as player 2 each time, so the count of played animations
  // tells whether that player holds the right to edit at that moment.
  auto animate = [&] {
    Receive(Network::MessageCodes::SendRoomObjectAnimation, Network::NetworkMessages::PackRoomObjectAnimation(1, "", id, "8"), 2);
  };
  animate();
  EXPECT_TRUE(animations.played.empty());
  entry->m_editFurnToggle->SetIsOn(true);
  EXPECT_EQ(listener->FindRoomMember(2)->premissions, UserOnlinePremissions::EditFurniture);
  animate();
  EXPECT_EQ(animations.played.size(), 1u);
  entry->SetPremissions(UserOnlinePremissions::None);  // shown only, not handed back
  EXPECT_FALSE(entry->m_editFurnToggle->GetIsOn());
  EXPECT_EQ(listener->FindRoomMember(2)->premissions, UserOnlinePremissions::EditFurniture);
  // The row shows no rights at this point while the member still has EditFurniture. Switching on
  // and off again leaves the toggles clear, and that last change hands None to the listener.
  entry->m_allEditEnabled->SetIsOn(true);  // any change hands over what the toggles show
  entry->m_allEditEnabled->SetIsOn(false);
  EXPECT_EQ(listener->FindRoomMember(2)->premissions, UserOnlinePremissions::None);
  animate();
  EXPECT_EQ(animations.played.size(), 1u);
}

}  // namespace
}  // namespace online_testing

namespace online_testing {
namespace {

// A copy must bind its handlers to itself. If it kept handlers bound to the source object, a
// message received by the copy would raise the source's chat event and leave its own silent.
TEST_F(OnlineTest, ACopiedListenerRaisesItsOwnEvents) {
  Step();
  engine::SceneObject* copy = engine::SceneObject::Instantiate(listener->GetSceneObject());
  auto* other = copy->GetComponent<NetworkListener>();
  other->SetRoomMember(2, "8", UserOnlinePremissions::None);
  int own = 0, original = 0;
  other->onRecieveChatMessage.Add([&](const Network::ChatMessage&, const RoomMember&) { ++own; });
  listener->onRecieveChatMessage.Add([&](const Network::ChatMessage&, const RoomMember&) { ++original; });
  // Gives the copy a frame to start before it receives anything. That it starts without a
  // duplicate-handler error, checked at the end, shows that it does not begin with a table already
  // filled.
  Step();
  other->EventReceived(Network::MessageCodes::SendChatMessage, Network::NetworkMessages::PackChatMessage("hi", "1", "u", "8"), 2);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(original, 0);
  EXPECT_FALSE(log.Has(engine::LogType::Error, "has a handler already"));
}

}  // namespace
}  // namespace online_testing
