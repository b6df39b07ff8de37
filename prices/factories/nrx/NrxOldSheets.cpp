/*
 * Turns the flat cell texts of a price sheet into a grid of optional cells, reads cells as whole
 * prices and gathers the key and price pairs of one compile. MakeGrid drops empty texts, and
 * CellPrice turns such an absent cell into 0. The Add methods bring a key to its form in key_
 * before Enter stores it in table_ or flat_, as order_ says; Enter alone decides about duplicates.
 * Failures leave as CompileError and may leave a CompiledPrices half filled.
 */
#include "prices/factories/nrx/NrxOldSheets.h"

#include <cmath>

#include "engine/core/TextCase.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::nrx_old {

Grid MakeGrid(const std::vector<std::string>& flat, float rows, float columns, const char* what) {
  // NaN, infinity, zero and negative sizes count as 0 and give an empty grid; 14.9 is cut to 14.
  auto count = [](float v) { return std::isfinite(v) && v > 0 ? static_cast<std::size_t>(v) : std::size_t(0); };
  const std::size_t r = count(rows), c = count(columns);
  // Surplus cells are ignored, but a shortage must stop here because the loops below index flat
  // unchecked: 3 rows by 4 columns need 12 texts, so 11 throw.
  if (r * c > flat.size())
    throw CompileError(std::string("the sheet ") + what + " claims " + std::to_string(r * c) + " cells and holds " +
                       std::to_string(flat.size()));
  Grid grid(r, std::vector<std::optional<std::string>>(c));
  for (std::size_t i = 0; i < r; ++i)
    for (std::size_t j = 0; j < c; ++j)
      if (const std::string& text = flat[i * c + j]; !text.empty()) grid[i][j] = text;
  return grid;
}

float CellPrice(const std::optional<std::string>& cell, const char* grid, std::size_t row, std::size_t column) {
  if (!cell) return 0.0f;
  float value = 0.0f;
  if (!router_kit::ParseDecimal(*cell, value, true))
    throw CompileError(std::string("the cell ") + std::to_string(row + 1) + ", " + std::to_string(column + 1) +
                       " of " + grid + " is no price: \"" + *cell + "\"");
  return router_kit::RoundHalfToEven(value);
}

const std::optional<std::string>& CellAt(const Grid& grid, std::size_t row, std::size_t column) {
  // Static because the function returns a reference, which must outlive the call for a cell
  // outside the grid too.
  static const std::optional<std::string> kAbsent;
  if (row >= grid.size() || column >= grid[row].size()) return kAbsent;
  return grid[row][column];
}

namespace {

// The text up to the end of its last character that is no white space (empty when all is).
std::string_view TrimmedEnd(std::string_view text) {
  const std::string_view trimmed = engine::TextCase::Trim(text);
  if (trimmed.empty()) return {};
  // Trim cuts both ends, so the offset of its result puts the leading blanks back: for " ab " the
  // offset is 1 and the size 2, which keeps the first 3 bytes.
  return text.substr(0, static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size());
}

}  // namespace

std::string TrimEnd(const std::string& text) { return std::string(TrimmedEnd(text)); }

bool LowersByLetter(std::string_view text) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    if (in[i] < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 >= n) return false;
    const unsigned char c = in[i], d = in[i + 1];
    // U+0400..U+043F after 0xD0, U+0440..U+045F after 0xD1: every other byte goes to ICU.
    const bool first = (c == 0xD0) & (static_cast<unsigned>(d - 0x80) < 0x40u);
    // A second byte below 0x80 wraps to a huge unsigned value in the subtraction, so one
    // comparison tests both ends of the range.
    const bool second = (c == 0xD1) & (static_cast<unsigned>(d - 0x80) < 0x20u);
    if (!(first | second)) return false;
    i += 2;
  }
  return true;
}

std::string CompiledPrices::KeyOf(const std::string& key) { return router_kit::Lower(TrimmedEnd(key)); }

void CompiledPrices::Add(const std::string& key, float price) {
  engine::TextCase::ToLower(TrimmedEnd(key), key_);
  Enter(price, false);
}

void CompiledPrices::AddIfAbsent(const std::string& key, float price) {
  engine::TextCase::ToLower(TrimmedEnd(key), key_);
  Enter(price, true);
}

void CompiledPrices::AddJoined(std::initializer_list<std::string_view> pieces, float price, bool ifAbsent) {
  joined_.clear();
  for (const std::string_view piece : pieces) joined_.append(piece);
  engine::TextCase::ToLower(TrimmedEnd(joined_), key_);
  Enter(price, ifAbsent);
}

void CompiledPrices::AddLowerJoined(std::initializer_list<std::string_view> pieces, float price, bool ifAbsent) {
  key_.clear();
  for (const std::string_view piece : pieces) key_.append(piece);
  // Lower case leaves the white space of such texts as it is: trimming the lowered join is
  // trimming the join.
  key_.resize(TrimmedEnd(key_).size());
  Enter(price, ifAbsent);
}

void CompiledPrices::Enter(float price, bool ifAbsent) {
  if (order_ == Order::None) {
    if (!flat_.try_emplace(key_, price).second && !ifAbsent)
      throw CompileError("the price key \"" + key_ + "\" is entered twice");
    return;
  }
  // One look-up: a key already there keeps its place and its price.
  const std::size_t before = table_.size();
  // The index operator inserts a missing key with a default value, so growth of the table shows
  // that the key is new and its price has still to be set.
  float& value = table_[key_];
  if (table_.size() != before) {
    value = price;
    return;
  }
  if (!ifAbsent) throw CompileError("the price key \"" + key_ + "\" is entered twice");
}

bool CompiledPrices::Has(const std::string& key) const {
  return order_ == Order::None ? flat_.count(KeyOf(key)) != 0 : table_.Find(KeyOf(key)) != nullptr;
}

std::string StripLetters(const std::string& text, const std::string& also, bool latin) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (i + 1 < text.size()) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      // In UTF-8 this takes А–п (D0 90 to D0 BF) and р–я (D1 80 to D1 8F); ё is D1 91 and Ё is D0
      // 81, so both stay.
      if ((c == 0xD0 && d >= 0x90 && d <= 0xBF) || (c == 0xD1 && d >= 0x80 && d <= 0x8F)) {
        i += 2;
        continue;
      }
    }
    // Single bytes are compared here, so a byte of a multi-byte character in `also` would cut
    // other characters apart.
    if ((latin && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) || also.find(text[i]) != std::string::npos) {
      ++i;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace DuduverudIzeriv::nrx_old
