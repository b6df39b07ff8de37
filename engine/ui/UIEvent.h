#pragma once
// UIEvent: the event of a UI control, in two tiers. Persistent listeners are bound when a screen
// is set up; runtime listeners are added by code. RemoveAllListeners drops only runtime ones.
// Invoke runs persistent listeners first, then runtime ones, over a snapshot of both.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine::ui {

template <class... Args>
class UIEvent {
 public:
  using Handler = Delegate<void(Args...)>;

  void AddListener(Handler handler) { runtime_.Add(std::move(handler)); }
  void RemoveListener(const Handler& handler) { runtime_.Remove(handler); }
  void RemoveAllListeners() { runtime_.Clear(); }
  // A listener bound by the screen's set-up; it stays through RemoveAllListeners.
  void AddPersistentListener(Handler handler) { persistent_.Add(std::move(handler)); }
  std::size_t GetPersistentEventCount() const { return persistent_.Count(); }
  std::size_t GetRuntimeEventCount() const { return runtime_.Count(); }
  void Invoke(Args... args) const {
    persistent_.Invoke(args...);
    runtime_.Invoke(args...);
  }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
};

}  // namespace engine::ui
