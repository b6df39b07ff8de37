/*
 * Subscribes to the engine's log event on construction and appends every message received to a
 * list that Count searches.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  subscription_ = engine::Log::OnMessage().Subscribe(engine::Log::MessageEvent::Handler(this, &LogCapture::OnMessage));
}

LogCapture::~LogCapture() = default;

void LogCapture::OnMessage(const std::string& message, const std::string& stack, engine::LogType type) {
  entries_.push_back({message, stack, type});
}

int LogCapture::Count(engine::LogType type, const std::string& text) const {
  int n = 0;
  // An empty text is found in any message, so only the type then decides.
  for (const auto& e : entries_)
    if (e.type == type && e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace testing_support
