/*
 * Checks the binary form of the messages exchanged in online mode. One message is compared byte
 * for byte with a stream assembled by hand, which pins the layout; the other tests pack a message
 * and unpack it again. A round trip alone would not notice a layout change made on both sides, so
 * the two kinds of test complement each other. Unpacking the wrong class yields no value and a
 * warning, while packing a text that is too long throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "views/presence/NetworkMessages.h"

namespace {

using namespace DuduverudIzeriv::Network;
using Bytes = std::vector<std::uint8_t>;

// The bytes of a message as laid out by the format's usual writer, built by hand.
struct Stream {
  Bytes b;
  Stream& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  // Low byte first: 1 becomes 1, 0, 0, 0 and -1 becomes four bytes of 255. The value is made
  // unsigned before shifting so that the sign plays no part.
  Stream& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length is written as a single byte, so this helper is only for short strings like those
  // used here.
  Stream& Str(const std::string& s) {
    U8(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

TEST(NetworkMessagesTest, AnAvatarAnimationHasTheWireLayoutOfItsClass) {
  Stream s;
  s.U8(0).I32(1).I32(-1).I32(1).I32(0);
  s.U8(12).I32(2).Str(std::string(BinaryRecords::kLibraryName));
  s.U8(5).I32(1).Str("DuduverudIzeriv.Network.CharacterAnimationMessage").I32(3);
  // The values below follow the order of these names: user, animation, character.
  // PackCharacterAnimation takes them as animation, character, user, so a mix-up would show.
  s.Str("userId").Str("animationId").Str("characterId").U8(1).U8(1).U8(1).I32(2);
  s.U8(6).I32(3).Str("u1").U8(6).I32(4).Str("Wait").U8(6).I32(5).Str("c1").U8(11);
  EXPECT_EQ(NetworkMessages::PackCharacterAnimation("Wait", "c1", "u1"), s.b);
  const auto m = NetworkMessages::Unpack<CharacterAnimationMessage>(s.b);
  ASSERT_TRUE(m);
  EXPECT_EQ(*m, (CharacterAnimationMessage{"u1", "Wait", "c1"}));
}

TEST(NetworkMessagesTest, EveryRecordReadsBackWhatItsPackWrote) {
  const std::string id = "0a1b2c3d-0000-4000-8000-00000000abcd";
  const auto chat = NetworkMessages::Unpack<ChatMessage>(NetworkMessages::PackChatMessage("Привет", "m1", "Анна", "42"));
  ASSERT_TRUE(chat);
  // The record's fields are ordered differently from the pack arguments: user name, message id,
  // text, user id.
  EXPECT_EQ(*chat, (ChatMessage{"Анна", "m1", "Привет", "42"}));

  const auto target = NetworkMessages::Unpack<CharacterTargetPositionMessage>(
      NetworkMessages::PackCharacterTargetPosition({1.25f, 0, -3.5f}, id, "42", ""));
  ASSERT_TRUE(target);
  // 1.25 and -3.5 have exact float values, so plain equality is enough.
  EXPECT_EQ(target->position.ToVector3().x, 1.25f);
  EXPECT_EQ(target->position.ToVector3().z, -3.5f);
  EXPECT_EQ(target->characterId, id);
  EXPECT_EQ(target->targetObjectId, "");

  const auto furniture = NetworkMessages::Unpack<RoomObjectAnimationMessage>(
      NetworkMessages::PackRoomObjectAnimation(3, "door_left", id, "42"));
  ASSERT_TRUE(furniture);
  EXPECT_EQ(*furniture, (RoomObjectAnimationMessage{"42", 3, id, "door_left"}));
}

TEST(NetworkMessagesTest, AContentOfAnotherClassIsLoggedAndRefused) {
  testing_support::LogCapture log;
  const Bytes chat = NetworkMessages::PackChatMessage("hi", "m1", "Анна", "42");
  EXPECT_FALSE(NetworkMessages::Unpack<CharacterAnimationMessage>(chat));
  // Three bytes form no complete message; this is refused like a wrong class, without an
  // exception.
  EXPECT_FALSE(NetworkMessages::Unpack<RoomObjectAnimationMessage>(Bytes{1, 2, 3}));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "DuduverudIzeriv.Network.CharacterAnimationMessage"));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "DuduverudIzeriv.Network.RoomObjectAnimationMessage"));
}

TEST(NetworkMessagesTest, TextsAreBoundedOnBothSides) {
  const std::string longText(MessageLimits::kChatTextBytes + 1, 'a');
  EXPECT_THROW(NetworkMessages::PackChatMessage(longText, "m1", "u", "42"), BinaryFormatError);
  // Dropping one character leaves exactly the limit, which must still be accepted.
  EXPECT_NO_THROW(NetworkMessages::PackChatMessage(longText.substr(1), "m1", "u", "42"));
  const std::string longId(MessageLimits::kIdBytes + 1, 'a');
  EXPECT_THROW(NetworkMessages::PackCharacterAnimation("Wait", longId, "42"), BinaryFormatError);
}

}  // namespace
