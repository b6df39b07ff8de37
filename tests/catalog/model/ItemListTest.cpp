// ItemList: the one-word lists of catalog items (nothing held while empty), used as a vector, and
// the JSON text of items holding them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/ItemList.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {
namespace {

using engine::JsonUtility;

TEST(ItemList, EmptyHoldsNothingAndChangesAsAVector) {
  static_assert(sizeof(ItemList<std::string>) == sizeof(void*), "an item's list is one word");
  ItemList<std::string> list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(list.begin(), list.end());
  EXPECT_EQ(list.data(), nullptr);  // nothing made
  EXPECT_TRUE(list.vec().empty());

  list.push_back("a");
  list.emplace_back("b");
  list = std::vector<std::string>{"a", "b", "c"};
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(list[1], "b");
  EXPECT_EQ(list.front(), "a");
  EXPECT_EQ(list.back(), "c");
  EXPECT_NE(std::find(list.begin(), list.end(), "c"), list.end());
  EXPECT_EQ(list.erase(list.begin()), list.begin());
  EXPECT_EQ(list, (std::vector<std::string>{"b", "c"}));
  list.insert(list.begin() + 1, "x");
  EXPECT_EQ(list, (std::vector<std::string>{"b", "x", "c"}));
  const std::vector<std::string>& asVector = list;
  EXPECT_EQ(asVector.size(), 3u);

  // Emptied by any way, it holds nothing again.
  for (int way = 0; way < 5; ++way) {
    SCOPED_TRACE(way);
    list = {"a", "b"};
    switch (way) {
      case 0: list.clear(); break;
      case 1: list.resize(0); break;
      case 2: list.erase(list.begin(), list.end()); break;
      case 3: list = {}; break;
      default: list.pop_back(), list.pop_back(); break;
    }
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.data(), nullptr);
  }
  list.resize(2);
  EXPECT_EQ(list, (std::vector<std::string>{"", ""}));
}

TEST(ItemList, CopiesTheElementsAndMovesTheList) {
  ItemList<std::string> a = {"один", "два"};
  ItemList<std::string> b = a;
  EXPECT_NE(a.data(), b.data());
  b[0] = "три";
  EXPECT_EQ(a[0], "один");
  EXPECT_FALSE(a == b);
  b = a;
  EXPECT_TRUE(a == b);
  const std::string* held = a.data();
  ItemList<std::string> moved = std::move(a);
  EXPECT_EQ(moved.data(), held);  // the elements stay where they are
  EXPECT_TRUE(a.empty());         // NOLINT: a moved-from list is empty
  a = a;                          // NOLINT: assigning a list to itself keeps it
  b = b;                          // NOLINT
  EXPECT_EQ(b, moved);
}

// The lists few items fill are written and read as the vectors they were: empty ones as [].
TEST(ItemList, ItemsReadAndWriteTheSameJson) {
  Furniture item;
  item.altenatives = {"K:M:41", "K:M:42"};
  item.elementsExclustion = {"x"};
  item.slidingSystem.resize(1);
  item.slidingSystem[0].name = "Купе";
  const std::string json = JsonUtility::ToJson(item);
  for (const char* pair : {R"("altenatives":["K:M:41","K:M:42"])", R"("elementsExclustion":["x"])",
                           R"("furnitureTextures":[])", R"("compositions":[])"})
    EXPECT_NE(json.find(pair), std::string::npos) << pair;
  EXPECT_NE(json.find(R"("slidingSystem":[{)"), std::string::npos);

  const Furniture back = JsonUtility::FromJson<Furniture>(json);
  EXPECT_EQ(JsonUtility::ToJson(back), json);
  EXPECT_EQ(back.altenatives, (std::vector<std::string>{"K:M:41", "K:M:42"}));
  EXPECT_EQ(back.slidingSystem.size(), 1u);
  EXPECT_EQ(back.slidingSystem[0].name, "Купе");
  EXPECT_EQ(back.furnitureTextures.data(), nullptr);

  const Furniture cleared = JsonUtility::FromJson<Furniture>(R"({"altenatives":[],"elementsExclustion":null})");
  EXPECT_EQ(cleared.altenatives.data(), nullptr);
  EXPECT_TRUE(cleared.elementsExclustion.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv
