#pragma once
// ConsolePanelItemView: one row of the log console: the message and its repeat counter.
// Lifecycle: OnDestroy (leaves the record's update event).

#include <memory>
#include <optional>

#include "core/shell/LogMessage.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class ConsolePanelView;

class ConsolePanelItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::ui::Text> countText;
  engine::Handle<ConsolePanelView> parentPanel;
  std::shared_ptr<LogMessage> message;

  // Shows the record; a row may be shown again with another record (the console reuses rows).
  virtual void Initialize(std::shared_ptr<LogMessage> lm, ConsolePanelView* parent);
  void MessageUpdated();

 protected:
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Unsubscribe();
  engine::Delegate<void()> updateHandler_;
  std::optional<engine::Color> normalColor_;  // the label's colour before any error showed
};

}  // namespace DuduverudIzeriv
