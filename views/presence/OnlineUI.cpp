/*
 * Carries connection events, unread counts and permission changes between the networking side and
 * the widgets. NetworkManager shows or hides the chat, OnlineUIManager passes the connection state
 * and the unread count to the status button, and the connect panel turns transport reports into
 * status text and events. User entries work both ways: a member's rights set the toggles, and a
 * change by hand goes back through NetworkListener. Widgets are reached through handles that are
 * tested first, so a missing one is skipped.
 */
#include "views/presence/OnlineUI.h"

#include <random>

#include "engine/core/Log.h"
#include "views/NetworkManager.h"
#include "views/presence/ChatManager.h"
#include "views/presence/NetworkListener.h"

namespace DuduverudIzeriv {

void NetworkManager::OnJoinRoom() {
  if (ChatManager* chat = m_chatManager.Get())
    if (ChatController* controller = chat->chatController.Get()) controller->ShowChat();
}

void NetworkManager::OnDisconnected() {
  if (ChatManager* chat = m_chatManager.Get())
    if (ChatController* controller = chat->chatController.Get()) controller->HideChat();
}

std::string NetworkManager::GetRandomUserName() {
  // Static, so the generator is seeded once and later calls continue its sequence. Both ends of
  // the range can come up and the number is not padded: 42 gives "User42". Two users may draw the
  // same name.
  static std::mt19937 generator{std::random_device{}()};
  const int number = std::uniform_int_distribution<int>(0, 99999)(generator);
  engine::Log::Info(std::to_string(number));
  return "User" + std::to_string(number);
}

void OnlineStatusButton::SetNotifyCounter(int counter) {
  _counter = counter;
  if (engine::ui::Text* text = notifyText.Get()) text->SetText(std::to_string(counter));
  SetActiveNotifyer(counter > 0);
}

void OnlineStatusButton::SetActiveNotifyer(bool active) {
  if (engine::ui::Text* text = notifyText.Get()) text->SetEnabled(active);
  if (engine::ui::Graphic* icon = notifyIcon.Get()) icon->SetEnabled(active);
}

void OnlineStatusButton::SetActiveOnlineMode(bool active) {
  if (engine::ui::Graphic* button = targetButton.Get()) button->SetColor(active ? onlineColor : oflineColor);
  SetActiveNotifyer(active);
}

void OnlineUIManager::OnStart() {
  if (ChatController* controller = m_chatController.Get())
    subscription_ = controller->onUnreadMessage.Subscribe({this, &OnlineUIManager::OnUnreadMessages});
}

// Ends the subscription made in OnStart, which calls back into this object.
void OnlineUIManager::OnDestroy() { subscription_.Reset(); }

void OnlineUIManager::ShowOnlinePanel() {
  if (OnlinePanel* panel = m_onlinePanel.Get()) panel->Show();
}

void OnlineUIManager::OnConnected() {
  OnlineStatusButton* button = m_onlineStatusButton.Get();
  if (!button) return;
  button->SetActiveOnlineMode(true);
  // Must follow SetActiveOnlineMode, which turns the badge on whatever the count is: with 0 unread
  // messages this call hides it again, with 3 it writes "3" and leaves it on.
  button->SetNotifyCounter(m_chatController.Exists() ? m_chatController->UnreadChatMessages() : 0);
}

void OnlineUIManager::OnDisconnected() {
  if (OnlineStatusButton* button = m_onlineStatusButton.Get()) button->SetActiveOnlineMode(false);
}

void OnlineUIManager::OnUnreadMessages(int amount) {
  if (OnlineStatusButton* button = m_onlineStatusButton.Get()) button->SetNotifyCounter(amount);
}

std::string OnlineConnectPanelUI::SplitToSpaces(const std::string& value, int iCount) {
  std::string out;
  if (iCount <= 0) {
    out = value;
  } else {
    // Characters, not bytes: a group ends after the last byte of its last character.
    const auto n = static_cast<std::size_t>(iCount);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
      out += value[i];
      // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so a character ends
      // where the next byte has another form or the text stops. With groups of 3, "123456" becomes
      // "123 456 ", and the trim below takes off the last blank.
      const bool lastByte = i + 1 == value.size() || (static_cast<unsigned char>(value[i + 1]) & 0xC0) != 0x80;
      if (lastByte && ++characters % n == 0) out += ' ';
    }
  }
  const auto first = out.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(" \t\r\n\f\v");
  return out.substr(first, last - first + 1);
}

void OnlineConnectPanelUI::ShowStatus(const std::string& transportMessage) {
  engine::ui::Text* status = m_statusText.Get();
  if (!status) return;
  const auto it = m_messages.find(transportMessage);
  // Set before the text, so that markup inside a transport message is shown as plain characters.
  status->supportRichText = false;
  status->SetText(it == m_messages.end() ? transportMessage : it->second);
}

void OnlineConnectPanelUI::ClearPasswords() {
  for (auto* input : {m_youPwdInput.Get(), m_otherPwdInput.Get()})
    if (input) input->SetTextWithoutNotify("");
}

void OnlineConnectPanelUI::OnConnected() {
  ClearPasswords();
  onConnected.Invoke();
}

void OnlineConnectPanelUI::OnDisconnected() {
  ClearPasswords();
  onDisconnected.Invoke();
}

void OnlineUserEntryUI::Init(OnlineUsersListUI* parent, int iPlID) {
  m_parent = parent;
  m_iPlayerID = iPlID;
  using P = Network::UserOnlinePremissions;
  m_togglesMap.clear();
  const std::pair<engine::Handle<engine::ui::Toggle>, P> toggles[] = {{m_allEditEnabled, P::AllEditEnabled},
                                                                      {m_createFurnToggle, P::CreateFurniture},
                                                                      {m_editFurnToggle, P::EditFurniture},
                                                                      {m_deleteFurnToggle, P::DeleteFurniture}};
  for (const auto& [toggle, flag] : toggles) {
    // A missing toggle stays out of the map, so Premissions does not report its right.
    if (!toggle.Exists()) continue;
    m_togglesMap.emplace_back(toggle, flag);
    toggle->onValueChanged.AddListener({this, &OnlineUserEntryUI::OnToggleChanged});
  }
}

Network::UserOnlinePremissions OnlineUserEntryUI::Premissions() const {
  auto rights = Network::UserOnlinePremissions::None;
  for (const auto& [toggle, flag] : m_togglesMap)
    if (toggle.Exists() && toggle->GetIsOn()) rights = rights | flag;
  return rights;
}

void OnlineUserEntryUI::SetPremissions(Network::UserOnlinePremissions premissions) {
  // Setting a toggle can raise its change event, and OnToggleChanged would then send back a half
  // updated set. The lock holds until the last toggle is set.
  m_bLockCallback = true;
  for (const auto& [toggle, flag] : m_togglesMap)
    if (toggle.Exists()) toggle->SetIsOn(Network::HasPremission(premissions, flag));
  m_bLockCallback = false;
}

void OnlineUserEntryUI::OnToggleChanged(bool) {
  if (m_bLockCallback) return;
  // Sends the whole set, not just the changed toggle: with create and edit on, switching delete on
  // sends all three rights.
  if (NetworkListener* listener = NetworkListener::inst()) listener->SetRoomMemberPremissions(m_iPlayerID, Premissions());
}

}  // namespace DuduverudIzeriv
