/*
 * Captures log messages, folds repeats into one counted record, shows records as rows and hands
 * unsent exceptions to the error report popup. Each message passes the filters, then finds or
 * makes its record, then gets a row if it has none. messagesMap owns the records and order_ points
 * into its nodes, while each entry keeps its own place in order_, so the two must change together.
 * Records and rows have separate limits, and a record with a live row is not forgotten.
 */
#include "core/shell/ConsolePanelView.h"

#include <algorithm>

#include "core/shell/ConsolePanelItemView.h"
#include "core/shell/ErrorReportPopupView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

namespace {

bool IsErrorKind(engine::LogType type) { return type == engine::LogType::Error || type == engine::LogType::Exception; }

void DestroyRow(const engine::Handle<ConsolePanelItemView>& row) {
  if (row.Exists()) engine::Object::Destroy(&row->GetSceneObject());
}

}  // namespace

void ConsolePanelView::RegisterCallback() {
  engine::Handle<ConsolePanelView> self(this);
  subscription_ = engine::Log::OnMessage().Subscribe(
      [self](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
        if (self.Exists()) self->OnLogMessageReceived(condition, stackTrace, type);
      });
}

void ConsolePanelView::OnDestroy() { subscription_.Reset(); }

void ConsolePanelView::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                            engine::LogType type) {
  if (type == engine::LogType::Warning) return;
  // Filtering comes before recording, so a message dropped here is neither stored nor counted, and
  // ShowAll cannot bring it back later.
  if (showOnlyException && !IsErrorKind(type)) return;
  // The log masked secrets before delivering, so rows, the saved file and bug reports hold none.
  LogMessagePtr message = TryAddMessageOrIncrementCount(condition, stackTrace, type);
  TryAddLogItem(message);
  // The sent mark stays on the record, so repeats of an exception already sent are not reported
  // again. With automatic sending off, a popup that is already open keeps what it shows.
  if (type != engine::LogType::Exception || message->sended) return;
  ErrorReportPopupView* popup = ErrorReportPopupView::inst();
  if (!popup) return;
  if (autoSendExceptions)
    popup->TrySendSingleLog(message);
  else if (!popup->GetSceneObject().ActiveInHierarchy())
    popup->ShowException(message);
}

ConsolePanelView::LogMessagePtr ConsolePanelView::TryAddMessageOrIncrementCount(const std::string& condition,
                                                                               const std::string& stackTrace,
                                                                               engine::LogType type) {
  key_.assign(condition);
  key_.append(stackTrace);
  const std::size_t hash = KeyHash::Of(key_);
  // The look-up key is a view into key_, so key_ must not change before the search is done. A hit
  // returns the same record with its count raised, keeping its place in order_.
  if (auto it = messagesMap.find(HashedKey{key_, hash}); it != messagesMap.end()) {
    LogMessagePtr found = it->second.message;
    found->SetCount(found->count + 1);
    return found;
  }
  if (messagesMap.bucket_count() < 2 * kMaxMessagesCount) messagesMap.rehash(2 * kMaxMessagesCount);  // short chains
  Map::node_type node;
  // From 1000 records on, a new message takes over the node of the oldest record without a row.
  if (messagesMap.size() >= kMaxMessagesCount) node = TakeOldestWithoutRow();
  // Also reached at the limit when every record has a live row; the map then grows past it.
  if (node.empty()) {
    auto message = std::make_shared<LogMessage>(condition, stackTrace, type);
    auto [at, added] = messagesMap.emplace(StoredKey{key_, hash}, Entry{message, {}});
    // Pointers to map elements survive rehashing, so order_ may hold the address.
    order_.push_back(&*at);
    at->second.order = std::prev(order_.end());
    return message;
  }
  // The forgotten record's node, key and list place serve the new one; so does the record
  // itself when nothing else holds it.
  node.key().key.assign(key_);
  // Key and hash can be changed just while the node is outside the map, and both must change
  // together because the map trusts the stored hash.
  node.key().hash = hash;
  Entry& entry = node.mapped();
  LogMessagePtr& message = entry.message;
  // A count of one means that this entry alone holds the record. Any other holder, such as a list
  // made for a report, must keep seeing the old message, so a new record is made then.
  if (message.use_count() == 1) {
    message->condition.assign(condition);
    message->stackTrace.assign(stackTrace);
    message->lType = type;
    message->sended = false;
    message->associatedView = {};
    message->count = 1;
    if (!message->onUpdate.Empty()) message->onUpdate.Clear();
  } else {
    message = std::make_shared<LogMessage>(condition, stackTrace, type);
  }
  LogMessagePtr result = message;
  // Taken before the node is moved away; it still marks the forgotten record's element in order_.
  const Order::iterator order = entry.order;
  auto inserted = messagesMap.insert(std::move(node));
  *order = &*inserted.position;
  // Moves the list element to the end without allocating, so the iterator stored in the entry
  // stays valid.
  order_.splice(order_.end(), order_, order);
  return result;
}

