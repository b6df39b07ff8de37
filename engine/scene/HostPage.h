#pragma once
// HostPage: the bridge to the web page that hosts the program when it runs embedded in a page.
// The program calls a named page function with no or one text argument (the text travels as data,
// never as script); the page calls a named entry point of a named scene object with one text
// argument, delivered to the object's components that receive page calls. Without an attached
// page (the desktop build) a call is logged and dropped. Page input is size-limited and a failing
// entry point is logged; nothing thrown reaches the frame loop. Main thread only.

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// The page side: whatever hosts the program (a test attaches a recording page).
class IHostPage {
 public:
  virtual ~IHostPage() = default;
  virtual void CallFunction(const std::string& function, const std::optional<std::string>& argument) = 0;
};

// A component that answers the page's calls by entry-point name; false for an unknown name.
class IPageReceiver {
 public:
  virtual ~IPageReceiver() = default;
  virtual bool OnPageCall(const std::string& entry, const std::string& text) = 0;
};

class HostPage {
 public:
  // The largest text the page may hand to an entry point.
  static constexpr std::size_t kMaxPageText = 16u << 20;

  // Attaches the page (null detaches it); the caller keeps it alive while attached.
  static void Attach(IHostPage* page);
  static bool Attached();
  static void Call(const std::string& function);
  static void Call(const std::string& function, const std::string& argument);
  // A call of the page: the scene object named `objectName` of the current world gets `entry`
  // with `text`. False (logged) when no such object or entry exists, the text is too long or the
  // entry point failed.
  static bool Deliver(const std::string& objectName, const std::string& entry, const std::string& text);
};

}  // namespace engine
