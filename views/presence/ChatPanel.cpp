/*
 * Shows chat lines and counts the unread ones. ChatController hands each message to ChatPanel,
 * which reuses the item with the same id or clones the template, and the item then fills in its
 * texts, color and side. The id is stored as the name of the item's scene object, so renaming that
 * object breaks the lookup. The unread count depends on whether the panel's object is active when
 * a message arrives.
 */
#include "views/presence/ChatPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "views/presence/NetworkMessages.h"

namespace DuduverudIzeriv {

namespace {

// `text` cut to `bytes` at a character boundary.
std::string Capped(const std::string& text, std::size_t bytes) {
  // Past this test the text is longer than `bytes`, so `text[end]` below is a valid index.
  if (text.size() <= bytes) return text;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a byte that
  // starts one. "aé" is 61 C3 A9; with a limit of 2, index 2 holds A9, `end` drops to 1, where C3
  // starts a character, and "a" remains.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void SetPlainText(engine::ui::Text* text, const std::string& value, std::size_t bytes) {
  if (!text) return;
  // Switched off before the text is set, so markup typed by a user appears as plain characters.
  text->supportRichText = false;
  text->SetText(Capped(value, bytes));
}

}  // namespace

void ChatMessageItem::SetMessage(const std::string& userName, const std::string& message, bool isMine) {
  SetPlainText(m_userName.Get(), userName, Network::MessageLimits::kUserNameBytes);
  SetPlainText(m_message.Get(), message, Network::MessageLimits::kChatTextBytes);
  m_isMine = isMine;
  // Follows both texts, so the size is worked out from the new content.
  if (LayoutElementSizeFitter* fitter = m_layoutElementSizeFitter.Get()) fitter->Recalculate();
  if (engine::ui::Graphic* background = m_background.Get())
    background->SetColor(isMine ? myMessageColor : otherMessageColor);
  if (engine::ui::RectTransform* rect = m_messageRect.Get()) {
    // Pivot and both anchors share one horizontal value: 1 ties the bubble to the right edge, with
    // -10 moving it inward, and 0 ties it to the left edge with +10. The vertical position is
    // kept.
    const float side = isMine ? 1.0f : 0.0f;
    rect->SetPivot({side, 0.5f});
    rect->SetAnchorMin({side, 0});
    rect->SetAnchorMax({side, 1});
    rect->SetAnchoredPosition({isMine ? -10.0f : 10.0f, rect->GetAnchoredPosition().y});
  }
}

// A clone's handles have to be remapped from the template's parts to its own; otherwise SetMessage
// on the copy would write into the template.
void ChatMessageItem::OnCloned(const engine::CloneMap& map) {
  m_userName = map.Remap(m_userName);
  m_message = map.Remap(m_message);
  m_messageRect = map.Remap(m_messageRect);
  m_layoutElementSizeFitter = map.Remap(m_layoutElementSizeFitter);
  m_background = map.Remap(m_background);
}

ChatMessageItem* ChatPanel::AddMessage(const std::string& messageId, const std::string& message,
                                       const std::string& userName, bool isMine) {
  ChatMessageItem* item = nullptr;
  // A repeated id updates the line where it stands: it neither moves to the end nor pushes out an
  // older one.
  for (const auto& shown : m_items)
    if (shown.Exists() && shown->GetSceneObject().GetName() == messageId) {
      item = shown.Get();
      break;
    }
  if (!item) {
    ChatMessageItem* original = itemTemplate.Get();
    if (!original) return nullptr;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(
        original->GetSceneObject(), m_container.Exists() ? &m_container->GetTransform() : nullptr);
    copy->SetActive(true);
    item = copy->GetComponent<ChatMessageItem>();
    // Makes room before the new item is added: with a maximum of 100 and 100 held, one goes, 99
    // remain and the new one makes 100. Destroyed items at the front are dropped even below the
    // limit. The empty test ends the loop when maxMessages is 0 or less, so the new line is still
    // shown.
    while (!m_items.empty() && (!m_items.front().Exists() || static_cast<int>(m_items.size()) >= maxMessages)) {
      if (ChatMessageItem* oldest = m_items.front().Get()) engine::Object::Destroy(&oldest->GetSceneObject());
      m_items.pop_front();
    }
    m_items.emplace_back(item);
    copy->SetName(messageId);
  }
  item->SetMessage(userName, message, isMine);
  // The list places the new or changed line under the others.
  if (engine::ui::RectTransform* list = m_container.Get()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*list);
  return item;
}

void ChatPanel::Show() { GetSceneObject().SetActive(true); }
void ChatPanel::Hide() { GetSceneObject().SetActive(false); }
bool ChatPanel::IsShowen() const { return GetSceneObject().ActiveSelf(); }

void ChatPanel::Expand() {
  if (ShowHideAnimation* animation = collapseExpandAnimation.Get()) animation->Show();
}
void ChatPanel::Collapse() {
  if (ShowHideAnimation* animation = collapseExpandAnimation.Get()) animation->Hide();
}
void ChatPanel::Switch() {
  if (ShowHideAnimation* animation = collapseExpandAnimation.Get()) animation->ShowHide();
}

void ChatPanel::OnSumbitMessage(const std::string& message) {
  if (message.empty()) return;
  // Cleared without a change notification, and before the event, so listeners find the field
  // already empty.
  if (engine::ui::InputField* input = m_chatInput.Get()) input->SetTextWithoutNotify("");
  onSumbitMessage.Invoke(message);
}

std::deque<engine::Handle<ChatMessageItem>> ChatPanel::Items() const {
  std::deque<engine::Handle<ChatMessageItem>> live;
  for (const auto& item : m_items)
    if (item.Exists()) live.push_back(item);
  return live;
}

// The count is reset and 0 is announced even when no panel is assigned.
void ChatController::ShowChat() {
  if (ChatPanel* panel = chatPanel.Get()) panel->Show();
  unreadChatMessages_ = 0;
  onUnreadMessage.Invoke(0);
}

void ChatController::HideChat() {
  if (ChatPanel* panel = chatPanel.Get()) panel->Hide();
}

// A missing panel counts as hidden, so messages then add to the unread count.
bool ChatController::IsChatShowen() const { return chatPanel.Exists() && chatPanel->GetSceneObject().ActiveSelf(); }

void ChatController::OnRecieveMessage(const std::string& id, const std::string& text, const std::string& userName,
                                      bool isMine) {
  // The line is added even while the panel is hidden, so it is there when the chat opens. Three
  // messages to a hidden panel announce 1, 2 and 3, and ShowChat then announces 0.
  if (ChatPanel* panel = chatPanel.Get()) panel->AddMessage(id, text, userName, isMine);
  if (IsChatShowen()) {
    unreadChatMessages_ = 0;
    return;
  }
  ++unreadChatMessages_;
  onUnreadMessage.Invoke(unreadChatMessages_);
}

}  // namespace DuduverudIzeriv
