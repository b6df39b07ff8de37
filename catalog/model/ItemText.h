#pragma once
// ItemText: a text member of a catalog item that most items leave empty or share with their whole
// subcatalog (its catalog, subcatalog and factory names): one word in the record instead of a
// std::string's four. Empty holds nothing; a text of its own is a string kept beside the record,
// made on the first write; a shared text points at a kept name (InternedName) and costs no
// allocation. Reads as a `const std::string&`; compares, joins and is read and written in JSON as
// a std::string member is. Copies copy the text; a moved-from text is empty.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/model/InternedName.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

class ItemText {
 public:
  ItemText() = default;
  explicit ItemText(std::string_view text) { Assign(text); }
  explicit ItemText(InternedName kept) { Share(kept); }
  ItemText(const ItemText& other) { CopyFrom(other); }
  ItemText(ItemText&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
  ItemText& operator=(const ItemText& other) {
    if (this != &other) {
      if (!other.Owned() || !Owned()) {
        Free();
        CopyFrom(other);
      } else {
        *OwnedText() = other.str();
      }
    }
    return *this;
  }
  ItemText& operator=(ItemText&& other) noexcept {
    if (this != &other) {
      Free();
      bits_ = std::exchange(other.bits_, 0);
    }
    return *this;
  }
  ~ItemText() { Free(); }

  ItemText& operator=(const std::string& text) { return Assign(text); }
  ItemText& operator=(std::string&& text) {
    if (text.empty()) {
      clear();
    } else if (Owned()) {
      *OwnedText() = std::move(text);
    } else {
      bits_ = reinterpret_cast<std::uintptr_t>(new std::string(std::move(text)));
    }
    return *this;
  }
  ItemText& operator=(const char* text) { return Assign(std::string_view(text)); }
  ItemText& operator=(std::string_view text) { return Assign(text); }
  // Shares the kept name: no allocation.
  ItemText& operator=(InternedName kept) {
    Free();
    Share(kept);
    return *this;
  }

  const std::string& str() const {
    if (bits_ == 0) return Empty();
    return *reinterpret_cast<const std::string*>(bits_ & ~kKept);
  }
  operator const std::string&() const { return str(); }
  std::string_view view() const { return str(); }
  // The text's own string to change in place (a shared or empty text gets a copy of its own).
  std::string& edit() {
    if (!Owned()) {
      std::string* own = new std::string(str());
      bits_ = reinterpret_cast<std::uintptr_t>(own);
    }
    return *OwnedText();
  }
  void clear() {
    Free();
    bits_ = 0;
  }

  bool empty() const { return bits_ == 0 || str().empty(); }
  std::size_t size() const { return str().size(); }
  std::size_t length() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }
  const char* data() const { return str().data(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  char front() const { return str().front(); }
  char back() const { return str().back(); }
  char operator[](std::size_t i) const { return str()[i]; }
  std::size_t find(std::string_view what, std::size_t from = 0) const { return view().find(what, from); }
  std::size_t find(char what, std::size_t from = 0) const { return view().find(what, from); }
  std::size_t rfind(std::string_view what, std::size_t from = std::string::npos) const { return view().rfind(what, from); }
  std::size_t rfind(char what, std::size_t from = std::string::npos) const { return view().rfind(what, from); }
  std::string substr(std::size_t from = 0, std::size_t count = std::string::npos) const { return str().substr(from, count); }
  bool starts_with(std::string_view what) const { return view().starts_with(what); }
  bool ends_with(std::string_view what) const { return view().ends_with(what); }
  int compare(std::string_view other) const { return view().compare(other); }
  ItemText& operator+=(std::string_view more) {
    if (!more.empty()) edit().append(more);
    return *this;
  }
  ItemText& operator+=(char more) {
    edit().push_back(more);
    return *this;
  }

  // A text of its own (not empty, not shared).
  bool Owned() const { return bits_ != 0 && (bits_ & kKept) == 0; }
  bool Shared() const { return (bits_ & kKept) != 0; }

  friend bool operator==(const ItemText& a, const ItemText& b) { return a.view() == b.view(); }
  friend bool operator==(const ItemText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const ItemText& a, const char* b) { return a.view() == std::string_view(b); }
  friend std::strong_ordering operator<=>(const ItemText& a, const ItemText& b) { return a.view() <=> b.view(); }
  friend std::strong_ordering operator<=>(const ItemText& a, std::string_view b) { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const ItemText& a, const char* b) { return a.view() <=> std::string_view(b); }

  friend std::string operator+(const ItemText& a, const ItemText& b) { return a.str() + b.str(); }
  friend std::string operator+(const ItemText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const std::string& a, const ItemText& b) { return a + b.str(); }
  friend std::string operator+(std::string&& a, const ItemText& b) { return std::move(a.append(b.str())); }
  friend std::string operator+(const ItemText& a, const char* b) { return a.str() + b; }
  friend std::string operator+(const char* a, const ItemText& b) { return a + b.str(); }
  friend std::string operator+(const ItemText& a, char b) { return a.str() + b; }
  friend std::string operator+(char a, const ItemText& b) { return a + b.str(); }
  friend std::ostream& operator<<(std::ostream& out, const ItemText& text) { return out << text.str(); }

 private:
  static constexpr std::uintptr_t kKept = 1;  // a kept name's address; strings lie at even ones

  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  std::string* OwnedText() const { return reinterpret_cast<std::string*>(bits_); }
  ItemText& Assign(std::string_view text) {
    if (text.empty()) {
      clear();
    } else if (Owned()) {
      OwnedText()->assign(text);
    } else {
      bits_ = reinterpret_cast<std::uintptr_t>(new std::string(text));
    }
    return *this;
  }
  void Share(InternedName kept) {
    bits_ = kept.empty() ? 0 : reinterpret_cast<std::uintptr_t>(&kept.str()) | kKept;
  }
  void CopyFrom(const ItemText& other) {
    bits_ = other.Owned() ? reinterpret_cast<std::uintptr_t>(new std::string(other.str())) : other.bits_;
  }
  void Free() {
    if (Owned()) delete OwnedText();
  }

  std::uintptr_t bits_ = 0;
};

}  // namespace DuduverudIzeriv

template <>
struct engine::JsonTextMember<DuduverudIzeriv::ItemText> {
  static constexpr bool kSupported = true;
  static const std::string& Get(const DuduverudIzeriv::ItemText& text) { return text.str(); }
  static std::string& Edit(DuduverudIzeriv::ItemText& text) { return text.edit(); }
  static void Clear(DuduverudIzeriv::ItemText& text) { text.clear(); }
};
