#pragma once
// CharactersOnlineManager: applies received avatar messages — a target to walk to (code 20) and an
// animation to play (code 21) — to the registered avatars. Messages of the own user are echoes and
// change nothing; a sender may drive only its own avatar unless it may edit furniture.
// FurnitureAnimationOnlineManager plays received furniture animations (code 40) through the
// animation controller, for senders that may edit furniture.
// Lifecycle: OnStart subscribes, only while NetworkManager::onLineMode is set; OnDestroy.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "views/presence/NetworkListener.h"

namespace DuduverudIzeriv {

class IOnlineCharacters;
class IAnimationSyncController;

class CharactersOnlineManager : public engine::Component {
 public:
  engine::Handle<NetworkInvoker> m_networkInvoker;
  engine::Handle<NetworkListener> m_networkListener;

  // The avatars' manager in force (Provider), or null.
  static IOnlineCharacters* CharactersManager();

  void OnReciveCharacterTargetPosition(const Network::CharacterTargetPositionMessage& message, const RoomMember& sender);
  void OnReciveCharacterAnimation(const Network::CharacterAnimationMessage& message, const RoomMember& sender);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription targetSubscription_;
  engine::Subscription animationSubscription_;
};

class FurnitureAnimationOnlineManager : public engine::Component {
 public:
  engine::Handle<NetworkInvoker> m_networkInvoker;
  engine::Handle<NetworkListener> m_networkListener;

  // The animation controller in force (Provider), or null.
  static IAnimationSyncController* AnimationController();

  void OnReciveRoomObjectAnimation(const Network::RoomObjectAnimationMessage& message, const RoomMember& sender);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription subscription_;
};

}  // namespace DuduverudIzeriv
