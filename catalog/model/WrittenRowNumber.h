#pragma once
// The number of an estimate row as written out: to its hundredths ("7.01" for the first part of
// row 7), not the float's nearest double (7.010000228881836).

#include <cmath>

namespace DuduverudIzeriv {

inline double WrittenRowNumber(float number) { return std::round(static_cast<double>(number) * 100.0) / 100.0; }

}  // namespace DuduverudIzeriv
