#pragma once
// RouterRegex: a regular expression of a router's rules over UTF-8 texts, on ICU's engine, so that
// classes such as [а-я] and \s mean Unicode letters and white space. Case-insensitive by default
// (Unicode simple case folding: [а-я] then also takes "Ж", but not "ё" or "Ё", which lie outside
// the range).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace DuduverudIzeriv::router_kit {

class RouterRegex {
 public:
  // PriceRuleError when the pattern does not compile.
  explicit RouterRegex(std::string_view pattern, bool caseInsensitive = true);
  ~RouterRegex();
  RouterRegex(RouterRegex&&) noexcept;
  RouterRegex& operator=(RouterRegex&&) noexcept;

  // Whether some part of `text` matches.
  bool Search(std::string_view text) const;
  // Whether the whole of `text` matches.
  bool Matches(std::string_view text) const;
  // Every non-overlapping match, left to right (empty matches skipped).
  std::vector<std::string> FindAll(std::string_view text) const;
  // Every match replaced by `replacement` (taken literally).
  std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace DuduverudIzeriv::router_kit
