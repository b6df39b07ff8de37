#pragma once
// LazyEvent: an engine::Event held behind a pointer made with its first handler, for objects
// made by the thousand whose events mostly never get one (a piece of furniture has fourteen).
// Half the size of an event (one pointer); read and used as one: Add, Remove, Set, Clear,
// Contains, Count, Empty, +=, -=, Invoke, InvokeGuarded, Subscribe. Like an event, a copy starts
// without listeners.

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"

namespace DuduverudIzeriv {

template <class... Args>
class LazyEvent {
 public:
  using Event = engine::Event<Args...>;
  using Handler = typename Event::Handler;

  LazyEvent() = default;
  LazyEvent(const LazyEvent&) : LazyEvent() {}
  LazyEvent& operator=(const LazyEvent&) { return *this; }
  LazyEvent(LazyEvent&&) noexcept = default;
  LazyEvent& operator=(LazyEvent&&) noexcept = default;

  void Add(Handler handler) { Made().Add(std::move(handler)); }
  bool Remove(const Handler& handler) { return event_ && event_->Remove(handler); }
  void Set(Handler handler) {
    if (handler)
      Made().Set(std::move(handler));
    else
      Clear();
  }
  void Clear() {
    if (event_) event_->Clear();
  }
  bool Contains(const Handler& handler) const { return event_ && event_->Contains(handler); }
  std::size_t Count() const { return event_ ? event_->Count() : 0; }
  bool Empty() const { return Count() == 0; }
  LazyEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  LazyEvent& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }
  void Invoke(Args... args) const {
    if (event_) event_->Invoke(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
  void InvokeGuarded(std::string_view context, Args... args) const {
    if (event_) event_->InvokeGuarded(context, args...);
  }
  [[nodiscard]] engine::Subscription Subscribe(Handler handler) { return Made().Subscribe(std::move(handler)); }

 private:
  Event& Made() {
    if (!event_) event_ = std::make_unique<Event>();
    return *event_;
  }
  std::unique_ptr<Event> event_;
};

}  // namespace DuduverudIzeriv
