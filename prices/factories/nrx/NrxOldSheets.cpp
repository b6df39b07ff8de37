#include "prices/factories/nrx/NrxOldSheets.h"

#include <cmath>

#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::nrx_old {

Grid MakeGrid(const std::vector<std::string>& flat, float rows, float columns, const char* what) {
  auto count = [](float v) { return std::isfinite(v) && v > 0 ? static_cast<std::size_t>(v) : std::size_t(0); };
  const std::size_t r = count(rows), c = count(columns);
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
  static const std::optional<std::string> kAbsent;
  if (row >= grid.size() || column >= grid[row].size()) return kAbsent;
  return grid[row][column];
}

std::string TrimEnd(const std::string& text) {
  const std::string trimmed = router_kit::Trim(text);
  if (trimmed.empty()) return trimmed;
  // Trim removes both ends: put the leading white space back.
  const std::size_t at = text.find(trimmed);
  return text.substr(0, at) + trimmed;
}

std::string CompiledPrices::KeyOf(const std::string& key) { return router_kit::Lower(TrimEnd(key)); }

void CompiledPrices::Add(const std::string& key, float price) {
  const std::string k = KeyOf(key);
  if (table_.Find(k)) throw CompileError("the price key \"" + k + "\" is entered twice");
  table_[k] = price;
}

void CompiledPrices::AddIfAbsent(const std::string& key, float price) {
  const std::string k = KeyOf(key);
  if (!table_.Find(k)) table_[k] = price;
}

bool CompiledPrices::Has(const std::string& key) const { return table_.Find(KeyOf(key)) != nullptr; }

std::string StripLetters(const std::string& text, const std::string& also, bool latin) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (i + 1 < text.size()) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if ((c == 0xD0 && d >= 0x90 && d <= 0xBF) || (c == 0xD1 && d >= 0x80 && d <= 0x8F)) {
        i += 2;
        continue;
      }
    }
    if ((latin && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) || also.find(text[i]) != std::string::npos) {
      ++i;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace DuduverudIzeriv::nrx_old
