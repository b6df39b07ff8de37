/*
 * Prices furniture by looking up lower-cased text keys in a flat table. The table comes from a
 * flattened sheet through Read or from an envelope through FillDictionary; both build a new map
 * aside and move it in at the end. The parts overload of GetModulePrice forms the key, asks the
 * single-code overload for the bare price and adds the markup. Keys are lower-cased on filling and
 * on look-up alike, and the two must stay the same or entries stop matching.
 */
#include "prices/Quenvale3dPriceRouter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/JsonUtility.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

// Rows of 3 and 1 cells become 6 cells with a length of {2, 3}: the second row's cell lands at
// index 3, and 4 and 5 stay empty. A null grid leaves both outputs as they were.
void Flatten(const JsonExelData::Grid* grid, std::vector<std::string>& flat, engine::Vector2& length) {
  if (!grid) return;
  std::size_t columns = 0;
  for (const auto& row : *grid) columns = std::max(columns, row.size());
  flat.assign(grid->size() * columns, std::string());
  for (std::size_t i = 0; i < grid->size(); ++i)
    for (std::size_t j = 0; j < (*grid)[i].size(); ++j) flat[i * columns + j] = (*grid)[i][j];
  length = engine::Vector2(static_cast<float>(grid->size()), static_cast<float>(columns));
}

// The float count of a sheet truncated; negative or non-finite counts are 0.
std::size_t Count(float value) {
  // Tested before the cast, which is undefined for NaN, infinities and values of -1 or less. A
  // count of 2.9 becomes 2.
  if (!std::isfinite(value) || value <= 0) return 0;
  return static_cast<std::size_t>(value);
}

}  // namespace

JsonExelData::JsonExelData(const Grid* stringGrid, const Grid* countertopGrid, const Grid* kitchenGrid,
                           const Grid* highModulesGrid) {
  Flatten(stringGrid, stringArray, stringArrayLength);
  Flatten(countertopGrid, countertopArray, countertopArrayLength);
  Flatten(kitchenGrid, kitchenArray, kitchenArrayLength);
  Flatten(highModulesGrid, highModulesArray, highModulesArrayLength);
}

bool Quenvale3dPriceRouter::Read(const std::string& text) {
  // Returns before the text is looked at, so true does not prove that this text was read.
  if (!furnituresPrices.empty()) return true;
  JsonExelData sheet;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, sheet);
  } catch (const std::exception&) {
    return false;
  }
  const std::size_t columns = Count(sheet.stringArrayLength.y);
  if (columns < 2) return false;
  // A sheet claiming more cells than it carries holds empty cells beyond them: only the rows and
  // columns that can hold a cell are made.
  const std::size_t cells = sheet.stringArray.size();
  // Rounds up so that a partly filled last row counts: 7 cells in 3 columns make 3 rows even if
  // the sheet claims 1000. No cells make 0 rows, which is refused below.
  const std::size_t rows = std::min(Count(sheet.stringArrayLength.x), (cells + columns - 1) / columns);
  // At least two columns are kept because row[1] is read for every keyed row; a single cell in a
  // sheet of 5 columns still gives rows of 2.
  const std::size_t kept = std::min(columns, std::max<std::size_t>(cells, 2));
  if (rows == 0) return false;
  std::vector<std::vector<std::string>> grid(rows, std::vector<std::string>(kept));
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < kept; ++j)
      if (const std::size_t at = i * columns + j; at < sheet.stringArray.size() && !sheet.stringArray[at].empty())
        grid[i][j] = sheet.stringArray[at];
  std::unordered_map<std::string, float> table;
  for (const auto& row : grid) {
    if (row[0].empty()) continue;
    std::string key = engine::TextCase::ToLower(row[0]);
    // Checked before the price is parsed, so a repeated key cannot fail the sheet: "A1" with
    // "12,5" followed by "a1" with "x" reads as 12.5.
    if (table.contains(key)) continue;
    float price = 0.0f;
    if (!row[1].empty() && !ParseInvariantPrice(row[1], price)) return false;
    table.emplace(std::move(key), price);
  }
  if (table.empty()) return false;
  // Members change only from here on, after the last return of false.
  furnituresPrices = std::move(table);
  stringArray = std::move(grid);
  return true;
}

std::string Quenvale3dPriceRouter::ToJson(std::string& routerName) {
  routerName = GetSceneObject().GetName();
  JsonPriceData data;
  data.title = routerName;
  data.pricesDictionary = furnituresPrices;
  return data.ToJson();
}

// Unlike Read, this replaces a table that is already filled, and an empty envelope empties it. The
// grid kept from a sheet is not touched.
void Quenvale3dPriceRouter::FillDictionary(const JsonPriceData& data) {
  std::unordered_map<std::string, float> table;
  table.reserve(data.pricesDictionary.size());
  for (const auto& [key, price] : data.pricesDictionary) table.emplace(engine::TextCase::ToLower(key), price);
  furnituresPrices = std::move(table);
}

// For carcass "K60" and set "Lux" the key "K60 Lux" is tried first, then "K60". Zero counts as not
// found, so a pair listed at 0 also falls back to the carcass. Without a carcass the markup is
// applied to 0.
float Quenvale3dPriceRouter::GetModulePrice(const PartsDictionary& parts) {
  static const std::string kCarcass = "Корпус", kSet = "Комплексный";
  const auto carcassIt = parts.find(kCarcass);
  if (carcassIt == parts.end() || carcassIt->second.empty()) return GetPriceWithMarkup(0.0f, markup_);
  const auto setIt = parts.find(kSet);
  const bool hasSet = setIt != parts.end() && !setIt->second.empty();
  // Pricing runs for every piece on every change: the look-up keys reuse per-thread buffers.
  thread_local std::string key;
  key.assign(carcassIt->second);
  if (hasSet) key.append(" ").append(setIt->second);
  float price = GetModulePrice(key);
  if (price == 0.0f && hasSet) price = GetModulePrice(carcassIt->second);
  return GetPriceWithMarkup(price, markup_);
}

// Gives the price without markup; an unknown code and one listed at 0 both answer 0.
float Quenvale3dPriceRouter::GetModulePrice(const std::string& vendorCode) {
  // A buffer separate from the caller's: the parts overload passes its own key buffer as
  // vendorCode, which is read while this one is written.
  thread_local std::string lower;
  engine::TextCase::ToLower(vendorCode, lower);
  const auto it = furnituresPrices.find(lower);
  return it != furnituresPrices.end() ? it->second : 0.0f;
}

float Quenvale3dPriceRouter::GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) {
  (void)vendorCodes, (void)parts;
  throw std::logic_error("Quenvale3dPriceRouter does not price by vendor codes and parts");
}

}  // namespace DuduverudIzeriv
