// The registry's flat indexes: names by position in a list (the first of a name stays, a look-up
// compares the entry as it is now and never reads past the list) and positions by address.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureDataIndex.h"

namespace {

using DuduverudIzeriv::detail::NamePositions;
using DuduverudIzeriv::detail::PositionsByAddress;

struct List {
  std::vector<std::string> names;
  auto NameAt() const {
    return [this](std::size_t i) { return i < names.size() ? &names[i] : nullptr; };
  }
  std::size_t Add(NamePositions& index, const std::string& name) {
    names.push_back(name);
    return index.Insert(name, names.size() - 1, NameAt());
  }
};

TEST(FurnitureDataIndex, NamesKeepTheFirstEntryOfANameThroughGrowth) {
  NamePositions index;
  List list;
  EXPECT_EQ(index.Find("нет", list.NameAt()), NamePositions::npos);
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(list.Add(index, "Кресло " + std::to_string(i)), static_cast<std::size_t>(i));
  // Equal names answer the first position; the index grew many times on the way.
  EXPECT_EQ(list.Add(index, "Кресло 17"), 17u);
  EXPECT_EQ(list.Add(index, ""), 5001u);
  EXPECT_EQ(list.Add(index, ""), 5001u);
  EXPECT_EQ(index.Size(), 5001u);
  for (int i = 0; i < 5000; i += 7) EXPECT_EQ(index.Find("Кресло " + std::to_string(i), list.NameAt()), static_cast<std::size_t>(i));
  EXPECT_EQ(index.Find("Кресло 5000", list.NameAt()), NamePositions::npos);
  EXPECT_EQ(index.Find("Кресло", list.NameAt()), NamePositions::npos);
  index.Clear();
  EXPECT_EQ(index.Find("Кресло 3", list.NameAt()), NamePositions::npos);
  EXPECT_EQ(index.Size(), 0u);
}

TEST(FurnitureDataIndex, ALookUpComparesTheEntryAsItIsNowAndStaysInsideTheList) {
  NamePositions index;
  List list;
  for (const char* name : {"a", "b", "c"}) list.Add(index, name);
  list.names[1] = "renamed";  // changed behind the index: its old name no longer matches
  EXPECT_EQ(index.Find("b", list.NameAt()), NamePositions::npos);
  EXPECT_EQ(list.Add(index, "b"), 3u);
  list.names.resize(1);  // the list shrank behind the index
  EXPECT_EQ(index.Find("c", list.NameAt()), NamePositions::npos);
  EXPECT_EQ(index.Find("a", list.NameAt()), 0u);
}

TEST(FurnitureDataIndex, PositionsByAddressAddEachAddressOnce) {
  std::vector<int> values(3000);
  PositionsByAddress index;
  EXPECT_EQ(index.Find(&values[0]), nullptr);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(index.Insert(&values[i], i));
  EXPECT_FALSE(index.Insert(&values[5], 99));
  EXPECT_FALSE(index.Insert(nullptr, 1));
  EXPECT_EQ(index.Size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t* at = index.Find(&values[i]);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(*at, i);
  }
  int other = 0;
  EXPECT_EQ(index.Find(&other), nullptr);
  EXPECT_EQ(index.Find(nullptr), nullptr);
  index.Clear();
  EXPECT_EQ(index.Find(&values[1]), nullptr);
}

}  // namespace
