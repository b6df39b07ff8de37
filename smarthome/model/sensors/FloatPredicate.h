#pragma once
// FloatPredicate: a comparison written as text, a sign followed by a number ("<=20", ">5", "=3").

#include <string>

namespace DuduverudIzeriv {

struct FloatPredicate {
  std::string predicate;

  // An empty predicate passes; so does one whose number cannot be read, which is logged as
  // "Incorrect Value". The number is read with "." or "," as its decimal separator.
  bool CompareWithPredicate(float value) const;
};

}  // namespace DuduverudIzeriv
