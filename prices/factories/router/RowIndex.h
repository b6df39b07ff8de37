#pragma once
// RowIndex: the row numbers of a price list by a key made of the rows' normalised texts, each
// key's rows in list order, so that a look-up that returns the first matching row (or walks the
// rows of one key) takes one hash look-up instead of a scan of the list. Made once, on the first
// look-up after the list changed; the owner clears it together with the texts it was made from.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace DuduverudIzeriv::router_kit {

class RowIndex {
 public:
  // Appends one text to a key. Each text goes in with its length, so no two lists of texts make
  // the same key.
  static void AddPart(std::string& key, std::string_view text) {
    key += std::to_string(text.size());
    key += ':';
    key.append(text);
  }
  // `keyOf(i, key)` writes row i's key into the empty `key` and tells whether the row can match
  // a key at all (a row with an absent text matches none).
  template <class KeyOf>
  void Build(std::size_t rows, KeyOf keyOf) {
    rows_.clear();
    rows_.reserve(rows);
    std::string key;
    for (std::size_t i = 0; i < rows; ++i) {
      key.clear();
      if (keyOf(i, key)) rows_[key].push_back(static_cast<std::uint32_t>(i));
    }
    built_ = true;
  }
  bool Built() const { return built_; }
  void Clear() {
    rows_.clear();
    built_ = false;
  }
  // The rows of `key` in list order; null when none has it.
  const std::vector<std::uint32_t>* Rows(const std::string& key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
  }

 private:
  bool built_ = false;
  std::unordered_map<std::string, std::vector<std::uint32_t>> rows_;
};

}  // namespace DuduverudIzeriv::router_kit
