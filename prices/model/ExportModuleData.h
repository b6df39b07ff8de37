#pragma once
// The records a factory router builds while it prices a placed piece: nomenclature lines (what the
// price is made of) and the report of the parts it found no price for.

#include <cstdint>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

enum class ExportModuleType : std::int32_t {
  Tabletop = 0,
  TabletopModule = 1,
  Facade = 2,
  FacadeSide = 3,
  Carcass = 4,
  Penal = 5,
  ModuleSystem = 6,
  Set = 7,
  Cornise = 8,
  Other = 9,
  TabletopTH = 10,
};

// The name of a kind as the text forms write it ("Tabletop", "Facade", …).
const char* ExportModuleTypeName(ExportModuleType type);

// One nomenclature line: `price` is the total of all `amount` units.
struct ExportModuleData {
  std::string name;
  std::int32_t amount = 0;
  std::string moduleSystem;
  std::string color;
  float price = 0.0f;
  ExportModuleType exportModuleType = ExportModuleType::Tabletop;
  float size = 0.0f;
  std::string moduleTag;  // the item's name without its sub-catalog name
  std::string vendorCode;
  std::string characteristicCode;
  std::string article;
  std::string furnitureId;  // the GUID of the priced piece

  // Provided, so that a line made in place (a map's new entry) is not first cleared to zero
  // byte by byte and then built: every member has its own initial value.
  ExportModuleData() {}
  virtual ~ExportModuleData() = default;

  // The line's title by its kind, kept in `name`. The title is made from the name the router
  // gave, kept aside, so asking again (the text form, the estimate) gives the same text; a name
  // set anew after a title is the new source.
  std::string GetTitle();
  // Title, amount, module system, colour, price, kind and vendor code joined by ":".
  virtual std::string ToString();
  // `name` without the lower-cased module system's occurrences.
  std::string RemoveModuleSystemNameFromName() const;

 private:
  std::string titleSource_;
  std::string title_;
};

// One part without a price.
struct NotFoundItemPrice {
  std::string name;
  std::string color;
  ExportModuleType exportModuleType = ExportModuleType::Tabletop;
  std::string moduleSystem;
  std::string size;
  std::string key;

  NotFoundItemPrice() = default;
  NotFoundItemPrice(const NotFoundItemPrice&) = default;
  NotFoundItemPrice& operator=(const NotFoundItemPrice&) = default;
  // Moved, a part hands over its texts' storage (the report gets its parts moved in).
  NotFoundItemPrice(NotFoundItemPrice&&) noexcept = default;
  NotFoundItemPrice& operator=(NotFoundItemPrice&&) noexcept = default;
  virtual ~NotFoundItemPrice() = default;

  // `key` when set; otherwise name, colour and module system run together (then kept in `key`).
  const std::string& Key();
  // Facades and carcasses are named with their kind ("фасад …", "корпус …") unless the name says it.
  std::string GetNameWithType() const;
  // Name with kind, colour and size joined by blanks; a size of "0" is written empty.
  virtual std::string ToString() const;
};

// The parts of one pricing that had no price, stamped with the priced piece's GUID.
struct NotFoundItmesPrice {
  std::vector<NotFoundItemPrice> notFoundedElements;
  std::string GUID;

  virtual ~NotFoundItmesPrice() = default;

  void Add(NotFoundItemPrice notFoundModuleData) { notFoundedElements.push_back(std::move(notFoundModuleData)); }
  // Removes the first part whose Key() is `key`.
  void RemoveByKey(const std::string& key);
  void Clear() { notFoundedElements.clear(); }
  bool NotEmpty() const { return !notFoundedElements.empty(); }
  void SetRelatedFurniture(std::string furnitureGuid) { GUID = std::move(furnitureGuid); }
  // Each part's text followed by a line feed; empty without parts.
  virtual std::string ToString() const;
};

}  // namespace DuduverudIzeriv
