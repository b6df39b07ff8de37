// The insertion-ordered map against a plain reference (a list of pairs searched by key): many keys
// (the index grows), erases in the middle, reserves, copies, and a hash that sends every key to
// one slot, so that every look-up walks the probe; and maps of a few entries. The keys are set by
// key, through the hash made beforehand or through their entries' positions, and all looked up
// again through the hash made beforehand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/InsertionOrderedMap.h"

namespace {

struct OneSlot {
  std::size_t operator()(const std::string&) const { return 7; }
};

template <class Map>
void ExpectLike(Map& map, const std::vector<std::pair<std::string, int>>& reference) {
  ASSERT_EQ(map.size(), reference.size());
  std::size_t n = 0;
  for (const auto& [key, value] : map) {
    EXPECT_EQ(key, reference[n].first);
    EXPECT_EQ(value, reference[n].second);
    ++n;
  }
  for (const auto& [key, value] : reference) {
    ASSERT_NE(map.Find(key), nullptr) << key;
    EXPECT_EQ(*map.Find(key), value) << key;
    EXPECT_TRUE(map.contains(key)) << key;
  }
  // The look-up by a hash made beforehand finds the same entries, and nothing else.
  for (const auto& [key, value] : reference) {
    ASSERT_NE(map.FindHashed(key, map.HashOf(key)), nullptr) << key;
    EXPECT_EQ(map.FindHashed(key, map.HashOf(key)), map.Find(key)) << key;
  }
  EXPECT_EQ(map.FindHashed("нет такого", map.HashOf("нет такого")), nullptr);
}

template <class Map>
void RunAgainstReference() {
  Map map;
  std::vector<std::pair<std::string, int>> reference;
  int sets = 0;
  const auto set = [&](const std::string& key, int value) {
    const auto it = std::find_if(reference.begin(), reference.end(), [&](const auto& e) { return e.first == key; });
    // In turn: by the key, through the hash made beforehand (also as a find-or-add that tells
    // whether the key was new), and through the entry's position (the key copied in, or moved in
    // when it is new and left as it is when found).
    switch (sets++ % 5) {
      case 0: map[key] = value; break;
      case 1: map.GetHashed(key, map.HashOf(key)) = value; break;
      case 4: {
        const auto [entry, added] = map.TryEmplaceHashed(key, map.HashOf(key));
        EXPECT_EQ(added, it == reference.end()) << key;
        *entry = value;
        break;
      }
      case 2: {
        const std::size_t at = map.PositionOf(key);
        EXPECT_EQ(at, static_cast<std::size_t>(it - reference.begin())) << key;
        map.ValueAt(at) = value;
        break;
      }
      default: {
        std::string moved = key;
        const std::size_t at = map.PositionOf(std::move(moved));
        EXPECT_EQ(at, static_cast<std::size_t>(it - reference.begin())) << key;
        if (it != reference.end()) {
          EXPECT_EQ(moved, key) << "a key found is not moved";
        }
        EXPECT_EQ(map.Entry(at).first, key);
        map.ValueAt(at) = value;
      }
    }
    if (it == reference.end())
      reference.emplace_back(key, value);
    else
      it->second = value;
  };
  const auto erase = [&](const std::string& key) {
    const auto it = std::find_if(reference.begin(), reference.end(), [&](const auto& e) { return e.first == key; });
    EXPECT_EQ(map.erase(key), it != reference.end()) << key;
    if (it != reference.end()) reference.erase(it);
  };
  for (int i = 0; i < 300; ++i) set("ключ " + std::to_string(i % 211), i);
  ExpectLike(map, reference);
  for (int i = 0; i < 211; i += 3) erase("ключ " + std::to_string(i));
  erase("нет такого");
  ExpectLike(map, reference);
  EXPECT_EQ(map.Find("ключ 0"), nullptr);
  map.reserve(1000);
  for (int i = 0; i < 120; ++i) set("новый " + std::to_string(i), -i);
  set("ключ 1", 5);  // a known key keeps its place
  ExpectLike(map, reference);
  Map copy = map;
  copy["только в копии"] = 1;
  EXPECT_EQ(map.Find("только в копии"), nullptr);
  EXPECT_NE(copy.Find("только в копии"), nullptr);
  EXPECT_FALSE(copy == map);
  copy.erase("только в копии");
  EXPECT_TRUE(copy == map);
  EXPECT_EQ(copy.TakeEntries(), reference) << "the entries taken out in their order";
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(copy.Find("ключ 1"), nullptr);
  copy["после"] = 3;
  EXPECT_EQ(copy.size(), 1u);
  EXPECT_EQ(*copy.Find("после"), 3);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.Find("ключ 1"), nullptr);
  map["после"] = 2;
  EXPECT_EQ(*map.Find("после"), 2);
  // Cleared after holding hundreds and filled again, past the few entries searched in order: the
  // index made at the size the map had finds every key, in its order, and tells the missing.
  map.clear();
  reference.clear();
  for (int i = 0; i < 40; ++i) set("снова " + std::to_string(i * 7 % 40), i);
  ExpectLike(map, reference);
  EXPECT_EQ(map.Find("ключ 1"), nullptr);
  erase("снова 3");
  ExpectLike(map, reference);
}

