#pragma once
// LogCapture: records every log message while it lives, for asserting expected errors.

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

struct CapturedLog {
  std::string message;
  std::string stack;
  engine::LogType type;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<CapturedLog>& Entries() const { return entries_; }
  // Entries of this kind whose message contains `text`.
  int Count(engine::LogType type, const std::string& text = "") const;
  bool Has(engine::LogType type, const std::string& text = "") const { return Count(type, text) > 0; }
  void Clear() { entries_.clear(); }

 private:
  void OnMessage(const std::string& message, const std::string& stack, engine::LogType type);
  std::vector<CapturedLog> entries_;
  engine::Subscription subscription_;
};

}  // namespace testing_support
