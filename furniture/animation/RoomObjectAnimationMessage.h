#pragma once
// RoomObjectAnimationMessage: the online message of another user's room-object animation
// (message code 40); received and replayed, never sent.

#include <cstdint>
#include <string>

#include "furniture/animation/IAnimation.h"

namespace DuduverudIzeriv::Network {

struct RoomObjectAnimationMessage {
  static constexpr int kCode = 40;

  std::string userId;
  std::int32_t animationType = 0;
  std::string roomObjectId;
  std::string targetObjectName;

  // The notification to replay; the user id is not used.
  AnimationSync ToAnimationSync() const { return {roomObjectId, targetObjectName, animationType}; }
};

}  // namespace DuduverudIzeriv::Network
