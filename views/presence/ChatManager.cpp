/*
 * Passes each incoming chat message to two independent outputs, the chat panel's controller and
 * the bubble manager; either may be absent without stopping the other. A bubble is a temporary
 * note attached to the transform of the sender's avatar, found anew for each message.
 */
#include "views/presence/ChatManager.h"

#include "core/base/Provider.h"
#include "engine/scene/Transform.h"
#include "scene/room/RoomObject.h"
#include "views/metrics/MarkNotes.h"
#include "views/presence/IOnlineCharacters.h"

namespace DuduverudIzeriv {

void ChatBubblesManager::OnStart() {
  // A notes manager assigned beforehand is kept.
  if (m_notesManager.IsNull()) m_notesManager = MarkNotesManager::inst();
}

void ChatBubblesManager::OnChatMessage(const std::string& text, const std::string& user, const std::string& userId) {
  // Cleared first, so a line from a user without an avatar cannot appear above the previous
  // speaker.
  m_assignedCharacter.Reset();
  if (IOnlineCharacters* characters = Provider<IOnlineCharacters>::Get())
    for (RoomObject* character : characters->RegisteredCharacters())
      if (character->UserID() == userId) {
        m_assignedCharacter = character;
        break;
      }
  RoomObject* character = m_assignedCharacter.Get();
  MarkNotesManager* notes = m_notesManager.Get();
  if (!character || !notes) return;
  MarkNote* note = notes->GetOrCreateTempNote(&character->GetTransform(), kNoteTemplate, kLifetime);
  if (!note) return;
  note->m_offset = {0.5f, 1.2f, 0};
  // User "Ann" with text "Hi" gives two lines, "Ann" above "Hi".
  note->SetText(user + "\n" + text);
  note->GetSceneObject().SetActive(true);
}

void ChatManager::OnStart() {
  m_networkListener = NetworkListener::inst();
  m_networkInvoker = NetworkInvoker::inst();
  if (NetworkListener* listener = m_networkListener.Get())
    subscription_ = listener->onRecieveChatMessage.Subscribe({this, &ChatManager::OnRecieveChatMessage});
}

void ChatManager::OnDestroy() { subscription_.Reset(); }

void ChatManager::OnRecieveChatMessage(const Network::ChatMessage& message, const RoomMember& sender) {
  const std::string own = NetworkListener::OwnUserId();
  // An empty own id makes no message the own one.
  const bool isMine = !own.empty() && sender.userId == own;
  if (ChatController* controller = chatController.Get())
    controller->OnRecieveMessage(message.id, message.message, message.userName, isMine);
  // The avatar is chosen by the sender's id, while the name shown is the one in the message.
  if (ChatBubblesManager* bubbles = bubblesManager.Get()) bubbles->OnChatMessage(message.message, message.userName, sender.userId);
}

}  // namespace DuduverudIzeriv
