/*
 * Charges each announced list against two running totals, entries and bytes, and throws before a
 * total passes its bound. The byte bound grows with the entries counted so far.
 */
#include "catalog/model/CatalogReadLimits.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <typeindex>

#include "catalog/model/Catalog.h"
#include "catalog/model/ElementCatalog.h"
#include "engine/core/JsonError.h"

namespace DuduverudIzeriv {

namespace {

constexpr std::size_t kFreeEntries = 256;
constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();

// Matches exact types only, so a class derived from one of these is not counted as an entry.
bool IsEntryType(const std::type_info& type) {
  const std::type_index t(type);
  return t == typeid(Catalog) || t == typeid(SubCatalog) || t == typeid(Furniture) || t == typeid(ElementCatalog) ||
         t == typeid(FurnitureElement) || t == typeid(CupboardElements) || t == typeid(CupboardElement);
}

// The answer for each type asked before is kept by its type_info's address: comparing two
// type_info objects may compare their names, and a file's lists ask of a few types many times.
bool IsEntry(const std::type_info& type) {
  struct Known {
    const std::type_info* type;
    bool entry;
  };
  // Unused slots hold a null pointer and match no type; being per thread, the table needs no lock.
  thread_local std::array<Known, 16> known{};
  thread_local std::size_t next = 0;
  for (const Known& k : known) {
    if (k.type == &type) return k.entry;
  }
  const bool entry = IsEntryType(type);
  known[next] = {&type, entry};
  // Wraps after 16 types and overwrites the oldest answer, which is then worked out again when
  // asked.
  next = (next + 1) % known.size();
  return entry;
}

}  // namespace

void CatalogReadLimits::OnList(const std::type_info& type, std::size_t count, std::size_t elementBytes) {
  if (count == 0) return;
  if (IsEntry(type)) {
    // Compares with the room left because entries_ + count could overflow: with 90 of 100 used, a
    // list of 11 fails.
    if (count > maxEntries_ - std::min(entries_, maxEntries_))
      throw engine::JsonError("the catalog has more than " + std::to_string(maxEntries_) +
                              " catalogs, subcatalogs, items and elements");
    // Added before the byte check, so a list of entries raises its own allowance.
    entries_ += count;
  }
  // A product that would overflow is held at kMax instead of wrapping to a small number.
  const std::size_t bytes = elementBytes != 0 && count > kMax / elementBytes ? kMax : count * elementBytes;
  const std::size_t allowed =
      entries_ + kFreeEntries > kMax / maxEntryBytes_ ? kMax : (entries_ + kFreeEntries) * maxEntryBytes_;
  if (bytes > allowed - std::min(bytes_, allowed))
    throw engine::JsonError("the catalog's records take more than " + std::to_string(maxEntryBytes_) +
                            " bytes per item");
  bytes_ += bytes;
}

}  // namespace DuduverudIzeriv
