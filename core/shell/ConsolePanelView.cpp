#include "core/shell/ConsolePanelView.h"

#include <algorithm>

#include "core/shell/ConsolePanelItemView.h"
#include "core/shell/ErrorReportPopupView.h"
#include "engine/scene/SceneObject.h"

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
  if (showOnlyException && !IsErrorKind(type)) return;
  // The log masked secrets before delivering, so rows, the saved file and bug reports hold none.
  LogMessagePtr message = TryAddMessageOrIncrementCount(condition, stackTrace, type);
  TryAddLogItem(message);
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
  std::string key = condition + stackTrace;
  if (auto it = messagesMap.find(key); it != messagesMap.end()) {
    LogMessagePtr found = it->second.message;
    found->SetCount(found->count + 1);
    return found;
  }
  if (messagesMap.size() >= kMaxMessagesCount) ForgetOldestWithoutRow();
  auto message = std::make_shared<LogMessage>(condition, stackTrace, type);
  auto [at, added] = messagesMap.emplace(std::move(key), Entry{message, {}});
  order_.push_back(&at->first);
  at->second.order = std::prev(order_.end());
  return message;
}

void ConsolePanelView::ForgetOldestWithoutRow() {
  for (auto it = order_.begin(); it != order_.end(); ++it) {
    auto entry = messagesMap.find(**it);
    if (entry->second.message->associatedView.Exists()) continue;
    messagesMap.erase(entry);
    order_.erase(it);
    return;
  }
}

ConsolePanelItemView* ConsolePanelView::TryAddLogItem(const LogMessagePtr& message) {
  if (!message || message->associatedView.Exists()) return nullptr;
  if (!itemViewTemplate.Exists()) return nullptr;
  const std::size_t limit = static_cast<std::size_t>(std::max(maxItemsCount, 1));
  while (!currentItems.empty() && !currentItems.front().Exists()) currentItems.erase(currentItems.begin());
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
    row->GetSceneObject().SetActive(itemViewTemplate->GetSceneObject().ActiveSelf());
    row->GetTransform().SetAsLastSibling();
  } else {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(itemViewTemplate->GetSceneObject(), nullptr);
    if (layout.Exists()) copy->GetTransform().SetParent(layout.Get(), false);
    row = copy->GetComponent<ConsolePanelItemView>();
  }
  row->Initialize(message, this);
  message->associatedView = row;
  currentItems.emplace_back(row);
  return row;
}

std::vector<ConsolePanelView::LogMessagePtr> ConsolePanelView::GetUnsendedMessages() const {
  std::vector<LogMessagePtr> out;
  for (const std::string* key : order_) {
    const LogMessagePtr& message = messagesMap.at(*key).message;
    if (!message->sended) out.push_back(message);
  }
  return out;
}

std::vector<ConsolePanelView::LogMessagePtr> ConsolePanelView::Messages() const {
  std::vector<LogMessagePtr> out;
  out.reserve(order_.size());
  for (const std::string* key : order_) out.push_back(messagesMap.at(*key).message);
  return out;
}

void ConsolePanelView::OnClickSendLog() {
  if (ErrorReportPopupView* popup = ErrorReportPopupView::inst()) popup->ShowManualLogs(GetUnsendedMessages());
}

void ConsolePanelView::OnClearLog() {
  for (const auto& row : currentItems) DestroyRow(row);
  messagesMap.clear();
  order_.clear();
  currentItems.clear();
}

void ConsolePanelView::ShowOnlyErrors() {
  showOnlyException = true;
  for (const std::string* key : order_) {
    const LogMessagePtr& message = messagesMap.at(*key).message;
    if (message->associatedView.Exists()) message->associatedView->GetSceneObject().SetActive(IsErrorKind(message->lType));
  }
}

void ConsolePanelView::ShowAll() {
  showOnlyException = false;
  for (const std::string* key : order_) {
    const LogMessagePtr& message = messagesMap.at(*key).message;
    if (message->associatedView.Exists()) message->associatedView->GetSceneObject().SetActive(true);
  }
}

}  // namespace DuduverudIzeriv
