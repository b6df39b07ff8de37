#pragma once
// The catalog registry's application-wide settings that catalog records read.

#include <string>

namespace DuduverudIzeriv {

class FurnitureData {
 public:
  // Currency text of prices whose item names none.
  static inline std::string defaultCurrnecy = "руб.";
  // Every item goes into estimates; set from the estimate settings.
  static inline bool estimateAll = false;
};

}  // namespace DuduverudIzeriv
