// The flat price list refilled in place: after every fill the list is what plain assignments of
// that fill's keys give (emplacing them, for the fills that keep a key's first price), whatever
// the list held before; a fill of the same keys in the same order
// writes into the entries it had.

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "prices/factories/router/ListingNodes.h"

namespace DuduverudIzeriv {
namespace {

using Fill = std::vector<std::pair<std::string, float>>;
using Map = ListingNodes::Map;

// One fill as a router makes it: the list dropped, then every key put.
void Refill(ListingNodes& nodes, Map& list, const Fill& fill) {
  nodes.Drop(list);
  nodes.Begin();
  nodes.Reserve(list, fill.size());
  for (const auto& [key, price] : fill) {
    // Keys are put in pieces, as the routers join them.
    const std::size_t half = key.size() / 2;
    nodes.Put(list, {std::string_view(key).substr(0, half), std::string_view(key).substr(half)}, price);
  }
  nodes.End(list);
}

// The same through PutFirst.
void RefillFirst(ListingNodes& nodes, Map& list, const Fill& fill) {
  nodes.Drop(list);
  nodes.Begin();
  nodes.Reserve(list, fill.size());
  for (const auto& [key, price] : fill) {
    const std::size_t half = key.size() / 2;
    nodes.PutFirst(list, {std::string_view(key).substr(0, half), std::string_view(key).substr(half)}, price);
  }
  nodes.End(list);
}

// What emplacing a fill's keys gives: the first price of a key stays.
Map Emplaced(const Fill& fill) {
  Map map;
  for (const auto& [key, price] : fill) map.try_emplace(key, price);
  return map;
}

Map Assigned(const Fill& fill) {
  Map map;
  for (const auto& [key, price] : fill) map[key] = price;
  return map;
}

TEST(ListingNodesTest, EveryFillLeavesWhatPlainAssignmentsOfItsKeysGive) {
  const Fill abc = {{"корпус шн 600", 1}, {"альта шн 600", 2}, {"вега шн 600", 3}};
  struct Case {
    const char* name;
    std::vector<Fill> fills;
  };
  const std::vector<Case> cases = {
      {"the same keys and prices", {abc, abc, abc}},
      {"the same keys, new prices", {abc, {{"корпус шн 600", 10}, {"альта шн 600", 20}, {"вега шн 600", 30}}}},
      {"a key changed in the middle", {abc, {{"корпус шн 600", 1}, {"лира шн 600", 5}, {"вега шн 600", 3}}}},
      {"the first key changed", {abc, {{"корпус шн 800", 1}, {"альта шн 600", 2}, {"вега шн 600", 3}}}},
      {"fewer keys", {abc, {{"корпус шн 600", 7}}}},
      {"more keys after the same ones", {abc, {{"корпус шн 600", 1}, {"альта шн 600", 2}, {"вега шн 600", 3}, {"нова шн 600", 4}}}},
      {"the same keys in another order", {abc, {{"вега шн 600", 3}, {"корпус шн 600", 1}, {"альта шн 600", 2}}}},
      {"a key put twice, the later price stays", {{{"а", 1}, {"б", 2}, {"а", 3}}, {{"а", 4}, {"б", 5}, {"а", 6}}}},
      {"a repeat replaced by a new key", {{{"а", 1}, {"б", 2}, {"а", 3}}, {{"а", 1}, {"б", 2}, {"в", 3}}}},
      {"a new key replaced by a repeat", {abc, {{"корпус шн 600", 1}, {"альта шн 600", 2}, {"корпус шн 600", 9}}}},
      {"an empty fill, then the keys again", {abc, {}, abc}},
      {"the first fill empty", {{}, abc, abc}},
      {"a long key in a short key's place", {abc, {{"корпус шн 600", 1}, {std::string(200, 'x'), 2}, {"вега шн 600", 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListingNodes nodes;
    Map list;
    for (std::size_t i = 0; i < c.fills.size(); ++i) {
      SCOPED_TRACE("fill " + std::to_string(i));
      Refill(nodes, list, c.fills[i]);
      EXPECT_EQ(list, Assigned(c.fills[i]));
    }
  }
}

TEST(ListingNodesTest, EveryFillOfFirstPricesLeavesWhatEmplacingItsKeysGives) {
  const Fill abc = {{"корпус шн 600", 1}, {"альта шн 600", 2}, {"вега шн 600", 3}};
  struct Case {
    const char* name;
    std::vector<Fill> fills;
  };
  const std::vector<Case> cases = {
      {"the same keys and prices", {abc, abc, abc}},
      {"the same keys, new prices", {abc, {{"корпус шн 600", 10}, {"альта шн 600", 20}, {"вега шн 600", 30}}}},
      {"a key put twice, the first price stays", {{{"а", 1}, {"б", 2}, {"а", 3}}, {{"а", 4}, {"б", 5}, {"а", 6}}}},
      {"a repeat replaced by a new key", {{{"а", 1}, {"б", 2}, {"а", 3}}, {{"а", 1}, {"б", 2}, {"в", 3}}}},
      {"a new key replaced by a repeat", {abc, {{"корпус шн 600", 1}, {"альта шн 600", 2}, {"корпус шн 600", 9}}}},
      {"a repeat kept, then the keys change after it",
       {{{"а", 1}, {"а", 2}, {"б", 3}}, {{"а", 4}, {"а", 5}, {"в", 6}, {"б", 7}}, {{"а", 8}, {"а", 9}}}},
      {"a repeat in a new place", {{{"а", 1}, {"б", 2}, {"в", 3}}, {{"а", 4}, {"б", 5}, {"в", 6}, {"а", 7}}}},
      {"fewer keys", {abc, {{"корпус шн 600", 7}}}},
      {"the same keys in another order", {abc, {{"вега шн 600", 3}, {"корпус шн 600", 1}, {"альта шн 600", 2}}}},
      {"an empty fill, then the keys again", {abc, {}, abc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListingNodes nodes;
    Map list;
    for (std::size_t i = 0; i < c.fills.size(); ++i) {
      SCOPED_TRACE("fill " + std::to_string(i));
      RefillFirst(nodes, list, c.fills[i]);
      EXPECT_EQ(list, Emplaced(c.fills[i]));
    }
  }
}

TEST(ListingNodesTest, AFillOfTheSameKeysWritesIntoTheEntriesItHad) {
  ListingNodes nodes;
  Map list;
  Refill(nodes, list, {{"корпус шн 600", 1}, {"альта шн 600", 2}});
  const float* entry = &list.at("альта шн 600");
  Refill(nodes, list, {{"корпус шн 600", 3}, {"альта шн 600", 4}});
  EXPECT_EQ(&list.at("альта шн 600"), entry);
  EXPECT_EQ(list.at("альта шн 600"), 4);
  // A list dropped twice before a fill still refills from the entries it had.
  nodes.Drop(list);
  nodes.Drop(list);
  EXPECT_TRUE(list.empty());
  nodes.Begin();
  nodes.Put(list, {"корпус шн 600"}, 5);
  nodes.Put(list, {"альта шн 600"}, 6);
  nodes.End(list);
  EXPECT_EQ(&list.at("альта шн 600"), entry);
  EXPECT_EQ(list, (Map{{"корпус шн 600", 5}, {"альта шн 600", 6}}));
}

TEST(ListingNodesTest, ACopyKeepsNothingOfTheListItWasCopiedFrom) {
  ListingNodes nodes;
  Map list;
  Refill(nodes, list, {{"а", 1}, {"б", 2}});
  // A router copied with its object copies its list: the copy's entries are its own.
  ListingNodes copied = nodes;
  Map copiedList = list;
  Refill(copied, copiedList, {{"а", 3}, {"б", 4}});
  EXPECT_EQ(copiedList, (Map{{"а", 3}, {"б", 4}}));
  EXPECT_EQ(list, (Map{{"а", 1}, {"б", 2}})) << "the first list is untouched";
  nodes = copied;
  Refill(nodes, list, {{"а", 5}});
  EXPECT_EQ(list, (Map{{"а", 5}}));
}

TEST(ListingNodesTest, AListDroppedAndForgottenKeepsNothing) {
  ListingNodes nodes;
  Map list;
  Refill(nodes, list, {{"а", 1}, {"б", 2}});
  nodes.Drop(list);
  nodes.Forget();
  nodes.Begin();
  nodes.Put(list, {"а"}, 7);
  nodes.End(list);
  EXPECT_EQ(list, (Map{{"а", 7}}));
}

}  // namespace
}  // namespace DuduverudIzeriv
