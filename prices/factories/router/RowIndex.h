#pragma once
// RowIndex: the row numbers of a price list by a key made of the rows' normalised texts, each
// key's rows in list order, so that a look-up that returns the first matching row (or walks the
// rows of one key) takes one hash look-up instead of a scan of the list. Made once, on the first
// look-up after the list changed; the owner clears it together with the texts it was made from.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::router_kit {

class RowIndex {
 public:
  // Appends one text to a key. Each text goes in with its length, so no two lists of texts make
  // the same key.
  static void AddPart(std::string& key, std::string_view text) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, text.size());
    key.append(digits, written.ptr);
    key += ':';
    key.append(text);
  }
  // Appends one text made of `prefix` and `text`, as AddPart of the two joined.
  static void AddPart(std::string& key, std::string_view prefix, std::string_view text) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, prefix.size() + text.size());
    key.append(digits, written.ptr);
    key += ':';
    key.append(prefix);
    key.append(text);
  }
  // Appends the text normalised (router_kit::Norm), `prefix` before it; `scratch` holds the
  // normalised text, so that a key made again and again makes no text of its own.
  static void AddNormalisedPart(std::string& key, std::string_view text, std::string& scratch,
                                std::string_view prefix = {}) {
    router_kit::NormTo(text, scratch);
    AddPart(key, prefix, scratch);
  }
  // The key of the texts normalised, in order, written into a text the thread keeps (valid until
  // the thread's next NormalisedKey).
  static const std::string& NormalisedKey(std::initializer_list<std::string_view> texts) {
    thread_local std::string key, scratch;
    key.clear();
    for (const std::string_view text : texts) AddNormalisedPart(key, text, scratch);
    return key;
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
