#pragma once
// ErrorReportPopupView: the bug report popup. Gathers the user's description, the console's
// records and an optional picture and hands them to the bug report sender.
// Lifecycle: OnCreate (instance, sender), OnDisable (clears every field).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/LogMessage.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/BugReportController.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

enum class BugReportCauseType { Manual = 0, Exception = 1 };

class ErrorReportPopupView : public PopupPanel {
 public:
  static constexpr int MAX_SCREENSHOT_SIZE = 1024;

  engine::Handle<engine::ui::InputField> inputField;
  engine::Handle<engine::ui::Text> exceptionText;
  BugReportCauseType causeType = BugReportCauseType::Manual;
  std::vector<std::shared_ptr<LogMessage>> logsList;  // may hold a record twice
  std::optional<std::vector<std::uint8_t>> screenshotData;
  engine::Handle<BugReportController> client;

  static ErrorReportPopupView* inst() { return _inst.Get(); }

  void ShowException(const std::shared_ptr<LogMessage>& message);
  void ShowManualLogs(const std::vector<std::shared_ptr<LogMessage>>& logsCollect);
  void RefreshScreenshotData();
  // PNG of the main camera, each side capped at MAX_SCREENSHOT_SIZE; empty without a camera.
  std::vector<std::uint8_t> GetScreenshotData() const;
  // The size GetScreenshotData asks for, for a view of width × height.
  static std::pair<int, int> ScreenshotSize(int width, int height);
  void OnClickSend();
  std::string LogsToString() const;
  void SetLogsSended();
  // Does nothing: a report leaves the machine only when the person presses «Отправить»; the
  // record stays unsent, for that report.
  void TrySendSingleLog(const std::shared_ptr<LogMessage>& message);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  static inline engine::Handle<ErrorReportPopupView> _inst;
};

}  // namespace DuduverudIzeriv
