#pragma once
// NetworkListener: where the networking client hands over every received custom event. A
// message is applied only when its sender is a member of the room (the client keeps the roster
// here) and the record is exactly the one of its code, written by that member: anything else is
// logged and dropped. NetworkInvoker is the (empty) sending side the online managers refer to.
// Lifecycle: OnCreate (Singleton), OnStart registers the four handlers.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "views/presence/NetworkMessages.h"

namespace DuduverudIzeriv {

class RoomObject;

// One user of the online room, as the networking client knows them.
struct RoomMember {
  int playerNumber = -1;
  std::string userId;
  Network::UserOnlinePremissions premissions = Network::UserOnlinePremissions::None;

  // Editing other users' objects: furniture editing or every edit.
  bool MayEditFurniture() const;
  // Walking or animating an avatar: the member's own avatar, or with furniture editing.
  bool MayDriveCharacter(const RoomObject& character) const;
};

class NetworkListener : public Singleton<NetworkListener> {
 public:
  using MessageHandler = std::function<void(std::span<const std::uint8_t>, const RoomMember&)>;

  engine::Event<const Network::ChatMessage&, const RoomMember&> onRecieveChatMessage;
  engine::Event<const Network::CharacterTargetPositionMessage&, const RoomMember&> onRecieveCharacterTargetPosition;
  engine::Event<const Network::CharacterAnimationMessage&, const RoomMember&> onRecieveCharacterAnimation;
  engine::Event<const Network::RoomObjectAnimationMessage&, const RoomMember&> onRecieveRoomObjectAnimation;

  // Logs the code; a code without a handler, or a sender outside the room, ends there.
  void EventReceived(std::uint8_t eventCode, std::span<const std::uint8_t> eventContent, int senderId);
  // One handler per code: a second one for a code is refused with an error.
  void AddMessageHandler(std::uint8_t code, MessageHandler handler);

  // The room's members by player number, set by the networking client as users join and leave.
  void SetRoomMember(int senderId, const std::string& userId, Network::UserOnlinePremissions premissions);
  // New rights of a member (the room owner's toggles); nothing for a player not in the room.
  void SetRoomMemberPremissions(int senderId, Network::UserOnlinePremissions premissions);
  void RemoveRoomMember(int senderId);
  void ClearRoomMembers();
  const RoomMember* FindRoomMember(int senderId) const;

  // The own user id (the logged-in or stored user); empty when unknown.
  static std::string OwnUserId();

 protected:
  void OnStart() override;
  // A copy registers its own handlers when it starts (the copied ones raise the original's events).
  void OnCloned(const engine::CloneMap&) override { m_messageHandler.clear(); }

 private:
  template <class T>
  void Register(std::uint8_t code, engine::Event<const T&, const RoomMember&>& event);

  std::map<std::uint8_t, MessageHandler> m_messageHandler;
  std::map<int, RoomMember> members_;
};

class NetworkInvoker : public Singleton<NetworkInvoker> {};

}  // namespace DuduverudIzeriv
