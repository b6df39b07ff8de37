#pragma once
// The online-mode message records, their codes and their binary form. Each message is one record
// whose members are written in declaration order. Reading is strict (core/base/BinaryRecords):
// a content that is not exactly the record of its code, with bounded strings, is refused.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/BinaryRecords.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv::Network {

struct MessageCodes {
  static constexpr std::uint8_t SendChatMessage = 10;
  static constexpr std::uint8_t SendCharacterTargetPosition = 20;
  static constexpr std::uint8_t SendCharacterAnimation = 21;
  static constexpr std::uint8_t SendRoomObjectAnimation = 40;
};

// Longest texts accepted, in UTF-8 bytes.
struct MessageLimits {
  static constexpr std::size_t kIdBytes = 64;          // chat message, user and entity ids
  static constexpr std::size_t kUserNameBytes = 128;
  static constexpr std::size_t kChatTextBytes = 4000;
  static constexpr std::size_t kNameBytes = 256;       // animation states and part names
};

struct Vector3S {
  float x = 0, y = 0, z = 0;

  Vector3S() = default;
  explicit Vector3S(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
  engine::Vector3 ToVector3() const { return {x, y, z}; }
  bool operator==(const Vector3S&) const = default;
};

struct ChatMessage {
  std::string userName;
  std::string id;
  std::string message;
  std::string userId;
  bool operator==(const ChatMessage&) const = default;
};

struct CharacterTargetPositionMessage {
  Vector3S position;
  std::string characterId;
  std::string userId;
  std::string targetObjectId;
  bool operator==(const CharacterTargetPositionMessage&) const = default;
};

struct CharacterAnimationMessage {
  std::string userId;
  std::string animationId;
  std::string characterId;
  bool operator==(const CharacterAnimationMessage&) const = default;
};

struct RoomObjectAnimationMessage {
  std::string userId;
  std::int32_t animationType = 0;
  std::string roomObjectId;
  std::string targetObjectName;
  bool operator==(const RoomObjectAnimationMessage&) const = default;
};

// What a user may do in an online room.
enum class UserOnlinePremissions : std::int32_t {
  None = 0,
  CreateFurniture = 1,
  EditFurniture = 2,
  DeleteFurniture = 4,
  CreatePlan = 8,
  EditPlan = 16,
  DeletePlan = 32,
  AllEditEnabled = 64,
};
constexpr UserOnlinePremissions operator|(UserOnlinePremissions a, UserOnlinePremissions b) {
  return static_cast<UserOnlinePremissions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasPremission(UserOnlinePremissions set, UserOnlinePremissions flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

class NetworkMessages {
 public:
  NetworkMessages() = delete;

  // The record of type T read from `content`; none, with the reason logged, for anything else.
  template <class T>
  static std::optional<T> Unpack(std::span<const std::uint8_t> content);

  // The sender's forms of the messages (nothing here sends them). Throw BinaryFormatError for a
  // string over its bound.
  static std::vector<std::uint8_t> PackChatMessage(const std::string& message, const std::string& id,
                                                   const std::string& userName, const std::string& userId);
  static std::vector<std::uint8_t> PackCharacterTargetPosition(const engine::Vector3& position,
                                                               const std::string& characterId,
                                                               const std::string& userId,
                                                               const std::string& targetObjectId);
  static std::vector<std::uint8_t> PackCharacterAnimation(const std::string& animationId,
                                                          const std::string& characterId, const std::string& userId);
  static std::vector<std::uint8_t> PackRoomObjectAnimation(std::int32_t animationType,
                                                           const std::string& targetObjectName,
                                                           const std::string& roomObjectId, const std::string& userId);

  // The class descriptions the records are read and written with.
  static const BinaryClassSchema& Schema(const ChatMessage*);
  static const BinaryClassSchema& Schema(const CharacterTargetPositionMessage*);
  static const BinaryClassSchema& Schema(const CharacterAnimationMessage*);
  static const BinaryClassSchema& Schema(const RoomObjectAnimationMessage*);
  static const BinaryClassSchema& Schema(const Vector3S*);

  static ChatMessage FromObject(BinaryObject&& o, const ChatMessage*);
  static CharacterTargetPositionMessage FromObject(BinaryObject&& o, const CharacterTargetPositionMessage*);
  static CharacterAnimationMessage FromObject(BinaryObject&& o, const CharacterAnimationMessage*);
  static RoomObjectAnimationMessage FromObject(BinaryObject&& o, const RoomObjectAnimationMessage*);

  static void LogRefused(std::string_view typeName, const char* reason);
};

template <class T>
std::optional<T> NetworkMessages::Unpack(std::span<const std::uint8_t> content) {
  const BinaryClassSchema& schema = Schema(static_cast<const T*>(nullptr));
  try {
    return FromObject(BinaryRecords::Read(content, schema), static_cast<const T*>(nullptr));
  } catch (const BinaryFormatError& e) {
    LogRefused(schema.typeName, e.what());
    return std::nullopt;
  }
}

}  // namespace DuduverudIzeriv::Network
