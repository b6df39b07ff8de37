#pragma once
// What the older Nrx readers share when they compile sheet grids into a price dictionary: the
// grids of a sheet text, the reading of a price cell, and the dictionary being compiled (a new
// one, which takes the reader's place only when the whole compile ends; a key entered twice
// ends it).
//
// Numbers are read and written with the invariant point, a comma accepted as the decimal mark, so
// that a list compiled on any device gives the same keys.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv::nrx_old {

// Row by column; a cell that was empty in the price list is absent.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

// A compile that cannot go on: the bad cell or key and where it stands.
class CompileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The grid of a flat array (the cells row after row) of `length` x rows by y columns (truncated),
// empty texts left out. CompileError when the array holds fewer cells than the grid.
Grid MakeGrid(const std::vector<std::string>& flat, float rows, float columns, const char* what);

// A price cell as a whole number (halves to even); an absent cell 0; CompileError for a text that
// is no number.
float CellPrice(const std::optional<std::string>& cell, const char* grid, std::size_t row, std::size_t column);
// The cell, or none when the row is shorter.
const std::optional<std::string>& CellAt(const Grid& grid, std::size_t row, std::size_t column);

// The dictionary being compiled, in the order of its keys.
class CompiledPrices {
 public:
  // Whether the keys' order is kept (Table) or only the keys (Flat, for a reader that takes them
  // into a hash map, which has no order).
  enum class Order { Kept, None };
  explicit CompiledPrices(Order order = Order::Kept) : order_(order) {}

  // The key (trailing white space removed, lower-cased) with its price; CompileError when the key
  // is already there.
  void Add(const std::string& key, float price);
  // The same, only when the key is not there yet (the first price stays).
  void AddIfAbsent(const std::string& key, float price);
  // Add (or, with `ifAbsent`, AddIfAbsent) of the key the pieces make joined.
  void AddJoined(std::initializer_list<std::string_view> pieces, float price, bool ifAbsent);
  // The same for pieces in lower case already, each of which lowers letter by letter
  // (LowersByLetter): the key is their join with its trailing white space
  // removed, entered without lowering it again.
  void AddLowerJoined(std::initializer_list<std::string_view> pieces, float price, bool ifAbsent);
  bool Has(const std::string& key) const;
  // Room for `keys` keys (a compile expects about as many as the one before it made).
  void Reserve(std::size_t keys) {
    if (order_ == Order::Kept)
      table_.reserve(keys);
    else
      flat_.reserve(keys);
  }
  // The keys in their order (Order::Kept), or the keys alone (Order::None); the other is empty.
  const OrderedMap<std::string, float>& Table() const { return table_; }
  OrderedMap<std::string, float>& Table() { return table_; }
  std::unordered_map<std::string, float>& Flat() { return flat_; }

  // The key form: trailing white space removed, lower-cased.
  static std::string KeyOf(const std::string& key);

 private:
  Order order_;
  OrderedMap<std::string, float> table_;
  std::unordered_map<std::string, float> flat_;
  // Enters key_ (in its key form) with its price.
  void Enter(float price, bool ifAbsent);

  // The key being entered, in its key form, and a joined key before it is lowered; kept between
  // keys.
  std::string key_, joined_;
};

// The text without its trailing white space.
std::string TrimEnd(const std::string& text);
// Whether lower case lowers the text letter by letter, each letter on its own (a text of ASCII
// and Cyrillic U+0400..U+045F alone, which engine::TextCase lowers itself): the lower case of a
// text joined of such texts is then their lower cases joined, so that texts lowered once make
// many keys without lowering each.
bool LowersByLetter(std::string_view text);
// Every run of the Russian letters а–я (either case, not ё) and of the ASCII characters of `also`
// removed; with `latin`, also the Latin letters a–z in either case.
std::string StripLetters(const std::string& text, const std::string& also, bool latin = false);

}  // namespace DuduverudIzeriv::nrx_old
