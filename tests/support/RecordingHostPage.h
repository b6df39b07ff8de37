#pragma once
// A hosting page that records the program's calls of its functions, attached for its lifetime.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/HostPage.h"

namespace testing_support {

class RecordingHostPage : public engine::IHostPage {
 public:
  struct Call {
    std::string function;
    std::optional<std::string> argument;
  };
  RecordingHostPage() { engine::HostPage::Attach(this); }
  ~RecordingHostPage() override { engine::HostPage::Attach(nullptr); }
  RecordingHostPage(const RecordingHostPage&) = delete;
  RecordingHostPage& operator=(const RecordingHostPage&) = delete;

  void CallFunction(const std::string& function, const std::optional<std::string>& argument) override {
    calls.push_back({function, argument});
  }
  // The calls of `function`, oldest first.
  std::vector<Call> CallsOf(const std::string& function) const {
    std::vector<Call> found;
    for (const Call& c : calls)
      if (c.function == function) found.push_back(c);
    return found;
  }
  std::vector<Call> calls;
};

}  // namespace testing_support
