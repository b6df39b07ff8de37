#pragma once
// CurrentCompany: the company of the loaded content as the server clients see it. The content
// loader (a higher library) hands its readers when it is created; until then, and in programs
// without a content loader, the company is the empty text and no content is present.

#include <string>

namespace DuduverudIzeriv {

class CurrentCompany {
 public:
  CurrentCompany() = delete;

  // Set by the content loader; reads its company name.
  static inline std::string (*source)() = nullptr;

  // Set by the content loader: whether a content loader exists, and its company's web site.
  static inline bool (*presentSource)() = nullptr;
  static inline std::string (*siteSource)() = nullptr;

  static std::string Name() { return source ? source() : std::string(); }
  static bool Present() { return presentSource && presentSource(); }
  static std::string Site() { return siteSource ? siteSource() : std::string(); }
};

}  // namespace DuduverudIzeriv
