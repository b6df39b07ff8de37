#pragma once
// Multicast events and one-shot action lists.
// Handlers may repeat; Remove takes one occurrence (the last added); Invoke runs a snapshot of
// the list, so a handler may add or remove handlers, itself included, while it runs.

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

namespace detail {
// Logs an exception that escaped a guarded handler (kind exception); defined with the log.
void ReportHandlerException(std::exception_ptr error, std::string_view context);
}  // namespace detail

class Subscription;

template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event() = default;
  // Listeners are never copied: a copy of an object starts with empty events.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) state_ = std::exchange(other.state_, nullptr);
    return *this;
  }

  void Add(Handler handler) {
    State& state = Ensure();
    if (List* list = Unshared(state)) {
      list->push_back(std::move(handler));
      return;
    }
    auto next = state.list ? std::make_shared<List>(*state.list) : std::make_shared<List>();
    next->push_back(std::move(handler));
    state.list = std::move(next);
  }

  // Removes the last occurrence; returns false when the handler was not there.
  bool Remove(const Handler& handler) { return state_ && RemoveFrom(*state_, handler); }

  // Replaces every handler by this one (an empty delegate clears the list).
  void Set(Handler handler) {
    if (!handler) {
      Clear();
      return;
    }
    auto next = std::make_shared<List>();
    next->push_back(std::move(handler));
    Ensure().list = std::move(next);
  }

  void Clear() {
    if (state_) state_->list = nullptr;
  }
  bool Contains(const Handler& handler) const {
    if (const List* list = Current())
      for (const auto& h : *list)
        if (h == handler) return true;
    return false;
  }
  std::size_t Count() const {
    const List* list = Current();
    return list ? list->size() : 0;
  }
  bool Empty() const { return Count() == 0; }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  // Runs the handlers present when the call began; an exception stops the walk and propagates.
  void Invoke(Args... args) const {
    if (!state_) return;
    const std::shared_ptr<const List> snapshot = state_->list;
    if (!snapshot) return;
    for (const auto& h : *snapshot) h(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  // Like Invoke, but an exception of one handler is logged and the next handler still runs.
  void InvokeGuarded(std::string_view context, Args... args) const {
    if (!state_) return;
    const std::shared_ptr<const List> snapshot = state_->list;
    if (!snapshot) return;
    for (const auto& h : *snapshot) {
      try {
        h(args...);
      } catch (...) {
        detail::ReportHandlerException(std::current_exception(), context);
      }
    }
  }

  // Adds the handler and returns a subscription that removes it when destroyed.
  [[nodiscard]] Subscription Subscribe(Handler handler);

 private:
  using List = std::vector<Handler>;
  // Made on the first handler: most events of most objects never get one, so an event costs
  // no allocation until then. A null list is an empty one.
  struct State {
    std::shared_ptr<const List> list;
  };
  State& Ensure() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }
  const List* Current() const { return state_ ? state_->list.get() : nullptr; }
  // The list to change in place when no Invoke is walking it, else null (copy on write).
  static List* Unshared(State& state) {
    return state.list && state.list.use_count() == 1 ? const_cast<List*>(state.list.get()) : nullptr;
  }
  static bool RemoveFrom(State& state, const Handler& handler) {
    if (!state.list) return false;
    for (auto i = state.list->size(); i-- > 0;) {
      if ((*state.list)[i] == handler) {
        if (List* list = Unshared(state)) {
          list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
          return true;
        }
        auto next = std::make_shared<List>(*state.list);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        state.list = std::move(next);
        return true;
      }
    }
    return false;
  }

  std::shared_ptr<State> state_;
};

// Removes its handler from its event on destruction; safe if the event is gone first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> alive, std::function<void()> remove)
      : alive_(std::move(alive)), remove_(std::move(remove)) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      alive_ = std::move(other.alive_);
      remove_ = std::move(other.remove_);
      other.remove_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (remove_ && !alive_.expired()) remove_();
    remove_ = nullptr;
    alive_.reset();
  }
  bool Active() const { return remove_ && !alive_.expired(); }

 private:
  std::weak_ptr<void> alive_;
  std::function<void()> remove_;
};

template <class... Args>
Subscription Event<Args...>::Subscribe(Handler handler) {
  Add(handler);
  std::weak_ptr<State> weak = state_;
  return Subscription(weak, [weak, handler] {
    if (auto state = weak.lock()) RemoveFrom(*state, handler);
  });
}

// A list of actions that run once: Invoke takes the list out first, so actions added while it
// runs wait for the next Invoke.
class ActionList {
 public:
  void Add(std::function<void()> action) {
    if (action) actions_.push_back(std::move(action));
  }
  ActionList& operator+=(std::function<void()> action) {
    Add(std::move(action));
    return *this;
  }
  void Invoke() {
    std::vector<std::function<void()>> run;
    run.swap(actions_);
    for (auto& a : run) a();
  }
  void Clear() { actions_.clear(); }
  bool Empty() const { return actions_.empty(); }
  std::size_t Count() const { return actions_.size(); }

 private:
  std::vector<std::function<void()>> actions_;
};

}  // namespace engine
