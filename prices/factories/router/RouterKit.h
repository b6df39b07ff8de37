#pragma once
// The helpers every factory price router shares: its texts (lower case, trimming, replacing,
// splitting), its numbers (whole prices, invariant parsing, the text of a size in a line key),
// the checked reads of a parts dictionary, and the error a rule raises when a value has a form
// it cannot price, with the guard of the routers that catch such errors.
//
// Texts are UTF-8. Lower case is Unicode lower case (Cyrillic included, "Ё" to "ё"); white space is
// Unicode white space, the no-break space U+00A0 included. Comparisons are exact on the code
// points: Latin "x" and Cyrillic "х" differ.

#include <exception>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "prices/model/PartsDictionary.h"

namespace DuduverudIzeriv::router_kit {

/* TEXTS */

// Unicode lower case.
std::string Lower(std::string_view text);
// Without white space at both ends.
std::string Trim(std::string_view text);
// Lower(Trim(text)): the form keys and names are compared in.
std::string Norm(std::string_view text);
// Norm(text) written into `out`, whose storage is reused: a look-up that normalises its key into
// a kept buffer makes no new text. Tells whether the result is lower case as
// engine::TextCase::IsLower tells it.
bool NormTo(std::string_view text, std::string& out);
// Every occurrence of `from` replaced by `to`, left to right, not rescanning what was put in
// ("    " with "  " -> " " gives "  "). An empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// ReplaceAll done on `text` itself, which stays as it is (no new text) when `from` is not in it.
void ReplaceAllIn(std::string& text, std::string_view from, std::string_view to);
// Every occurrence of `what` removed (an empty `what` removes nothing).
std::string RemoveAll(std::string_view text, std::string_view what);
// RemoveAll of each word in turn, done in place: `text` keeps its storage.
void RemoveEach(std::string& text, std::initializer_list<std::string_view> words);
class BytePairs;
// The same with `pairs`, a sieve of the text's byte pairs (one that holds more lets more
// through), kept a sieve of the text as the words are removed.
void RemoveEach(std::string& text, BytePairs& pairs, std::initializer_list<std::string_view> words);
// Every run of white space replaced by one blank, ends trimmed.
std::string CollapseWhiteSpace(std::string_view text);
// CollapseWhiteSpace written into `out` (not `text`'s storage), whose storage is reused.
void CollapseWhiteSpaceTo(std::string_view text, std::string& out);
// The pieces between the separators, empty pieces kept ("a||b" -> "a", "", "b"; "" -> "").
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces between single blanks, empty ones kept.
std::vector<std::string> Words(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
// The pairs of neighbouring bytes a text holds, as a 256-bit sieve: a part with a pair the text
// lacks is surely not in it, so that many parts are tested against one text with a few bit tests
// each and a search only where the sieve lets them through.
class BytePairs {
 public:
  explicit BytePairs(std::string_view text) { Fill(text); }
  void Fill(std::string_view text);
  // Adds one pair (the sieve may hold more pairs than the text: that only lets more through).
  void Add(char a, char b) {
    const unsigned slot = Slot(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
    bits_[slot >> 6] |= 1ull << (slot & 63u);
  }
  // False when `part` is surely not in the text (a part shorter than two bytes may always be).
  bool MayHold(std::string_view part) const;
  // Contains, asked of the sieve first.
  bool Contains(std::string_view text, std::string_view part) const { return MayHold(part) && router_kit::Contains(text, part); }

 private:
  static unsigned Slot(unsigned char a, unsigned char b) { return (a * 31u + b) & 0xFFu; }
  unsigned long long bits_[4] = {0, 0, 0, 0};
};
// The colour of a texture or material name: Norm with every ".png" removed afterwards.
std::string ColourText(std::string_view text);

/* NUMBERS */

// `value` brought to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfToEven(float value);
// An integer with optional surrounding white space and sign; false for anything else.
bool ParseInt(std::string_view text, int& value);
// A decimal written with "." (and, when `acceptComma`, with "," instead), white space around
// allowed; false (value unchanged) for anything else and for values that are no finite float.
bool ParseDecimal(std::string_view text, float& value, bool acceptComma = false);
// The shortest text that reads back as the same float, with ".": 2000 -> "2000", 0.6 -> "0.6".
std::string DefaultFloatText(float value);
// percent / 100 × value + value, in single precision in that order.
float AddPercentToValue(float value, float percent);

/* RULE FAILURES */

// A value of the parts dictionary or of a price row that a rule cannot price (a missing key the
// rule needs, a malformed value).
class PriceRuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value of `key`, or none when the key is absent.
const std::string* Find(const PartsDictionary& parts, std::string_view key);
// The value of `key`; PriceRuleError when the key is absent.
const std::string& Need(const PartsDictionary& parts, std::string_view key);
// The `index`-th piece of `text` split at `separator`; PriceRuleError when there are fewer.
std::string NeedPiece(std::string_view text, std::string_view separator, std::size_t index);
// Whether the additional part of `key` is chosen: present, and not "Отсутствует".
bool IsChosen(const PartsDictionary& parts, std::string_view key);

// Runs the rules of a router that catches its failures: any error is logged with the router's
// name and the pricing gives `onFailure`.
template <class Rules>
float GuardPricing(std::string_view routerName, float onFailure, Rules&& rules) {
  try {
    return rules();
  } catch (const std::exception& e) {
    engine::Log::Error("[" + std::string(routerName) + "] " + e.what());
  }
  return onFailure;
}

}  // namespace DuduverudIzeriv::router_kit
