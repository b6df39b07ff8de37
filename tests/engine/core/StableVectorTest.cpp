// Tests of the list whose elements never move, and of the budget a JSON read may be given.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/JsonReadBudget.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/StableVector.h"

namespace engine {
namespace {

// Fields serves both reading and writing; a key missing from the text, as "slots" is for the
// second shelf below, leaves the member empty as built.
struct Shelf : JsonRecord {
  std::string name;
  std::vector<int> slots;
  void Fields(JsonFields& f) override {
    f("name", name);
    f("slots", slots);
  }
};

struct Cabinet : JsonRecord {
  StableVector<Shelf> shelves;
  void Fields(JsonFields& f) override { f("shelves", shelves); }
};

TEST(StableVector, ElementsStayWhereTheyAreWhileOthersComeAndGo) {
  StableVector<std::string> list;
  // Both addresses are taken before the 1000 push_backs; a std::vector would move its elements as
  // it grows and leave these pointers dangling.
  std::string* first = &list.emplace_back("первая");
  std::string* second = &list.emplace_back("вторая");
  for (int i = 0; i < 1000; ++i) list.push_back(std::to_string(i));
  EXPECT_EQ(&list[0], first);
  // Index 2 holds "0", the first number pushed, so both watched strings are still in the list.
  list.erase(list.begin() + 2);
  std::unique_ptr<std::string> taken = list.extract(list.begin());
  EXPECT_EQ(taken.get(), first);  // handed over at its address
  EXPECT_EQ(&list.front(), second);
  EXPECT_EQ(*first, "первая");

  StableVector<std::string> moved = std::move(list);
  EXPECT_EQ(&moved.front(), second);
  StableVector<std::string> copy = moved;
  EXPECT_NE(&copy.front(), second);
  EXPECT_TRUE(copy == moved);
  // 1002 elements less one erased and one extracted make 1000; this resize cuts them to 2, and the
  // next appends empty strings at 2 and 3.
  copy.resize(2);
  EXPECT_EQ(copy.size(), 2u);
  copy.resize(4);
  EXPECT_EQ(copy[3], "");
  const StableVector<int> plain = std::vector<int>{3, 1, 2};
  EXPECT_EQ(std::vector<int>(plain.begin(), plain.end()), (std::vector<int>{3, 1, 2}));
}

TEST(StableVector, ReadsAndWritesAsAJsonList) {
  Cabinet cabinet;
  JsonUtility::FromJsonOverwrite(R"({"shelves":[{"name":"верх","slots":[1,2]},{"name":"низ"}]})", cabinet);
  ASSERT_EQ(cabinet.shelves.size(), 2u);
  EXPECT_EQ(cabinet.shelves[1].name, "низ");
  EXPECT_EQ(JsonUtility::ToJson(cabinet), R"({"shelves":[{"name":"верх","slots":[1,2]},{"name":"низ","slots":[]}]})");
}

// Refuses any list of more than `limit` elements and notes what it was told.
class CountingBudget final : public JsonReadBudget {
 public:
  explicit CountingBudget(std::size_t limit) : limit_(limit) {}
  // The pair is noted before the throw, so a refused list is in `seen` too.
  void OnList(const std::type_info& type, std::size_t count, std::size_t elementBytes) override {
    seen.emplace_back(std::type_index(type), count);
    if (count > limit_) throw JsonError("list of " + std::to_string(count) + " is too long");
    EXPECT_GT(elementBytes, 0u);
  }
  std::vector<std::pair<std::type_index, std::size_t>> seen;

 private:
  std::size_t limit_;
};

TEST(JsonReadBudget, IsToldOfEveryListBeforeItIsMadeAndMayRefuseIt) {
  const std::string text = R"({"shelves":[{"slots":[1,2,3]},{"slots":[4]}]})";
  {
    CountingBudget budget(10);
    EXPECT_EQ(JsonReadBudget::Active(), &budget);
    Cabinet cabinet;
    JsonUtility::FromJsonOverwrite(text, cabinet);
    using Seen = std::pair<std::type_index, std::size_t>;
    // The order is that of reading: the list of two shelves comes before the slots inside them, 3
    // and then 1.
    EXPECT_EQ(budget.seen, (std::vector<Seen>{{typeid(Shelf), 2}, {typeid(int), 3}, {typeid(int), 1}}));
  }
  EXPECT_EQ(JsonReadBudget::Active(), nullptr);

  CountingBudget outer(10);
  {
    CountingBudget inner(2);  // the newest budget is asked
    Cabinet cabinet;
    // Two shelves pass the limit of 2, as only a greater count throws; the first slots list has 3
    // and is refused when shelves[0] already exists.
    EXPECT_THROW(JsonUtility::FromJsonOverwrite(text, cabinet), JsonError);
    EXPECT_TRUE(cabinet.shelves[0].slots.empty());  // the refused list was never filled
    EXPECT_TRUE(outer.seen.empty());
  }
  // The end of the inner budget's scope makes the outer one active again.
  EXPECT_EQ(JsonReadBudget::Active(), &outer);
}

}  // namespace
}  // namespace engine
