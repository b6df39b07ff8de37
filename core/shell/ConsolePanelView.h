#pragma once
// ConsolePanelView: the log console popup. Keeps one record per distinct message (message and
// stack trace) with a repeat counter and shows the newest records as rows.
// Lifecycle: OnDestroy (leaves the log-message event); capture starts with RegisterCallback.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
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
  // Lays the rows out again: rows added while the panel was closed take their places.
  void OnEnable() override;

 private:
  // A key with its hash worked out already: looked up as a view, kept in the map with its text,
  // so neither a look-up nor an insertion hashes the text again.
  struct HashedKey {
    std::string_view key;
    std::size_t hash;
  };
  struct StoredKey {
    std::string key;
    std::size_t hash = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    static std::size_t Of(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }
    std::size_t operator()(const StoredKey& key) const noexcept { return key.hash; }
    std::size_t operator()(const HashedKey& key) const noexcept { return key.hash; }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const StoredKey& a, const StoredKey& b) const noexcept { return a.key == b.key; }
    bool operator()(const HashedKey& a, const StoredKey& b) const noexcept { return a.key == b.key; }
    bool operator()(const StoredKey& a, const HashedKey& b) const noexcept { return a.key == b.key; }
  };
  struct Entry;
  using Map = std::unordered_map<StoredKey, Entry, KeyHash, KeyEqual>;
  using Order = std::list<Map::value_type*>;  // the map's records (stable in its nodes)
  struct Entry {
    LogMessagePtr message;
    Order::iterator order;
  };
  // Asks the rows' layout to place them again (a row came, went or was hidden).
  void RelayoutRows();
  // Takes the oldest record without a row out of the map; empty when every record has one.
  Map::node_type TakeOldestWithoutRow();

  // Key: condition immediately followed by stack trace.
  Map messagesMap;
  Order order_;      // by first arrival
  std::string key_;  // the key of the message being looked up; storage kept
  engine::Subscription subscription_;
};

}  // namespace DuduverudIzeriv
