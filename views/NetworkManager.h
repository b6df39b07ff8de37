#pragma once
// NetworkManager: the multi-user online mode; its avatar and furniture managers start only while
// onLineMode is set. The networking client calls OnJoinRoom and OnDisconnected.
// Lifecycle: none.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ChatManager;

class NetworkManager : public engine::Component {
 public:
  static inline bool onLineMode = true;

  engine::Handle<ChatManager> m_chatManager;

  // Shows the chat panel.
  void OnJoinRoom();
  // Hides the chat panel.
  void OnDisconnected();
  // "User" and a random whole number from 0 to 99999; the number is logged.
  static std::string GetRandomUserName();
};

}  // namespace DuduverudIzeriv
