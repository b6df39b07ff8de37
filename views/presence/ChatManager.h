#pragma once
// ChatManager: receives the chat messages of the room. A message reaches the chat panel (as the
// own one when its sender is the own user) and the chat bubble above the sender's avatar.
// ChatBubblesManager shows a user's last line for 5 seconds in a temporary note above the first
// avatar that carries the user's id.
// Lifecycle: ChatManager OnStart subscribes whatever NetworkManager::onLineMode says, OnDestroy;
// ChatBubblesManager OnStart takes the notes manager.

#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "views/presence/ChatPanel.h"
#include "views/presence/NetworkListener.h"

namespace DuduverudIzeriv {

class MarkNotesManager;
class RoomObject;

class ChatBubblesManager : public engine::Component {
 public:
  static constexpr int kNoteTemplate = 2;
  static constexpr float kLifetime = 5.0f;

  engine::Handle<MarkNotesManager> m_notesManager;
  engine::Handle<RoomObject> m_assignedCharacter;

  void OnChatMessage(const std::string& text, const std::string& user, const std::string& userId);

 protected:
  void OnStart() override;
};

class ChatManager : public Singleton<ChatManager> {
 public:
  engine::Handle<ChatController> chatController;
  engine::Handle<ChatBubblesManager> bubblesManager;
  std::vector<Network::ChatMessage> m_messages;  // never filled
  engine::Handle<NetworkListener> m_networkListener;
  engine::Handle<NetworkInvoker> m_networkInvoker;

  // Takes no action, as the chat has it: a line goes out with the room's networking client.
  void SendChatMessage(const std::string& text) { (void)text; }
  void OnRecieveChatMessage(const Network::ChatMessage& message, const RoomMember& sender);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription subscription_;
};

}  // namespace DuduverudIzeriv
