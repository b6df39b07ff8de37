#pragma once
// Numbers as text: the general form ("G") with at most 7 significant digits for floats, no
// trailing zeros, scientific notation only for very large or small values ("1E+07", "1E-05").
// Russian culture (user texts) uses a decimal comma: "2,7183"; the invariant form uses ".".

#include <string>

namespace engine {

struct NumberFormat {
  static constexpr int kFloatDigits = 7;

  // User-facing text in the Russian culture: 0.6f -> "0,6", 60.0f -> "60", 1e7f -> "1E+07".
  static std::string ToText(float value);
  // The same form with "." as the decimal separator, for files, URLs and the wire.
  static std::string ToInvariantText(float value);

  // The general form of `value` with at most `significantDigits` digits (1..17); the last digit
  // is rounded half to even on the exact binary value. NaN and infinities give "NaN",
  // "Infinity" and "-Infinity"; negative zero gives "0".
  static std::string General(double value, int significantDigits, char decimalSeparator);
};

}  // namespace engine
