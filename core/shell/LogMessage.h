#pragma once
// LogMessage: one captured log record of the console, shared by the console and the bug report.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ConsolePanelItemView;

class LogMessage {
 public:
  LogMessage(std::string condition, std::string stackTrace, engine::LogType type)
      : condition(std::move(condition)), stackTrace(std::move(stackTrace)), lType(type) {}

  std::string condition;
  std::string stackTrace;  // may be empty
  engine::LogType lType;
  bool sended = false;  // went out in a bug report
  engine::Handle<ConsolePanelItemView> associatedView;
  // Raised whenever Count is set.
  engine::Event<> onUpdate;
  int count = 1;

  int Count() const { return count; }
  void SetCount(int value) {
    count = value;
    onUpdate.Invoke();
  }
  // condition, a line break, stackTrace.
  std::string ToString() const { return condition + "\n" + stackTrace; }
};

}  // namespace DuduverudIzeriv
