#pragma once
// BugReportController: sends bug reports (text and an optional PNG picture) to the main server's
// "bug-reports" endpoint through the transport (HttpWWWController), the LogData record as the raw
// UTF-8 body. The text goes through the log's secret mask before it leaves, so tokens, keys and
// passwords in the collected log lines are never uploaded. A failure is logged and its reply
// shown by the server error handler; a report is not kept or retried.

#include <cstdint>
#include <span>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class HttpWWWController;

// The bug report record; `date`, `sender`, `length` and `status` are not filled.
struct LogData {
  std::string text;
  std::string img;  // Base64 of the PNG bytes; empty without a picture
  std::string date, sender, length, status;

  std::string ToJson() const;
};

class BugReportController : public MonoSingleton<BugReportController> {
 public:
  engine::Handle<HttpWWWController> httpController;  // the scene's transport when not set
  std::string type = "bug-reports";
  std::string ServerAddress;
  bool isFirst = true;
  std::string json;  // the last report

  // Logs "отправка отчета" and starts the upload; returns at once.
  void SendReport(const std::string& data, std::span<const std::uint8_t> screenShot);

  static std::string ToBase64(std::span<const std::uint8_t> bytes);

 protected:
  void OnStart() override;

 private:
  engine::Task Upload(std::string url, std::string body);
};

}  // namespace DuduverudIzeriv
