#pragma once
// Delegate: a callable with an identity, so that an event can remove the same handler it was given.
// Identity is (object, method) for member functions, the pointer for free functions, and a fresh
// id for any other callable (a copy of that delegate compares equal, a new lambda does not).

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Delegate;

namespace detail {
std::uint64_t NextDelegateId();
}  // namespace detail

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  // Any callable. A plain function pointer keeps the pointer as identity.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  Delegate(F&& f) : fn_(std::forward<F>(f)) {  // NOLINT(google-explicit-constructor)
    using D = std::decay_t<F>;
    if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
      kind_ = Kind::kFunction;
      SetKey(nullptr, f);
    } else {
      kind_ = Kind::kCallable;
      const std::uint64_t id = detail::NextDelegateId();
      SetKey(nullptr, id);
    }
  }

  // A method bound to an object; equal to any other delegate of the same object and method.
  template <class T, class M>
  Delegate(T* object, M method)
      : fn_([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }),
        kind_(Kind::kMethod) {
    static_assert(std::is_member_function_pointer_v<M>, "Delegate(object, method) needs a member function");
    SetKey(object, method);
  }

  R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  bool operator==(const Delegate& other) const {
    return kind_ != Kind::kNone && kind_ == other.kind_ && target_ == other.target_ && size_ == other.size_ &&
           std::memcmp(key_.data(), other.key_.data(), size_) == 0;
  }

 private:
  enum class Kind : std::uint8_t { kNone, kFunction, kMethod, kCallable };

  template <class K>
  void SetKey(const void* target, const K& key) {
    static_assert(sizeof(K) <= 32, "delegate key too large");
    target_ = target;
    size_ = sizeof(K);
    std::memcpy(key_.data(), &key, sizeof(K));
  }

  std::function<R(Args...)> fn_;
  Kind kind_ = Kind::kNone;
  const void* target_ = nullptr;
  std::size_t size_ = 0;
  std::array<unsigned char, 32> key_{};
};

}  // namespace engine
