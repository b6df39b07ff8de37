/*
 * Composes the description text of an estimate line and writes the line as an ordered JSON object.
 * The SetFullDescription forms share AppendPiece for the separators and differ in which values
 * they skip. The JSON writer takes fullDescription as it stands, so the description has to be set
 * before the line is written.
 */
#include "catalog/model/FurnitureExportData.h"

#include "catalog/model/WrittenRowNumber.h"

namespace DuduverudIzeriv {

namespace {

void AppendPiece(std::string& text, const std::string& piece) {
  // A piece added to an empty text gets no leading separator.
  if (!text.empty()) text += "; ";
  text += piece;
}

}  // namespace

const std::string& FurnitureExportData::SetFullDescription(const std::string& description,
                                                           const PartsDictionary* textures,
                                                           const PartsDictionary* additionalParts) {
  return SetFullDescription("", description, textures, additionalParts);
}

// Size "600x720", description "Шкаф", texture "Фасад" = "Дуб" and a part valued "Ручка" give
// "Размер: 600x720", a line break, then "Шкаф; Фасад - Дуб; Ручка".
const std::string& FurnitureExportData::SetFullDescription(const std::string& size, const std::string& description,
                                                           const PartsDictionary* textures,
                                                           const PartsDictionary* additionalParts) {
  if (!size.empty()) fullDescription = "Размер: " + size + "\n";
  fullDescription += description;
  if (textures) {
    // Textures are written even with an empty value, unlike the parts below.
    for (const auto& [key, value] : *textures) AppendPiece(fullDescription, key + " - " + value);
  }
  if (additionalParts) {
    for (const auto& [key, value] : *additionalParts) {
      if (!value.empty()) AppendPiece(fullDescription, value);
    }
  }
  return fullDescription;
}

const std::string& FurnitureExportData::SetFullDescription(const std::string& size, const std::string& description,
                                                           const PartsDictionary* descriptions) {
  // The size on a line of its own, as in the other form (run together, "600x720Шкаф" reads as
  // one word).
  if (!size.empty()) fullDescription = "Размер: " + size + "\n";
  fullDescription += description;
  if (descriptions) {
    for (const auto& [key, value] : *descriptions) {
      if (!value.empty()) AppendPiece(fullDescription, key + " - " + value);
    }
  }
  return fullDescription;
}

// ordered_json keeps insertion order, so the order of these assignments is the order of keys in
// the output.
void to_json(nlohmann::ordered_json& j, const FurnitureExportData& line) {
  j = nlohmann::ordered_json::object();
  j["id"] = line.id;
  j["vendorCode"] = line.vendorCode;
  j["fullName"] = line.fullName;
  j["units"] = line.units;
  j["price"] = line.price;
  j["totalPrice"] = line.totalPrice;
  j["fullDescription"] = line.fullDescription;
  j["amount"] = line.amount;
  j["iconUrl"] = line.iconUrl;
  j["factory"] = line.factory;
  j["currency"] = line.currency;
  if (line.partsNames.empty()) {
    j["partsNames"] = nullptr;
  } else {
    nlohmann::ordered_json parts = nlohmann::ordered_json::object();
    for (const auto& [key, value] : line.partsNames) parts[key] = value;
    j["partsNames"] = parts;
  }
  j["parentName"] = line.parentName;
  j["number"] = WrittenRowNumber(line.number);
  // The kind goes out as its number, 8 for AdditionalPart, so renumbering the enum changes the
  // written data.
  j["type"] = static_cast<std::int32_t>(line.type);
}

}  // namespace DuduverudIzeriv
