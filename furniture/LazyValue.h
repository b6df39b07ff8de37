#pragma once
// LazyValue<T>: a value held behind a pointer made when it is first set, for fields of objects
// made by the thousand that most of them never set. Reads go through `->` and `*` and never
// allocate: while nothing was set they see a default-made T. Assigning a T sets it; `Edit` makes
// it for a change in place; `IsSet` tells whether it was ever made. A copy copies the value.

#include <memory>

namespace DuduverudIzeriv {

template <class T>
class LazyValue {
 public:
  LazyValue() = default;
  LazyValue(const LazyValue& other) : value_(Copy(other)) {}
  LazyValue& operator=(const LazyValue& other) {
    if (this != &other) value_ = Copy(other);
    return *this;
  }
  LazyValue(LazyValue&&) noexcept = default;
  LazyValue& operator=(LazyValue&&) noexcept = default;
  LazyValue& operator=(const T& value) {
    Edit() = value;
    return *this;
  }

  const T* operator->() const { return value_ ? value_.get() : &Default(); }
  const T& operator*() const { return *operator->(); }
  operator const T&() const { return *operator->(); }
  T& Edit() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }
  bool IsSet() const { return value_ != nullptr; }

 private:
  static const T& Default() {
    static const T value{};
    return value;
  }
  static std::unique_ptr<T> Copy(const LazyValue& other) {
    return other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
  }
  std::unique_ptr<T> value_;
};

}  // namespace DuduverudIzeriv
