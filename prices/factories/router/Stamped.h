#pragma once
// Stamped<T>: a value whose Stamp() changes with every call that may change it
// (engine::ChangeStamp): an assignment, and any non-const access (operator->, operator*), which
// hands out a way to change it. Read through a const access, or as the `const T&` it converts to,
// it touches nothing. A router keeps the settings its rules read in these, so that the pricings
// it keeps can tell by one comparison that no setting was given or reached for a change since
// they were priced, instead of comparing every text of a copy at each pricing.

#include <cstdint>
#include <utility>

#include "engine/core/ChangeStamp.h"

namespace DuduverudIzeriv::router_kit {

template <class T>
class Stamped {
 public:
  // No constructor from a T: a braced list assigned (`stamped = {...}`) is then read as a T alone.
  Stamped() = default;
  Stamped(const Stamped&) = default;
  Stamped(Stamped&&) = default;

  Stamped& operator=(const Stamped& other) {
    value_ = other.value_;
    stamp_.Touch();
    return *this;
  }
  Stamped& operator=(Stamped&& other) {
    value_ = std::move(other.value_);
    stamp_.Touch();
    other.stamp_.Touch();
    return *this;
  }
  Stamped& operator=(T value) {
    value_ = std::move(value);
    stamp_.Touch();
    return *this;
  }

  T* operator->() {
    stamp_.Touch();
    return &value_;
  }
  const T* operator->() const { return &value_; }
  T& operator*() {
    stamp_.Touch();
    return value_;
  }
  const T& operator*() const { return value_; }
  operator const T&() const { return value_; }
  const T& Value() const { return value_; }

  std::uint64_t Stamp() const { return stamp_.Value(); }

 private:
  T value_{};
  engine::ChangeStamp stamp_;
};

}  // namespace DuduverudIzeriv::router_kit