TEST(InsertionOrderedMapTest, LooksUpKeepsOrderAndErasesAsAPlainListDoes) {
  RunAgainstReference<engine::InsertionOrderedMap<std::string, int>>();
}

TEST(InsertionOrderedMapTest, KeysOfOneHashAreTold) {
  RunAgainstReference<engine::InsertionOrderedMap<std::string, int, OneSlot>>();
}

// A few entries, searched by their keys in order, and the step to the hash index and back: each
// size from none to eight, growing and then shrinking, with keys that differ in one letter only.
template <class Map>
void RunSmallAgainstReference() {
  Map map;
  std::vector<std::pair<std::string, int>> reference;
  EXPECT_EQ(map.Find("ключ"), nullptr);
  for (int i = 0; i < 8; ++i) {
    const std::string key = "ключ" + std::string(1, static_cast<char>('a' + i));
    EXPECT_EQ(map.Find(key), nullptr) << key;
    map[key] = i;
    reference.emplace_back(key, i);
    ExpectLike(map, reference);
    EXPECT_FALSE(map.contains("ключ")) << i;
    EXPECT_EQ(map.find("ключz"), map.end()) << i;
  }
  while (!reference.empty()) {
    const std::string key = reference[reference.size() / 2].first;
    EXPECT_TRUE(map.erase(key)) << key;
    reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(reference.size() / 2));
    EXPECT_EQ(map.Find(key), nullptr) << key;
    ExpectLike(map, reference);
  }
}

// A map that stays small through erases and reserves, then outgrows the scan: its index is made
// from the entries it holds then, in their order.
template <class Map>
void RunSmallThenLargeAgainstReference() {
  Map map;
  std::vector<std::pair<std::string, int>> reference;
  const auto add = [&](const std::string& key, int value) {
    map[key] = value;
    reference.emplace_back(key, value);
  };
  for (int i = 0; i < 4; ++i) add("k" + std::to_string(i), i);
  EXPECT_TRUE(map.erase("k1"));
  reference.erase(reference.begin() + 1);
  map.reserve(3);
  ExpectLike(map, reference);
  map["k0"] = 10;  // a known key keeps its place
  reference[0].second = 10;
  add("k4", 4);
  ExpectLike(map, reference);
  add("k5", 5);  // the fifth entry: the map is indexed from here
  ExpectLike(map, reference);
  map.reserve(40);
  for (int i = 6; i < 40; ++i) add("k" + std::to_string(i), i);
  ExpectLike(map, reference);
  Map small;
  small.reserve(30);  // a reserve beyond the scan indexes the empty map
  for (int i = 0; i < 30; ++i) small["s" + std::to_string(i)] = i;
  for (int i = 0; i < 30; ++i) ASSERT_NE(small.Find("s" + std::to_string(i)), nullptr) << i;
  EXPECT_EQ(small.size(), 30u);
}

TEST(InsertionOrderedMapTest, AFewEntriesAreFoundAsInALargerMap) {
  RunSmallAgainstReference<engine::InsertionOrderedMap<std::string, int>>();
  RunSmallAgainstReference<engine::InsertionOrderedMap<std::string, int, OneSlot>>();
  RunSmallThenLargeAgainstReference<engine::InsertionOrderedMap<std::string, int>>();
  RunSmallThenLargeAgainstReference<engine::InsertionOrderedMap<std::string, int, OneSlot>>();
}

}  // namespace
