#pragma once
// BugReportController: sends bug reports (text and an optional PNG picture) to the server.
// Uses the MonoSingleton creation step; uploads are tasks on this component.

#include <cstdint>
#include <span>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/JsonRecord.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

// The record posted as the form field "JSON".
struct BugReportData : engine::JsonRecord {
  std::string text;
  std::string img;  // Base64 of the PNG bytes; empty without a picture

  void Fields(engine::JsonFields& f) override {
    f("text", text);
    f("img", img);
  }
};

class BugReportController : public MonoSingleton<BugReportController> {
 public:
  // Logs "отправка отчета" and starts the upload; returns at once. A success is ignored, an
  // error is logged.
  void SendReport(const std::string& data, std::span<const std::uint8_t> screenShot);

  static std::string ToBase64(std::span<const std::uint8_t> bytes);

 private:
  engine::Task Upload(std::string url, std::string json);
};

}  // namespace DuduverudIzeriv