ConsolePanelView::Map::node_type ConsolePanelView::TakeOldestWithoutRow() {
  for (Map::value_type* record : order_) {
    if (record->second.message->associatedView.Exists()) continue;
    // The element in order_ stays behind on purpose: the caller points it at the new record and
    // moves it to the end.
    return messagesMap.extract(messagesMap.find(record->first));
  }
  return {};
}

ConsolePanelItemView* ConsolePanelView::TryAddLogItem(const LogMessagePtr& message) {
  if (!message || message->associatedView.Exists()) return nullptr;
  if (!itemViewTemplate.Exists()) return nullptr;
  // A limit of zero or less counts as one, so there is always a front row to reuse at the limit.
  const std::size_t limit = static_cast<std::size_t>(std::max(maxItemsCount, 1));
  while (!currentItems.empty() && !currentItems.front().Exists()) currentItems.erase(currentItems.begin());
  // With 30 rows and a limit lowered to 10, 20 rows are destroyed here and the oldest of the
  // remaining 10 is reused below.
  while (currentItems.size() > limit) {  // the limit was lowered
    if (currentItems.front()->message) currentItems.front()->message->associatedView = {};
    DestroyRow(currentItems.front());
    currentItems.erase(currentItems.begin());
  }
  ConsolePanelItemView* row = nullptr;
  if (currentItems.size() >= limit) {
    // At the limit the oldest row shows the new record: no copy made, none destroyed. Its
    // record forgets it now, so a repeat in this same frame gets a row again.
    row = currentItems.front().Get();
    currentItems.erase(currentItems.begin());
    if (row->message) row->message->associatedView = {};
    // The reused row may have been hidden by ShowOnlyErrors, so it takes the template's active
    // state, as a fresh copy would.
    row->GetSceneObject().SetActive(itemViewTemplate->GetSceneObject().ActiveSelf());
    // Keeps the order on screen the same as in currentItems, where the row is added at the end.
    row->GetTransform().SetAsLastSibling();
  } else {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(itemViewTemplate->GetSceneObject(), nullptr);
    if (layout.Exists()) copy->GetTransform().SetParent(layout.Get(), false);
    row = copy->GetComponent<ConsolePanelItemView>();
  }
  row->Initialize(message, this);
  message->associatedView = row;
  currentItems.emplace_back(row);
  RelayoutRows();
  return row;
}

std::vector<ConsolePanelView::LogMessagePtr> ConsolePanelView::GetUnsendedMessages() const {
  std::vector<LogMessagePtr> out;
  for (const Map::value_type* record : order_) {
    const LogMessagePtr& message = record->second.message;
    if (!message->sended) out.push_back(message);
  }
  return out;
}

std::vector<ConsolePanelView::LogMessagePtr> ConsolePanelView::Messages() const {
  std::vector<LogMessagePtr> out;
  out.reserve(order_.size());
  for (const Map::value_type* record : order_) out.push_back(record->second.message);
  return out;
}

void ConsolePanelView::OnClickSendLog() {
  if (ErrorReportPopupView* popup = ErrorReportPopupView::inst()) popup->ShowManualLogs(GetUnsendedMessages());
}

void ConsolePanelView::OnClearLog() {
  // A row holds its record by shared pointer, so it can still leave the update event after the map
  // is emptied.
  for (const auto& row : currentItems) DestroyRow(row);
  messagesMap.clear();
  order_.clear();
  currentItems.clear();
  RelayoutRows();
}

void ConsolePanelView::RelayoutRows() {
  if (!layout.Exists()) return;
  if (auto* rect = engine::ui::RectTransform::Of(layout->GetSceneObject()))
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ConsolePanelView::OnEnable() { RelayoutRows(); }

void ConsolePanelView::ShowOnlyErrors() {
  showOnlyException = true;
  // Hides rows without removing them: they still count towards maxItemsCount, and ShowAll can
  // switch them on again.
  for (const Map::value_type* record : order_) {
    const LogMessagePtr& message = record->second.message;
    if (message->associatedView.Exists()) message->associatedView->GetSceneObject().SetActive(IsErrorKind(message->lType));
  }
  RelayoutRows();
}

void ConsolePanelView::ShowAll() {
  showOnlyException = false;
  for (const Map::value_type* record : order_) {
    const LogMessagePtr& message = record->second.message;
    if (message->associatedView.Exists()) message->associatedView->GetSceneObject().SetActive(true);
  }
  RelayoutRows();
}

}  // namespace DuduverudIzeriv
