#pragma once
// FurnitureExportData: one line of an estimate or order (a placed piece, an element or an
// additional part) with its texts, amount and prices. Written by the general JSON writer.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "prices/model/PartsDictionary.h"

namespace DuduverudIzeriv {

struct Furniture;

enum class FurnitureExportDataType : std::int32_t {
  None = 0,
  Furniture = 1,
  Technics = 2,
  Plumbing = 3,
  Electrics = 4,
  Decors = 5,
  DoorsAndWindows = 6,
  Construction = 7,
  AdditionalPart = 8,
};

class FurnitureExportData {
 public:
  std::string id;
  std::string vendorCode;
  std::string fullName;
  std::string units;
  float price = 0.0f;
  float totalPrice = 0.0f;
  std::string fullDescription;
  int amount = 0;
  std::string iconUrl;
  std::string factory;
  std::string currency = "руб.";
  PartsDictionary partsNames;
  std::string parentName;
  float number = 0.0f;
  FurnitureExportDataType type = FurnitureExportDataType::None;

  // "Размер: <size>\n" when a size is given, the description, then "; key - value" per texture
  // and "; value" per non-empty part text; returns fullDescription.
  const std::string& SetFullDescription(const std::string& description, const PartsDictionary* textures,
                                        const PartsDictionary* additionalParts);
  const std::string& SetFullDescription(const std::string& size, const std::string& description,
                                        const PartsDictionary* textures, const PartsDictionary* additionalParts);
  // "Размер: <size>" without a line break, the description, then "; key - value" per non-empty value.
  const std::string& SetFullDescription(const std::string& size, const std::string& description,
                                        const PartsDictionary* descriptions);

  void SetOnSelectCallback(std::function<void()> callback) { onSelect_ = std::move(callback); }
  const std::function<void()>& GetOnSelectCallback() const { return onSelect_; }
  void SetFurnitureLink(Furniture* furniture) { FurnitureLink_ = furniture; }
  Furniture* GetFurnitureLink() const { return FurnitureLink_; }
  void SetAddAmountCallback(std::function<void()> callback) { onAddAmount_ = std::move(callback); }
  const std::function<void()>& GetAddAmountCallback() const { return onAddAmount_; }
  void SetReduceAmountCallback(std::function<void()> callback) { onReduceAmount_ = std::move(callback); }
  const std::function<void()>& GetReduceAmountCallback() const { return onReduceAmount_; }
  void SetNotFoundedPriceElementsNotification(const std::string& text) { notFoundedPriceElementsNotification_ = text; }
  const std::string& GetNotFoundedPriceNotificationText() const { return notFoundedPriceElementsNotification_; }
  bool HaveNotFoundedPriceNotification() const { return !notFoundedPriceElementsNotification_.empty(); }

 private:
  std::function<void()> onSelect_;
  Furniture* FurnitureLink_ = nullptr;  // owned by the registry
  std::function<void()> onAddAmount_;
  std::function<void()> onReduceAmount_;
  std::string notFoundedPriceElementsNotification_;
};

// The fifteen public fields in declaration order; partsNames is null when empty.
void to_json(nlohmann::ordered_json& j, const FurnitureExportData& line);

}  // namespace DuduverudIzeriv
