#pragma once
// CatalogReadLimits: the bounds of one catalog file read. Entries (catalogs, subcatalogs, items,
// element catalogs, modules, wardrobe lists and elements) are counted up to `maxEntries`; all the
// records the read makes may take on average `maxEntryBytes` per entry (a fixed allowance of 256
// entries covers the file's own lists). Active while alive; a read beyond either bound fails with
// an engine::JsonError that says which, before the list that crosses it is made.

#include <cstddef>

#include "engine/core/JsonReadBudget.h"

namespace DuduverudIzeriv {

class CatalogReadLimits final : public engine::JsonReadBudget {
 public:
  static constexpr std::size_t kMaxEntries = 100'000;
  static constexpr std::size_t kMaxEntryBytes = 64 * 1024;

  explicit CatalogReadLimits(std::size_t maxEntries = kMaxEntries, std::size_t maxEntryBytes = kMaxEntryBytes)
      : maxEntries_(maxEntries), maxEntryBytes_(maxEntryBytes) {}

  void OnList(const std::type_info& type, std::size_t count, std::size_t elementBytes) override;

  std::size_t Entries() const { return entries_; }
  std::size_t Bytes() const { return bytes_; }

 private:
  std::size_t maxEntries_;
  std::size_t maxEntryBytes_;
  std::size_t entries_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace DuduverudIzeriv
