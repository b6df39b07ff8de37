#include "engine/core/NumberFormat.h"

#include <algorithm>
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

  // printf rounds the exact binary value to nearest, ties to even.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  std::string text(buffer);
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
