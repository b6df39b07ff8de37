#pragma once
// The engine log: four kinds of entry, a log-message event on the main thread, stderr and a log file.
// Each sink gets an entry whole in one write; while the log batches (the program's frame loop),
// info entries wait and go out together at the frame's end, with the next more important entry
// (which is never held back), past a size, when a sink changes, at exit and on a fatal signal.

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

  // While on, info entries are kept for stderr and the file and written together by the next
  // Flush, warning, error, assert or exception entry, when either sink's waiting text passes
  // 64 KB, when a sink changes, at the program's exit and on a fatal signal (the handler before
  // then gets it). Listeners get every entry at once either way. Off (the default): every entry
  // is written as it comes. Turning it off writes what waits.
  static void SetBatching(bool enabled);
  static bool Batching();
  // Writes what waits to stderr and the file, one write each; the end of every frame calls it.
  static void Flush();
};

}  // namespace engine
