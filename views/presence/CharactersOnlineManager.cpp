/*
 * Turns network messages into calls on whichever avatar manager or animation controller Provider
 * currently returns. Each handler checks the sender's rights before it changes anything, and logs
 * a refused message as a warning. The two components share no state; each holds its own
 * subscriptions, made in OnStart and released in OnDestroy.
 */
#include "views/presence/CharactersOnlineManager.h"

#include <cstdio>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "furniture/animation/AnimationSync.h"
#include "scene/room/RoomObject.h"
#include "views/NetworkManager.h"
#include "views/presence/IOnlineCharacters.h"

namespace DuduverudIzeriv {

namespace {

// Two decimals per axis, so (1, 0, -2.5) gives "(1.00, 0.00, -2.50)". snprintf cuts a longer text
// to the buffer and still terminates it.
std::string PositionText(const engine::Vector3& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// While the own id is still empty nobody counts as the own user; without that test a sender with
// an empty id would match it.
bool IsOwnUser(const RoomMember& sender) {
  const std::string own = NetworkListener::OwnUserId();
  return !own.empty() && sender.userId == own;
}

}  // namespace

// Asked for on each message instead of being cached, so a manager that is set later or replaced is
// picked up.
IOnlineCharacters* CharactersOnlineManager::CharactersManager() { return Provider<IOnlineCharacters>::Get(); }

void CharactersOnlineManager::OnStart() {
  // Offline the component stays idle: both handles remain empty and no handler is ever subscribed
  // here.
  if (!NetworkManager::onLineMode) return;
  m_networkListener = NetworkListener::inst();
  m_networkInvoker = NetworkInvoker::inst();
  NetworkListener* listener = m_networkListener.Get();
  if (!listener) return;
  targetSubscription_ = listener->onRecieveCharacterTargetPosition.Subscribe({this, &CharactersOnlineManager::OnReciveCharacterTargetPosition});
  animationSubscription_ = listener->onRecieveCharacterAnimation.Subscribe({this, &CharactersOnlineManager::OnReciveCharacterAnimation});
}

// Assigning an empty subscription drops the old one, which is bound to this object and must not
// outlive it.
void CharactersOnlineManager::OnDestroy() {
  targetSubscription_ = {};
  animationSubscription_ = {};
}

void CharactersOnlineManager::OnReciveCharacterTargetPosition(const Network::CharacterTargetPositionMessage& message,
                                                              const RoomMember& sender) {
  // Converted before the own-user test because the echo's log entry prints it too.
  const engine::Vector3 position = message.position.ToVector3();
  if (IsOwnUser(sender)) {
    engine::Log::Info("OnReciveCharacterTargetPosition " + PositionText(position));
    return;
  }
  IOnlineCharacters* characters = CharactersManager();
  if (!characters) return;
  // The loop does not stop at a match: each registered avatar with this id gets its own permission
  // check and target, and a refusal skips just that avatar. The animation handler below takes the
  // first match instead.
  for (RoomObject* character : characters->RegisteredCharacters()) {
    if (character->UniqueName() != message.characterId) continue;
    if (!sender.MayDriveCharacter(*character)) {
      engine::Log::Warning("Online target dropped: player " + std::to_string(sender.playerNumber) +
                           " may not move character " + message.characterId);
      continue;
    }
    if (!characters->SetCharacterTargetPosition(*character, position))
      engine::Log::Error("No pathfinding on character " + character->UniqueName());
  }
}

void CharactersOnlineManager::OnReciveCharacterAnimation(const Network::CharacterAnimationMessage& message,
                                                         const RoomMember& sender) {
  if (IsOwnUser(sender)) return;
  IOnlineCharacters* characters = CharactersManager();
  RoomObject* character = nullptr;
  if (characters)
    for (RoomObject* candidate : characters->RegisteredCharacters())
      if (candidate->UniqueName() == message.characterId) {
        character = candidate;
        break;
      }
  // A missing manager and an unknown id both end here with the same error. Past this point
  // `characters` cannot be null, since `character` was found through it.
  if (!character) {
    engine::Log::Error("No character " + message.characterId);
    return;
  }
  // The right depends on the particular avatar, so the check has to wait until the avatar has been
  // found.
  if (!sender.MayDriveCharacter(*character)) {
    engine::Log::Warning("Online animation dropped: player " + std::to_string(sender.playerNumber) +
                         " may not animate character " + message.characterId);
    return;
  }
  characters->PlayReceivedAnimation(*character, message.animationId);
}

IAnimationSyncController* FurnitureAnimationOnlineManager::AnimationController() {
  return Provider<IAnimationSyncController>::Get();
}

void FurnitureAnimationOnlineManager::OnStart() {
  if (!NetworkManager::onLineMode) return;
  m_networkListener = NetworkListener::inst();
  m_networkInvoker = NetworkInvoker::inst();
  if (NetworkListener* listener = m_networkListener.Get())
    subscription_ = listener->onRecieveRoomObjectAnimation.Subscribe({this, &FurnitureAnimationOnlineManager::OnReciveRoomObjectAnimation});
}

void FurnitureAnimationOnlineManager::OnDestroy() { subscription_ = {}; }

// Unlike the avatar handlers, this one has no own-user filter; the furniture right is the only
// condition on the sender.
void FurnitureAnimationOnlineManager::OnReciveRoomObjectAnimation(const Network::RoomObjectAnimationMessage& message,
                                                                  const RoomMember& sender) {
  // Comes before the controller lookup, so a refused message produces the warning alone, even when
  // there is no controller.
  if (!sender.MayEditFurniture()) {
    engine::Log::Warning("Online furniture animation dropped: player " + std::to_string(sender.playerNumber) +
                         " may not edit furniture");
    return;
  }
  IAnimationSyncController* controller = AnimationController();
  if (!controller) {
    engine::Log::Error("No animation controller for the online furniture animation " + message.roomObjectId);
    return;
  }
  // The values are passed by position, so their order must follow that of AnimationSync: room
  // object, target object, animation type.
  controller->SyncAnimation(AnimationSync{message.roomObjectId, message.targetObjectName, message.animationType});
}

}  // namespace DuduverudIzeriv
