#pragma once
// ConsolePanelManager: the log console's entry point, bound to its controls.
// Lifecycle: OnCreate (starts the console's capture).

#include <memory>
#include <string>
#include <vector>

#include "core/shell/LogMessage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ConsolePanelView;
class ErrorReportPopupView;

class ConsolePanelManager : public engine::Component {
 public:
  engine::Handle<ConsolePanelView> consolePanelView;
  engine::Handle<ErrorReportPopupView> bugReport;

  void ShowBugReport();
  // Writes the unsent records to <persistent data>/Logs/log, replacing it whole.
  void SaveLogsOnDisk();
  // Per record "{", a line break, its text, "}"; nothing between records.
  static std::string LogsToString(const std::vector<std::shared_ptr<LogMessage>>& logs);
  std::string GetLogsString() const;
  void ClearLogs();
  void ToggleErrorsOnly(bool value);

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
