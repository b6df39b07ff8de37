#pragma once
// The engine log: four kinds of entry, a log-message event on the main thread, stderr and a log file.

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// Numbering kept from the log-message event's contract (error 0 ... exception 4).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
 public:
  // (message, stack trace, kind); raised on the main thread. A message logged by a handler is
  // delivered after the current one, never recursively.
  using MessageEvent = Event<const std::string&, const std::string&, LogType>;
  static MessageEvent& OnMessage();

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Assert(std::string_view message);
  static void Exception(std::string_view message, std::string_view stack = {});
  // Logs the exception held by `error` as kind exception: its text as the message and
  // "at <context>" as the stack trace.
  static void Exception(const std::exception_ptr& error, std::string_view context = {});
  static void Write(LogType type, std::string_view message, std::string_view stack = {});

  // Appends every entry to this file (folders are created); an empty path closes it.
  static bool SetFile(const std::filesystem::path& path);
  static std::filesystem::path File();
  static void SetStderr(bool enabled);
  // Entries below this kind's importance are not written to stderr (the event still gets them).
  static void SetStderrQuiet(bool quiet);

  // Delivers messages that other threads logged; the frame loop calls it once per frame.
  static void DeliverPending();
};

}  // namespace engine
