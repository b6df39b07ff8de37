#pragma once
// The online mode's panels: the status button with its unread badge, the manager that keeps it
// current, the connect panel (room ids and passwords are typed by the user; nothing is built in,
// and the passwords are cleared from their inputs once a connection was made or lost, never
// logged or kept) and the users list with its permission toggles, which set what a member may do.
// Lifecycle: OnlineUIManager OnStart subscribes to the unread counter, OnDestroy.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/PopupPanel.h"
#include "views/presence/NetworkMessages.h"

namespace DuduverudIzeriv {

class ChatController;

class OnlineStatusButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Graphic> targetButton;
  engine::Color onlineColor = engine::Color::White();
  engine::Color oflineColor = engine::Color::White();
  engine::Handle<engine::ui::Graphic> notifyIcon;
  engine::Handle<engine::ui::Text> notifyText;

  // Writes the counter; the badge shows while it is above 0.
  void SetNotifyCounter(int counter);
  void SetActiveNotifyer(bool active);
  // The online or offline colour; the badge follows `active`.
  void SetActiveOnlineMode(bool active);
  int Counter() const { return _counter; }

 private:
  int _counter = 0;
};

class OnlinePanel : public PopupPanel {};

class OnlineUIManager : public engine::Component {
 public:
  engine::Handle<ChatController> m_chatController;
  engine::Handle<OnlinePanel> m_onlinePanel;
  engine::Handle<OnlineStatusButton> m_onlineStatusButton;

  void ShowOnlinePanel();
  void OnConnected();
  void OnDisconnected();
  void OnUnreadMessages(int amount);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription subscription_;
};

class OnlineConnectPanelUI : public engine::Component {
 public:
  enum class ActionOnConnect { None = 0, Create = 1, Join = 2 };
  using BooleEvent = engine::Event<bool>;

  engine::Handle<engine::ui::InputField> m_youIdInput;
  engine::Handle<engine::ui::InputField> m_youPwdInput;
  engine::Handle<engine::ui::InputField> m_otherIdInput;
  engine::Handle<engine::ui::InputField> m_otherPwdInput;
  engine::Handle<engine::ui::Text> m_statusText;
  engine::Event<> onConnected;
  engine::Event<> onDisconnected;
  // Transport messages and the texts shown for them.
  std::map<std::string, std::string> m_messages{{"ID or Password incorrect", "Неверный ID партнера"}};

  // `value` with a blank after every complete group of `iCount` characters from the start, and
  // no white space at either end.
  static std::string SplitToSpaces(const std::string& value, int iCount);

  // The text for a transport message (the message itself when it has none) in the status line.
  void ShowStatus(const std::string& transportMessage);
  // The networking client's reports: both clear the password inputs first.
  void OnConnected();
  void OnDisconnected();
  void ClearPasswords();
};

class OnlineUsersListUI;

class OnlineUserEntryUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> m_nameText;
  engine::Handle<engine::ui::Toggle> m_allEditEnabled;
  engine::Handle<engine::ui::Toggle> m_createFurnToggle;
  engine::Handle<engine::ui::Toggle> m_editFurnToggle;
  engine::Handle<engine::ui::Toggle> m_deleteFurnToggle;
  engine::Handle<OnlineUsersListUI> m_parent;
  int m_iPlayerID = -1;
  std::vector<std::pair<engine::Handle<engine::ui::Toggle>, Network::UserOnlinePremissions>> m_togglesMap;
  bool m_bLockCallback = false;

  // Stores the parent and the player number, maps the toggles to their rights and hands every
  // change of them to the room's member (NetworkListener) unless m_bLockCallback is set.
  void Init(OnlineUsersListUI* parent, int iPlID);
  // The rights of the toggles that are on.
  Network::UserOnlinePremissions Premissions() const;
  // Sets the toggles from the member's rights without handing them back.
  void SetPremissions(Network::UserOnlinePremissions premissions);

 private:
  void OnToggleChanged(bool on);
};

class OnlineUsersListUI : public engine::Component {
 public:
  engine::Handle<OnlineUserEntryUI> entryTemplate;
  engine::Handle<engine::SceneObject> m_layout;
  engine::Handle<engine::ui::Toggle> m_banAlNewUsers;
  std::map<int, engine::Handle<OnlineUserEntryUI>> m_entriesMap;

  // True when the toggle is missing or on.
  bool BanAllNewUsers() const { return !m_banAlNewUsers.Exists() || m_banAlNewUsers->GetIsOn(); }
};

}  // namespace DuduverudIzeriv
