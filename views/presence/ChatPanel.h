#pragma once
// The chat of the online mode: ChatMessageItem is one shown message (a bubble on the right for the
// own user, on the left for the others); ChatPanel lists at most maxMessages of them, oldest first,
// and submits typed lines; ChatController counts the messages that arrive while the panel is
// hidden. Names and texts from other users are shown as plain text, cut to a bound.
// Lifecycle: ChatController OnStart (nothing to subscribe); the rest use no steps.

#include <deque>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/layout/LayoutElementSizeFitter.h"

namespace DuduverudIzeriv {

class ChatManager;

class ChatMessageItem : public engine::Component {
 public:
  engine::Color myMessageColor = engine::Color::White();
  engine::Color otherMessageColor = engine::Color::White();
  engine::Handle<engine::ui::Text> m_userName;
  engine::Handle<engine::ui::Text> m_message;
  engine::Handle<engine::ui::RectTransform> m_messageRect;
  engine::Handle<LayoutElementSizeFitter> m_layoutElementSizeFitter;
  engine::Handle<engine::ui::Graphic> m_background;

  void SetMessage(const std::string& userName, const std::string& message, bool isMine);
  bool IsMine() const { return m_isMine; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool m_isMine = false;
};

class ChatPanel : public engine::Component {
 public:
  engine::Handle<ChatMessageItem> itemTemplate;
  int maxMessages = 100;
  engine::Handle<ShowHideAnimation> collapseExpandAnimation;
  engine::Handle<engine::ui::InputField> m_chatInput;
  engine::Handle<engine::ui::RectTransform> m_container;
  engine::Event<const std::string&> onSumbitMessage;

  // Shows the message in the item named `messageId` when one is shown, else in a new item at the
  // end (the oldest goes first when maxMessages are shown). Null without a template.
  ChatMessageItem* AddMessage(const std::string& messageId, const std::string& message, const std::string& userName,
                              bool isMine);
  // Removing and editing shown messages take no action: a shown line stays as it came.
  void RemoveMessage(const std::string& messageId) { (void)messageId; }
  void OnEditMessage(const std::string& messageText) { (void)messageText; }

  void Show();
  void Hide();
  bool IsShowen() const;
  void Expand();
  void Collapse();
  void Switch();

  // An empty text is ignored; otherwise the input is cleared and onSumbitMessage raised.
  void OnSumbitMessage(const std::string& message);

  // The shown items, oldest first (destroyed ones left out).
  std::deque<engine::Handle<ChatMessageItem>> Items() const;

 private:
  std::deque<engine::Handle<ChatMessageItem>> m_items;
};

class ChatController : public engine::Component {
 public:
  engine::Handle<ChatPanel> chatPanel;
  engine::Handle<ChatManager> chatManager;
  engine::Event<int> onUnreadMessage;

  int UnreadChatMessages() const { return unreadChatMessages_; }

  void ShowChat();
  void HideChat();
  bool IsChatShowen() const;
  void OnRecieveMessage(const std::string& id, const std::string& text, const std::string& userName, bool isMine);

 private:
  int unreadChatMessages_ = 0;
};

}  // namespace DuduverudIzeriv
