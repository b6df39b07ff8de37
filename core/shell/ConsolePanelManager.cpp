/*
 * Passes the console's controls on to the log panel and the bug report popup, and turns the unsent
 * records into text for saving. It keeps no records itself: they are asked from the panel at each
 * call, and without a panel the text is empty.
 */
#include "core/shell/ConsolePanelManager.h"

#include "core/base/UtilsFiles.h"
#include "core/shell/ConsolePanelView.h"
#include "core/shell/ErrorReportPopupView.h"

namespace DuduverudIzeriv {

void ConsolePanelManager::OnCreate() {
  // Done at creation, so messages are captured before the panel is first opened.
  if (consolePanelView.Exists()) consolePanelView->RegisterCallback();
}

void ConsolePanelManager::ShowBugReport() {
  if (bugReport.Exists() && consolePanelView.Exists()) bugReport->ShowManualLogs(consolePanelView->GetUnsendedMessages());
}

void ConsolePanelManager::SaveLogsOnDisk() { UtilsFiles::SaveTextFile("Logs", "log", GetLogsString()); }

std::string ConsolePanelManager::LogsToString(const std::vector<std::shared_ptr<LogMessage>>& logs) {
  std::string out;
  // Two records with the texts "a" and "b" give "{", a line break, "a}{", a line break, "b}". Null
  // records are skipped.
  for (const auto& message : logs) {
    if (!message) continue;
    out += "{\n";
    out += message->ToString();
    out += "}";
  }
  return out;
}

std::string ConsolePanelManager::GetLogsString() const {
  return consolePanelView.Exists() ? LogsToString(consolePanelView->GetUnsendedMessages()) : std::string();
}

void ConsolePanelManager::ClearLogs() {
  if (consolePanelView.Exists()) consolePanelView->OnClearLog();
}

void ConsolePanelManager::ToggleErrorsOnly(bool value) {
  if (!consolePanelView.Exists()) return;
  if (value)
    consolePanelView->ShowOnlyErrors();
  else
    consolePanelView->ShowAll();
}

}  // namespace DuduverudIzeriv
