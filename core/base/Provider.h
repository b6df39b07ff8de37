#pragma once
// Provider<I>: how a lower library reaches the component of a higher library that implements its
// interface I. The higher component hands a finder in its creation step; Get() asks it. Several
// implementations of one interface cannot be told apart: the finder handed last is asked.

#include <functional>
#include <utility>

namespace DuduverudIzeriv {

template <class I>
class Provider {
 public:
  Provider() = delete;

  // The implementation in force; null when none was handed or the finder finds none.
  static I* Get() { return finder_ ? finder_() : nullptr; }
  // Replaces the finder; an empty one clears it.
  static void Set(std::function<I*()> finder) { finder_ = std::move(finder); }

 private:
  static inline std::function<I*()> finder_;
};

}  // namespace DuduverudIzeriv
