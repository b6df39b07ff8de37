#pragma once
// FilterUtils: filters lists of named items by a search text.
#include <string>
#include <vector>

namespace DuduverudIzeriv::FilterUtils {

class WithName {
 public:
  virtual ~WithName() = default;
  virtual std::string GetName() const = 0;
};

struct Filter {
  // The items whose name contains the text (exact case), in order; no text gives the list itself.
  template <class T>
  static std::vector<T*> NameContainsString(const std::vector<T*>& list, const std::string& search) {
    if (search.empty()) return list;
    std::vector<T*> out;
    for (T* item : list)
      if (item && item->GetName().find(search) != std::string::npos) out.push_back(item);
    return out;
  }
};

}  // namespace DuduverudIzeriv::FilterUtils
