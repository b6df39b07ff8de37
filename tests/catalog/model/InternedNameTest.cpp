/*
 * Checks that equal names, whether made one after another or on several threads, lead to one
 * stored text, which is why the tests compare addresses and not just contents.
 */
#include "catalog/model/InternedName.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace DuduverudIzeriv {
namespace {

TEST(InternedName, OneKeptTextPerDistinctName) {
  const InternedName empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.str(), "");
  EXPECT_TRUE(InternedName("").empty());

  const InternedName a("Подкаталог 1");
  // Joined at run time, so the match cannot come from two uses of one literal.
  const InternedName b(std::string("Подкаталог ") + "1");
  const InternedName c("Подкаталог 2");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a.str(), "Подкаталог 1");
  EXPECT_EQ(&a.str(), &b.str());
  EXPECT_NE(&a.str(), &c.str());
  EXPECT_EQ(c.str(), "Подкаталог 2");
}

// Names made on several threads at once end up as the same kept texts.
TEST(InternedName, ThreadsMakingTheSameNamesShareThem) {
  constexpr int kThreads = 4, kNames = 200;
  std::vector<std::vector<const std::string*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen] {
      // The InternedName is a temporary, but its text's address is read after the threads end, so
      // kept texts must outlive the names. Each thread appends only to its own vector.
      for (int i = 0; i < kNames; ++i) seen[t].push_back(&InternedName("Каталог потоков " + std::to_string(i)).str());
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kNames; ++i) {
    EXPECT_EQ(*seen[0][i], "Каталог потоков " + std::to_string(i));
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][i], seen[0][i]);
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
