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
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/InsertionOrderedMap.h"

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
    // The mark and the length written as one piece.
    char head[1 + sizeof(std::uint32_t)];
    head[0] = '\1';
    const std::uint32_t size = static_cast<std::uint32_t>(value.size());
    std::memcpy(head + 1, &size, sizeof size);
    key_.append(head, sizeof head);
    key_.append(value);
  }
  void AddFlag(bool flag) { key_.push_back(flag ? '\3' : '\2'); }
  // Every name and value of a dictionary of texts, in order, each as a part: the key of a piece
  // priced by all its parts, written in one go (its length counted first).
  template <class Dictionary>
  void AddNamesAndValues(const Dictionary& dictionary) {
    constexpr std::size_t kHead = 1 + sizeof(std::uint32_t);
    std::size_t size = key_.size();
    for (const auto& [name, value] : dictionary) size += 2 * kHead + name.size() + value.size();
    std::size_t at = key_.size();
    key_.resize(size);
    char* out = key_.data();
    auto put = [&](const std::string& text) {
      out[at] = '\1';
      const std::uint32_t length = static_cast<std::uint32_t>(text.size());
      std::memcpy(out + at + 1, &length, sizeof length);
      std::memcpy(out + at + kHead, text.data(), text.size());
      at += kHead + text.size();
    };
    for (const auto& [name, value] : dictionary) {
      put(name);
      put(value);
    }
  }

  // What is kept under the key written; null when nothing is.
  const Found* Find() const { return pieces_.Find(key_); }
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
  // The hash of a key: four lanes of eight bytes a step, independent of each other, so that a key
  // of a few hundred bytes (a piece's parts) is hashed in a few dozen multiplications that do not
  // wait on each other, where the standard hash takes the bytes a word at a time.
  struct KeyHash {
    static std::uint64_t Load(const char* p) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      return word;
    }
    static std::uint64_t Lane(std::uint64_t lane, std::uint64_t word) {
      lane = (lane ^ word) * 0x9E3779B97F4A7C15ull;
      return (lane << 31) | (lane >> 33);
    }
    std::size_t operator()(const std::string& key) const noexcept {
      const char* p = key.data();
      std::size_t n = key.size();
      std::uint64_t a = 0xC2B2AE3D27D4EB4Full ^ n, b = 0x165667B19E3779F9ull, c = 0xD6E8FEB86659FD93ull,
                    d = 0x27D4EB2F165667C5ull;
      for (; n >= 32; p += 32, n -= 32) {
        a = Lane(a, Load(p));
        b = Lane(b, Load(p + 8));
        c = Lane(c, Load(p + 16));
        d = Lane(d, Load(p + 24));
      }
      for (; n >= 8; p += 8, n -= 8) a = Lane(a, Load(p));
      if (n > 0) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, n);
        b = Lane(b, tail);
      }
      std::uint64_t h = a ^ ((b << 17) | (b >> 47)) ^ ((c << 29) | (c >> 35)) ^ ((d << 43) | (d >> 21));
      // The last mix of MurmurHash3's 64-bit finaliser: every bit of the lanes reaches every bit.
      h ^= h >> 33;
      h *= 0xFF51AFD7ED558CCDull;
      h ^= h >> 33;
      h *= 0xC4CEB9FE1A85EC53ull;
      h ^= h >> 33;
      return static_cast<std::size_t>(h);
    }
  };
  // Open addressing over a power of two with each key's hash kept (no division to find a bucket,
  // a key compared only when its hash matches).
  engine::InsertionOrderedMap<std::string, Found, KeyHash> pieces_;
  std::string key_;
  std::uint64_t version_ = 0;
};

}  // namespace DuduverudIzeriv::router_kit
