/*
 * Describes each message as a table of members and converts between those records and the message
 * structs. Packing goes through Make, which pairs values with a table, to BinaryRecords::Write;
 * unpacking reads with the table that Schema selects and hands the result to FromObject. Members
 * are found by position, so a table, its FromObject and its Pack function have to change together.
 * The text bounds come from MessageLimits and sit in the tables.
 */
#include "views/presence/NetworkMessages.h"

#include "engine/core/Log.h"

namespace DuduverudIzeriv::Network {

namespace {

using K = BinaryMemberKind;
using L = MessageLimits;

constexpr BinaryMemberSchema kVector3SMembers[] = {
    {"x", K::Single}, {"y", K::Single}, {"z", K::Single}};
// Defined ahead of the target position table, which points to it for its nested member.
constexpr BinaryClassSchema kVector3S{"DuduverudIzeriv.Network.Vector3S", kVector3SMembers};

constexpr BinaryMemberSchema kChatMembers[] = {{"userName", K::String, L::kUserNameBytes},
                                               {"id", K::String, L::kIdBytes},
                                               {"message", K::String, L::kChatTextBytes},
                                               {"userId", K::String, L::kIdBytes}};
constexpr BinaryClassSchema kChat{"DuduverudIzeriv.Network.ChatMessage", kChatMembers};

// The position is a nested record, so it has no text bound (0) and names its own schema instead.
// It counts as one member, which puts characterId at index 1.
constexpr BinaryMemberSchema kTargetMembers[] = {{"position", K::Class, 0, &kVector3S},
                                                 {"characterId", K::String, L::kIdBytes},
                                                 {"userId", K::String, L::kIdBytes},
                                                 {"targetObjectId", K::String, L::kIdBytes}};
constexpr BinaryClassSchema kTarget{"DuduverudIzeriv.Network.CharacterTargetPositionMessage", kTargetMembers};

constexpr BinaryMemberSchema kAnimationMembers[] = {{"userId", K::String, L::kIdBytes},
                                                    {"animationId", K::String, L::kNameBytes},
                                                    {"characterId", K::String, L::kIdBytes}};
constexpr BinaryClassSchema kAnimation{"DuduverudIzeriv.Network.CharacterAnimationMessage", kAnimationMembers};

// The Int32 member sits between strings, so the strings are at 0, 2 and 3.
constexpr BinaryMemberSchema kObjectAnimationMembers[] = {{"userId", K::String, L::kIdBytes},
                                                          {"animationType", K::Int32},
                                                          {"roomObjectId", K::String, L::kIdBytes},
                                                          {"targetObjectName", K::String, L::kNameBytes}};
constexpr BinaryClassSchema kObjectAnimation{"DuduverudIzeriv.Network.RoomObjectAnimationMessage",
                                             kObjectAnimationMembers};

// Moves the text out rather than copying it, so an index can be taken only once per object. A
// wrong index or a member that is not a string throws, which is why the numbers used below must
// follow the tables.
std::string Take(BinaryObject& o, std::size_t i) { return std::move(std::get<std::string>(o.values.at(i))); }

// The fold appends the values from left to right, so arguments must come in table order. Only the
// schema's address is kept, which works because the tables live as long as the program.
template <class... V>
BinaryObject Make(const BinaryClassSchema& schema, V&&... values) {
  BinaryObject o;
  o.schema = &schema;
  (o.values.emplace_back(std::forward<V>(values)), ...);
  return o;
}

}  // namespace

// The pointer parameter only selects the overload. Unpack passes a typed null, so it must not be
// dereferenced here or in FromObject.
const BinaryClassSchema& NetworkMessages::Schema(const ChatMessage*) { return kChat; }
const BinaryClassSchema& NetworkMessages::Schema(const CharacterTargetPositionMessage*) { return kTarget; }
const BinaryClassSchema& NetworkMessages::Schema(const CharacterAnimationMessage*) { return kAnimation; }
const BinaryClassSchema& NetworkMessages::Schema(const RoomObjectAnimationMessage*) { return kObjectAnimation; }
const BinaryClassSchema& NetworkMessages::Schema(const Vector3S*) { return kVector3S; }

ChatMessage NetworkMessages::FromObject(BinaryObject&& o, const ChatMessage*) {
  // Values in braces are evaluated left to right and fill the struct in declaration order, which
  // is also the table's order. As the four are strings, a swapped pair would still compile.
  return {Take(o, 0), Take(o, 1), Take(o, 2), Take(o, 3)};
}

CharacterTargetPositionMessage NetworkMessages::FromObject(BinaryObject&& o, const CharacterTargetPositionMessage*) {
  // A reference into o, not a copy. The strings taken below are other members, so the nested
  // record stays as it was read.
  const BinaryObject& p = o.Object(0);
  CharacterTargetPositionMessage m;
  m.position.x = p.Single(0);
  m.position.y = p.Single(1);
  m.position.z = p.Single(2);
  m.characterId = Take(o, 1);
  m.userId = Take(o, 2);
  m.targetObjectId = Take(o, 3);
  return m;
}

CharacterAnimationMessage NetworkMessages::FromObject(BinaryObject&& o, const CharacterAnimationMessage*) {
  return {Take(o, 0), Take(o, 1), Take(o, 2)};
}

RoomObjectAnimationMessage NetworkMessages::FromObject(BinaryObject&& o, const RoomObjectAnimationMessage*) {
  // The animation type is passed on as read: any 32-bit number gets through, and its meaning is
  // left to the receiver.
  return {Take(o, 0), o.Int32(1), Take(o, 2), Take(o, 3)};
}

void NetworkMessages::LogRefused(std::string_view typeName, const char* reason) {
  // The type name is a view, so it is made into a string before joining. Just the type and the
  // reason are logged, not the content.
  engine::Log::Warning("Online message refused (" + std::string(typeName) + "): " + reason);
}

std::vector<std::uint8_t> NetworkMessages::PackChatMessage(const std::string& message, const std::string& id,
                                                           const std::string& userName, const std::string& userId) {
  // The parameters come in a different order from the record: message, id, userName, userId are
  // written as userName, id, message, userId. The compiler cannot notice a mix-up between strings.
  return BinaryRecords::Write(Make(kChat, userName, id, message, userId));
}

std::vector<std::uint8_t> NetworkMessages::PackCharacterTargetPosition(const engine::Vector3& position,
                                                                       const std::string& characterId,
                                                                       const std::string& userId,
                                                                       const std::string& targetObjectId) {
  // The nested record is held by a unique pointer, which cannot be copied, so it has to be moved
  // into the outer one.
  auto p = std::make_unique<BinaryObject>(Make(kVector3S, position.x, position.y, position.z));
  return BinaryRecords::Write(Make(kTarget, std::move(p), characterId, userId, targetObjectId));
}

std::vector<std::uint8_t> NetworkMessages::PackCharacterAnimation(const std::string& animationId,
                                                                  const std::string& characterId,
                                                                  const std::string& userId) {
  // userId is the last parameter but the first member.
  return BinaryRecords::Write(Make(kAnimation, userId, animationId, characterId));
}

std::vector<std::uint8_t> NetworkMessages::PackRoomObjectAnimation(std::int32_t animationType,
                                                                   const std::string& targetObjectName,
                                                                   const std::string& roomObjectId,
                                                                   const std::string& userId) {
  // userId moves from last to first here and targetObjectName to the end, matching the indexes
  // FromObject reads.
  return BinaryRecords::Write(Make(kObjectAnimation, userId, animationType, roomObjectId, targetObjectName));
}

}  // namespace DuduverudIzeriv::Network
