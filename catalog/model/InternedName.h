#pragma once
// InternedName: a name many catalog items hold the same (their saved catalog and subcatalog
// names): one copy of each distinct text is kept for the whole run, and an item holds a pointer
// to it, so giving thousands of items the same name costs no allocation and 8 bytes each.
// The kept texts are never freed; only catalog-level names belong here, not per-item texts.
// Safe to make from any thread.

#include <string>
#include <string_view>

namespace DuduverudIzeriv {

class InternedName {
 public:
  InternedName() = default;
  // The kept copy of `text`, made on its first use; an empty text keeps nothing.
  explicit InternedName(std::string_view text);

  const std::string& str() const { return text_ ? *text_ : Empty(); }
  bool empty() const { return !text_; }

 private:
  static const std::string& Empty();

  const std::string* text_ = nullptr;
};

}  // namespace DuduverudIzeriv
