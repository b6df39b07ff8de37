#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string NumberFormat::ToText(float value) { return General(value, kFloatDigits, ','); }

std::string NumberFormat::ToInvariantText(float value) { return General(value, kFloatDigits, '.'); }

std::string NumberFormat::General(double value, int significantDigits, char decimalSeparator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";
  const int digits = std::clamp(significantDigits, 1, 17);

  // A whole number of at most `digits` digits is written as it is (sizes in millimetres, counts).
  if (digits <= 15 && std::fabs(value) < std::pow(10.0, digits) && value == std::trunc(value)) {
    char whole[24];
    const std::to_chars_result w = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value));
    return std::string(whole, w.ptr);
  }

  // Rounds the exact binary value to nearest, ties to even, and writes it as printf's "%.*e" does
  // in the C locale, without the locale and format parsing of printf.
  char buffer[64];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  std::string text(buffer, written.ptr);
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const std::size_t ePos = text.find('e');
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  std::string mantissa;  // the significant digits without the point
  for (std::size_t i = 0; i < ePos; ++i) {
    if (text[i] != '.') mantissa.push_back(text[i]);
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent > -5 && exponent < digits) {
    if (exponent < 0) {
      out += "0";
      out += decimalSeparator;
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += mantissa;
    } else {
      const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
      if (mantissa.size() <= intDigits) {
        out += mantissa;
        out.append(intDigits - mantissa.size(), '0');
      } else {
        out += mantissa.substr(0, intDigits);
        out += decimalSeparator;
        out += mantissa.substr(intDigits);
      }
    }
    return out;
  }
  out += mantissa.substr(0, 1);
  if (mantissa.size() > 1) {
    out += decimalSeparator;
    out += mantissa.substr(1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + exp;
}

}  // namespace engine
