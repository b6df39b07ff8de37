/*
 * Turns raw custom events into typed events for the online managers. OnStart binds four codes to
 * the public events; EventReceived then finds the handler by code and the sender by player number,
 * and the handler unpacks the record before raising its event. The roster must hold the sender
 * before a message arrives, or the message goes no further.
 */
#include "views/presence/NetworkListener.h"

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "scene/ProjectRecordServices.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using Network::UserOnlinePremissions;

bool RoomMember::MayEditFurniture() const {
  // HasPremission is true when at least one bit of the mask is set, so either right is enough. The
  // mask is 2 | 64 = 66: a member with only 64 passes, one with only CreateFurniture (1) does not.
  return Network::HasPremission(premissions, UserOnlinePremissions::EditFurniture | UserOnlinePremissions::AllEditEnabled);
}

bool RoomMember::MayDriveCharacter(const RoomObject& character) const {
  // The empty check keeps a member without an id from matching an avatar whose user id is empty
  // too.
  return (!userId.empty() && character.UserID() == userId) || MayEditFurniture();
}

std::string NetworkListener::OwnUserId() {
  if (IProjectUser* user = Provider<IProjectUser>::Get())
    if (std::optional<std::string> id = user->UserID()) return *id;
  return {};
}

void NetworkListener::OnStart() {
  // Until these calls have run the handler table is empty, and incoming codes end at the lookup.
  Register(Network::MessageCodes::SendChatMessage, onRecieveChatMessage);
  Register(Network::MessageCodes::SendCharacterTargetPosition, onRecieveCharacterTargetPosition);
  Register(Network::MessageCodes::SendCharacterAnimation, onRecieveCharacterAnimation);
  Register(Network::MessageCodes::SendRoomObjectAnimation, onRecieveRoomObjectAnimation);
}

template <class T>
void NetworkListener::Register(std::uint8_t code, engine::Event<const T&, const RoomMember&>& event) {
  // The handler holds the event by reference. Both belong to the same listener, so the event lasts
  // as long as the handler stored beside it.
  AddMessageHandler(code, [&event](std::span<const std::uint8_t> content, const RoomMember& sender) {
    std::optional<T> message = Network::NetworkMessages::Unpack<T>(content);
    if (!message) return;
    // The user id in the record is only what the content claims, while sender comes from the
    // roster. Comparing them stops one member from speaking under another's id.
    if (message->userId != sender.userId) {
      engine::Log::Warning("Online message dropped: its user is not its sender (player " +
                           std::to_string(sender.playerNumber) + ")");
      return;
    }
    if (!event.Empty()) event.Invoke(*message, sender);
  });
}

void NetworkListener::AddMessageHandler(std::uint8_t code, MessageHandler handler) {
  if (!m_messageHandler.emplace(code, std::move(handler)).second)
    engine::Log::Error("NetworkListener: code " + std::to_string(code) + " has a handler already");
}

void NetworkListener::EventReceived(std::uint8_t eventCode, std::span<const std::uint8_t> eventContent, int senderId) {
  engine::Log::Info("EventReceived " + std::to_string(eventCode));
  const auto handler = m_messageHandler.find(eventCode);
  if (handler == m_messageHandler.end()) return;
  const RoomMember* sender = FindRoomMember(senderId);
  if (!sender) {
    engine::Log::Warning("Online message dropped: player " + std::to_string(senderId) + " is not in the room");
    return;
  }
  const RoomMember copy = *sender;  // a handler may change the roster
  handler->second(eventContent, copy);
}

void NetworkListener::SetRoomMember(int senderId, const std::string& userId, UserOnlinePremissions premissions) {
  // Setting a known player number again replaces the whole entry, including the rights changed
  // since.
  members_[senderId] = RoomMember{senderId, userId, premissions};
}

void NetworkListener::SetRoomMemberPremissions(int senderId, UserOnlinePremissions premissions) {
  const auto it = members_.find(senderId);
  if (it != members_.end()) it->second.premissions = premissions;
}

void NetworkListener::RemoveRoomMember(int senderId) { members_.erase(senderId); }

void NetworkListener::ClearRoomMembers() { members_.clear(); }

// The pointer leads into the map: it stays valid while other members come and go, but not once
// this one is removed or the roster cleared.
const RoomMember* NetworkListener::FindRoomMember(int senderId) const {
  const auto it = members_.find(senderId);
  return it == members_.end() ? nullptr : &it->second;
}

}  // namespace DuduverudIzeriv
