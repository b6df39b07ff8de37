#pragma once
// ConsolePanelView: the log console popup. Keeps one record per distinct message (message and
// stack trace) with a repeat counter and shows the newest records as rows.
// Lifecycle: OnDestroy (leaves the log-message event); capture starts with RegisterCallback.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/shell/LogMessage.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class ConsolePanelItemView;

class ConsolePanelView : public PopupPanel {
 public:
  using LogMessage = DuduverudIzeriv::LogMessage;
  using LogMessagePtr = std::shared_ptr<LogMessage>;

  // Most records kept; beyond it the oldest record without a row is forgotten.
  static constexpr std::size_t kMaxMessagesCount = 1000;

  engine::Handle<ConsolePanelItemView> itemViewTemplate;
  engine::Handle<engine::Transform> layout;
  int maxItemsCount = 30;
  bool autoSendExceptions = true;
  bool showOnlyException = false;
  std::vector<engine::Handle<ConsolePanelItemView>> currentItems;  // oldest first

  void RegisterCallback();
  void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, engine::LogType type);
  LogMessagePtr TryAddMessageOrIncrementCount(const std::string& condition, const std::string& stackTrace,
                                              engine::LogType type);
  // The new row, or null when the record already has a live row (or there is no template).
  ConsolePanelItemView* TryAddLogItem(const LogMessagePtr& message);
  // The records not yet sent in a bug report, in order of first arrival.
  std::vector<LogMessagePtr> GetUnsendedMessages() const;
  void OnClickSendLog();
  void OnClearLog();
  void ShowOnlyErrors();
  void ShowAll();

  // The records in order of first arrival.
  std::vector<LogMessagePtr> Messages() const;
  std::size_t MessagesCount() const { return messagesMap.size(); }

 protected:
  void OnDestroy() override;

 private:
  struct Entry {
    LogMessagePtr message;
    std::list<const std::string*>::iterator order;
  };
  void ForgetOldestWithoutRow();

  // Key: condition immediately followed by stack trace.
  std::unordered_map<std::string, Entry> messagesMap;
  std::list<const std::string*> order_;  // the map's keys (stable in its nodes), by first arrival
  engine::Subscription subscription_;
};

}  // namespace DuduverudIzeriv
