/*
 * Two entry points fill the same popup: an exception adds one record, a manual report adds a
 * batch, and both end in Show. Records gather in logsList until a send marks them or the popup is
 * disabled. OnClickSend turns them into text, puts the typed description in front and hands both
 * to the sender, with the picture if one was taken.
 */
#include "core/shell/ErrorReportPopupView.h"

#include <algorithm>

#include "core/shell/ConsolePanelManager.h"
#include "engine/render/Camera.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv {

void ErrorReportPopupView::OnCreate() {
  _inst = this;
  client = BugReportController::Instance();
}

void ErrorReportPopupView::OnDisable() {
  if (inputField.Exists()) inputField->SetTextWithoutNotify("");
  if (exceptionText.Exists()) exceptionText->SetText("");
  screenshotData.reset();
  logsList.clear();
}

void ErrorReportPopupView::ShowException(const std::shared_ptr<LogMessage>& message) {
  causeType = BugReportCauseType::Exception;
  if (exceptionText.Exists()) exceptionText->SetText(message ? message->ToString() : std::string());
  if (message) logsList.push_back(message);
  Show();
}

void ErrorReportPopupView::ShowManualLogs(const std::vector<std::shared_ptr<LogMessage>>& logsCollect) {
  causeType = BugReportCauseType::Manual;
  for (const auto& message : logsCollect)
    if (message) logsList.push_back(message);
  if (exceptionText.Exists()) exceptionText->SetText("");
  Show();
}

void ErrorReportPopupView::RefreshScreenshotData() { screenshotData = GetScreenshotData(); }

std::pair<int, int> ErrorReportPopupView::ScreenshotSize(int width, int height) {
  // Each side is capped separately, so proportions can change: 1920 × 1080 gives 1024 × 1024,
  // while 800 × 600 stays as it is.
  return {std::min(MAX_SCREENSHOT_SIZE, width), std::min(MAX_SCREENSHOT_SIZE, height)};
}

std::vector<std::uint8_t> ErrorReportPopupView::GetScreenshotData() const {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return {};
  const auto [width, height] = ScreenshotSize(camera->GetPixelWidth(), camera->GetPixelHeight());
  return Screenshot::GetScreenshot(*camera, width, height);
}

std::string ErrorReportPopupView::LogsToString() const { return ConsolePanelManager::LogsToString(logsList); }

void ErrorReportPopupView::SetLogsSended() {
  // Both Show methods drop null records, so the pointers are used here without a test. The records
  // are shared, so other holders see the flag too.
  for (const auto& message : logsList) message->sended = true;
  logsList.clear();
}

void ErrorReportPopupView::TrySendSingleLog(const std::shared_ptr<LogMessage>&) {
  // Nothing leaves the machine by itself: the record stays unsent, for a report the person sends.
}

void ErrorReportPopupView::OnClickSend() {
  // The text must be built before SetLogsSended, which empties the list.
  const std::string logs = LogsToString();
  if (client.Exists()) {
    const std::string description = inputField.Exists() ? inputField->GetText() : std::string();
    static const std::vector<std::uint8_t> kNoPicture;
    client->SendReport(description + "\n" + logs, screenshotData ? *screenshotData : kNoPicture);
  }
  SetLogsSended();
  GetSceneObject().SetActive(false);
}

}  // namespace DuduverudIzeriv
