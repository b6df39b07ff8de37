/*
 * Shows one log record in a console row and follows its repeat counter through the record's update
 * event. A row may pass from record to record, so it leaves the old event before joining the new
 * one.
 */
#include "core/shell/ConsolePanelItemView.h"

#include <string>

#include "core/shell/ConsolePanelView.h"
#include "engine/math/Color.h"

namespace DuduverudIzeriv {

void ConsolePanelItemView::Initialize(std::shared_ptr<LogMessage> lm, ConsolePanelView* parent) {
  // Must run before message is replaced, since it removes the handler from the record still held
  // there.
  Unsubscribe();
  parentPanel = parent;
  message = std::move(lm);
  if (!message) return;
  const bool isError = message->lType == engine::LogType::Error || message->lType == engine::LogType::Exception;
  if (text.Exists()) {
    // Taken once, before this row first turns red, so a row reused for a plain message gets its
    // own colour back.
    if (!normalColor_) normalColor_ = text->GetColor();
    text->SetText(isError ? message->ToString() : message->condition);
    text->SetColor(isError ? engine::Color(1, 0, 0, 1) : *normalColor_);
  }
  if (countText.Exists()) countText->SetText(std::to_string(message->count));
  if (!updateHandler_) {  // one handler for the row's life: a reused row keeps it
    engine::Handle<ConsolePanelItemView> self(this);
    updateHandler_ = engine::Delegate<void()>([self] {
      if (self.Exists()) self->MessageUpdated();
    });
  }
  message->onUpdate.Add(updateHandler_);
}

void ConsolePanelItemView::MessageUpdated() {
  if (countText.Exists() && message) countText->SetText(std::to_string(message->count));
}

void ConsolePanelItemView::Unsubscribe() {
  if (message && updateHandler_) message->onUpdate.Remove(updateHandler_);
}

void ConsolePanelItemView::OnDestroy() { Unsubscribe(); }

void ConsolePanelItemView::OnCloned(const engine::CloneMap& map) {
  text = map.Remap(text);
  countText = map.Remap(countText);
  // A copy starts without a record.
  message.reset();
  // The handler captured a handle to the row it was made for; dropping it makes Initialize build
  // one for the copy.
  updateHandler_ = {};
  normalColor_.reset();
}

}  // namespace DuduverudIzeriv
