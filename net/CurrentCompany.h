#pragma once
// CurrentCompany: the company of the loaded content as the server clients see it. The content
// loader (a higher library) hands its reader when it is created; until then, and in programs
// without a content loader, the company is the empty text.

#include <string>

namespace DuduverudIzeriv {

class CurrentCompany {
 public:
  CurrentCompany() = delete;

  // Set by the content loader; reads its company name.
  static inline std::string (*source)() = nullptr;

  static std::string Name() { return source ? source() : std::string(); }
};

}  // namespace DuduverudIzeriv
