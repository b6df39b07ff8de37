#pragma once
// IOnlineCharacters: what the online mode uses of the walking avatars' manager, which hands
// itself through Provider.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class RoomObject;

class IOnlineCharacters {
 public:
  virtual ~IOnlineCharacters() = default;
  // The room objects of the registered avatars in registration order (an avatar registered twice
  // is listed twice); destroyed entries and avatars without a room object are left out.
  virtual std::vector<RoomObject*> RegisteredCharacters() = 0;
  // Walks the avatar to the point through its click-to-walk component; false when it has none.
  virtual bool SetCharacterTargetPosition(RoomObject& character, const engine::Vector3& position) = 0;
  // Plays a received animation name ("Wait" the waiting animation, any other a state) through the
  // avatar's animation component; false when it has none.
  virtual bool PlayReceivedAnimation(RoomObject& character, const std::string& animationId) = 0;
};

}  // namespace DuduverudIzeriv
