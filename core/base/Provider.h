#pragma once
// Provider<I>: how a lower library reaches the component of a higher library that implements its
// interface I. The higher component hands a finder in its creation step; Get() asks it. Several
// implementations of one interface cannot be told apart: the finder handed last is asked.
//
// Every interface whose Get() is linked into a program is listed among the program's seams
// (Seams()), so that a check can build the start scene and name the seams nobody hands.

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

// One interface that linked code asks for: its unqualified name and whether it is handed now.
struct Seam {
  std::string name;
  bool (*handed)() = nullptr;
};

// The seams of the linked program, sorted by name (registered before main).
std::vector<Seam> Seams();

namespace detail {
bool RegisterSeam(const std::type_info& type, bool (*handed)());
}  // namespace detail

template <class I>
class Provider {
 public:
  Provider() = delete;

  // The implementation in force; null when none was handed or the finder finds none.
  static I* Get() {
    (void)registered_;
    return finder_ ? finder_() : nullptr;
  }
  // Replaces the finder; an empty one clears it.
  static void Set(std::function<I*()> finder) { finder_ = std::move(finder); }

 private:
  static bool Handed() { return finder_ && finder_() != nullptr; }

  static inline std::function<I*()> finder_;
  // Made with the first use of Get() in the linked code, before main.
  static inline const bool registered_ = detail::RegisterSeam(typeid(I), &Handed);
};

}  // namespace DuduverudIzeriv
