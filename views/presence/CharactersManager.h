#pragma once
// CharactersManager: the registry of the walking avatars, in registration order, fed by the
// movement components' shared events. It finds avatars by entity id or user id, freezes and
// unfreezes them all, serves the online mode (IOnlineCharacters through Provider) and lets a
// figure's room object take over its model's walking controller (ICharacterWalkingController).
// One instance (Singleton). Lifecycle: OnCreate (instance, subscriptions, Provider), OnDestroy.

#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "views/presence/CharacterControllerMovement.h"
#include "scene/objects/ICharacterWalkingController.h"
#include "views/presence/IOnlineCharacters.h"

namespace DuduverudIzeriv {

class RoomObject;

struct CharacterIds {
  std::string userId;
  std::string objectId;
};

class CharactersManager : public Singleton<CharactersManager>,
                          public IOnlineCharacters,
                          public ICharacterWalkingController {
 public:
  std::vector<engine::Handle<CharacterControllerMovement>> CharacterControllerMovements;
  bool stopCharactersAnimation = false;
  engine::Event<RoomObject*> onCharacterCreated;
  engine::Event<CharacterControllerMovement*, engine::Vector3, std::string> onSetCharacterTargetPosition;

  void AddCharacter(CharacterControllerMovement* movement);
  void RemoveCharacter(CharacterControllerMovement* movement);
  void OnSetCharacterTargetPosition(CharacterControllerMovement* movement, engine::Vector3 position, std::string id);
  RoomObject* GetCharacter(const std::string& characterId) const;
  RoomObject* GetFreeCharacterForUser(const std::string& userId) const;
  std::optional<CharacterIds> GetUserIDFromCharacter(const CharacterControllerMovement* movement) const;
  void StopAllCharacters();
  void UnStopAllCharacters();

  /* IOnlineCharacters */
  std::vector<RoomObject*> RegisteredCharacters() override;
  bool SetCharacterTargetPosition(RoomObject& character, const engine::Vector3& position) override;
  bool PlayReceivedAnimation(RoomObject& character, const std::string& animationId) override;

  /* ICharacterWalkingController */
  bool TakeOverWalkingController(CharacterRoomObject& figure, engine::SceneObject& model) override;
  // Puts a walking controller like `source` (and a character controller like its own) on the
  // figure's object and points the model's input and IK at them; the new mover.
  static CharacterControllerMovement* CopyCharacterController(RoomObject& figure, CharacterControllerMovement& source);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void Freeze(CharacterControllerMovement& movement);
  engine::Subscription created_, destroyed_, target_;
};

}  // namespace DuduverudIzeriv
