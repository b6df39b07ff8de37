/*
 * Tests a value against a condition typed as text: the number is read from a copy stripped of
 * signs and blanks, and the comparison is then chosen by the signs in the untouched text.
 */
#include "smarthome/model/sensors/FloatPredicate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

// The predicate without its signs and blanks, read as a float.
bool ReadNumber(std::string text, float& out) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '<' || c == '>' || c == '=' || c == ' '; }),
             text.end());
  // from_chars takes only a point as the decimal separator, so "<= 20,5" is read as 20.5.
  std::replace(text.begin(), text.end(), ',', '.');
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, out);
  // The whole text must be used up, so "5kg" fails; the finite test drops "inf" and "nan", which
  // from_chars accepts.
  return error == std::errc() && end == last && std::isfinite(out);
}

}  // namespace

bool FloatPredicate::CompareWithPredicate(float value) const {
  if (predicate.empty()) return true;
  float x = 0;
  if (!ReadNumber(predicate, x)) {
    engine::Log::Error("Incorrect Value");
    return true;
  }
  const bool orEqual = predicate.find('=') != std::string::npos;
  if (predicate.find('<') != std::string::npos) return orEqual ? value <= x : value < x;
  if (predicate.find('>') != std::string::npos) return orEqual ? value >= x : value > x;
  // Without an angle sign, "=3" and a bare "3" both ask for exact equality.
  return value == x;
}

}  // namespace DuduverudIzeriv
