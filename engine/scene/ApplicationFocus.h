#pragma once
// ApplicationFocus: the step run when the application loses the focus (goes to the background)
// and when it regains it. The platform layer calls Set; components subscribe to onFocusChanged.
// Main thread only.

#include "engine/core/Event.h"

namespace engine {

class ApplicationFocus {
 public:
  ApplicationFocus() = delete;

  // Raised with true when the focus came back, false when it went.
  static inline Event<bool> onFocusChanged;
  static bool HasFocus() { return hasFocus_; }
  // A handler's exception is logged and the others still run.
  static void Set(bool hasFocus) {
    hasFocus_ = hasFocus;
    onFocusChanged.InvokeGuarded("ApplicationFocus.onFocusChanged", hasFocus);
  }

 private:
  static inline bool hasFocus_ = true;
};

}  // namespace engine
