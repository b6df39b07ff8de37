#pragma once
// StampedOptional<T>: a std::optional<T> whose Stamp() changes with every call that may change it
// (engine::ChangeStamp): an assignment, reset or emplace, and any non-const access to its value
// (operator->, operator*, value()), which hands out a way to change what it holds. A router keeps
// its price list's sections in these, so that the pricings it keeps can tell, by the stamps, that
// no section was replaced or reached for a change since they were priced. Its const accesses
// touch nothing; read through a `const std::optional<T>&` it is the plain optional.

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/ChangeStamp.h"

namespace DuduverudIzeriv::router_kit {

template <class T>
class StampedOptional : public std::optional<T> {
  using Base = std::optional<T>;

 public:
  StampedOptional() = default;
  StampedOptional(const T& value) : Base(value) {}
  StampedOptional(T&& value) : Base(std::move(value)) {}
  StampedOptional(std::nullopt_t) {}
  StampedOptional(const Base& value) : Base(value) {}
  StampedOptional(Base&& value) : Base(std::move(value)) {}
  StampedOptional(const StampedOptional&) = default;
  StampedOptional(StampedOptional&&) = default;

  StampedOptional& operator=(const StampedOptional& other) {
    Base::operator=(static_cast<const Base&>(other));
    stamp_.Touch();
    return *this;
  }
  StampedOptional& operator=(StampedOptional&& other) {
    Base::operator=(static_cast<Base&&>(other));
    stamp_.Touch();
    other.stamp_.Touch();
    return *this;
  }
  StampedOptional& operator=(std::nullopt_t) {
    reset();
    return *this;
  }
  StampedOptional& operator=(const Base& value) {
    Base::operator=(value);
    stamp_.Touch();
    return *this;
  }
  StampedOptional& operator=(Base&& value) {
    Base::operator=(std::move(value));
    stamp_.Touch();
    return *this;
  }
  StampedOptional& operator=(T value) {
    Base::operator=(std::move(value));
    stamp_.Touch();
    return *this;
  }

  T* operator->() {
    stamp_.Touch();
    return Base::operator->();
  }
  const T* operator->() const { return Base::operator->(); }
  T& operator*() & {
    stamp_.Touch();
    return Base::operator*();
  }
  const T& operator*() const& { return Base::operator*(); }
  T& value() & {
    stamp_.Touch();
    return Base::value();
  }
  const T& value() const& { return Base::value(); }
  void reset() {
    Base::reset();
    stamp_.Touch();
  }
  template <class... Args>
  T& emplace(Args&&... args) {
    stamp_.Touch();
    return Base::emplace(std::forward<Args>(args)...);
  }

  // The plain optional, for the functions that take one.
  const Base& Optional() const { return *this; }
  std::uint64_t Stamp() const { return stamp_.Value(); }

 private:
  engine::ChangeStamp stamp_;
};

}  // namespace DuduverudIzeriv::router_kit
