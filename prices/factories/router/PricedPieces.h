#pragma once
// PricedPieces: what a router's rules found for a piece, kept under the values of the parts
// dictionary the rules read, so that a piece priced again (the price queue reprices every piece
// of the room on every change) is answered by one look-up and the replay of what the rules did
// (the rows taken for its lines, the misses reported) instead of the rules' text work and row
// searches. What a router keeps must follow from the key's values, its price list and its
// settings alone: the router forgets all (Follow, Clear) when the list or a setting the rules
// read changes.
//
// A key is written part by part, each part with its length before it, so that two different
// value lists never write the same key. The kept pieces are bounded: when they reach kMaxPieces
// they are forgotten and kept anew.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace DuduverudIzeriv::router_kit {

template <class Found>
class PricedPieces {
 public:
  static constexpr std::size_t kMaxPieces = std::size_t{1} << 14;

  // The kept pieces answer for `version` (of the list and settings): another version forgets them.
  void Follow(std::uint64_t version) {
    if (version == version_) return;
    pieces_.clear();
    version_ = version;
  }
  void Clear() { pieces_.clear(); }
  std::size_t Size() const { return pieces_.size(); }

  // A new key, written into storage kept between pricings.
  void BeginKey() { key_.clear(); }
  // One part of the key: a text, or none (told apart from the empty text).
  void AddPart(const std::string* value) {
    if (!value) {
      key_.push_back('\0');
      return;
    }
    AddPart(std::string_view(*value));
  }
  void AddPart(std::string_view value) {
    key_.push_back('\1');
    const std::uint32_t size = static_cast<std::uint32_t>(value.size());
    key_.append(reinterpret_cast<const char*>(&size), sizeof size);
    key_.append(value);
  }
  void AddFlag(bool flag) { key_.push_back(flag ? '\3' : '\2'); }

  // What is kept under the key written; null when nothing is.
  const Found* Find() const {
    const auto it = pieces_.find(key_);
    return it == pieces_.end() ? nullptr : &it->second;
  }
  // Keeps `found` under the key written.
  void Keep(Found found) {
    if (pieces_.size() >= kMaxPieces) pieces_.clear();
    pieces_.insert_or_assign(key_, std::move(found));
  }

  // Prices through `price(piece)` while `recording` points at a new piece, then keeps the piece
  // under the key written: also when it failed by a `RuleError` (which a piece of the same values
  // fails by again), kept with the error's text and thrown on; any other failure keeps nothing.
  // Gives what `price` gave.
  template <class RuleError, class Price>
  float PriceAndKeep(Found*& recording, Price&& price) {
    Found piece;
    recording = &piece;
    float result = 0;
    try {
      result = price(piece);
    } catch (const RuleError& e) {
      recording = nullptr;
      piece.failed = true;
      piece.error = e.what();
      Keep(std::move(piece));
      throw;
    } catch (...) {
      recording = nullptr;
      throw;
    }
    recording = nullptr;
    Keep(std::move(piece));
    return result;
  }

 private:
  std::unordered_map<std::string, Found> pieces_;
  std::string key_;
  std::uint64_t version_ = 0;
};

}  // namespace DuduverudIzeriv::router_kit
