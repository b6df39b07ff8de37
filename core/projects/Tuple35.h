#pragma once
// Tuple35: a plain pair with read-write First and Second.

#include <utility>

namespace DuduverudIzeriv {

template <class T1, class T2>
struct Tuple35 {
  Tuple35() = default;
  Tuple35(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
  T1 First{};
  T2 Second{};
};

}  // namespace DuduverudIzeriv
