#pragma once
// WordsForExclude: the words a factory's price reader strips from every cell of its price list
// before it builds its keys (a configuration of that reader, shipped with it).

#include <string>
#include <vector>

namespace DuduverudIzeriv {

struct WordsForExclude {
  std::vector<std::string> wordsForExclude;
};

}  // namespace DuduverudIzeriv
