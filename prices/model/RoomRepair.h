#pragma once
// RoomRepair: the repair specification of a material texture (wallpaper, tiles, laminate,
// decoration materials...): what one unit covers, how it is packed and priced, and the rule by
// which a surface's quantity follows from its sizes. The catalog fields are read and written
// with the texture; amount, packsAmount and finalPrice are the results of the latest rule and
// are not saved.
//
// Packs are always enough to buy: ceil(amount / packSize). A unit area, roll width or strip length
// of 0 has no quantity: the rule gives amount, packs and price 0 and logs a warning.

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

enum class RoomRepairType : std::int32_t {
  None = 0,
  Wallaper = 1,
  WallTiles = 2,
  FloorTiles = 3,
  Laminate = 4,
  Paint = 5,
  Linolium = 6,
  Carpet = 7,
  Parquet = 8,
  DecorationMaterials = 9,
};

struct RoomRepair : engine::JsonRecord {
  // The waste added to tiles, and to laminate and parquet laid straight or diagonally.
  static constexpr float kTilesFactor = 1.07f;
  static constexpr float kLaminateWaste = 0.05f;
  static constexpr float kLaminateDiagonalWaste = 0.1f;

  std::string name;
  float sizeX = 1.0f;  // m; a roll's width for wallpaper
  float sizeY = 1.0f;  // m; a roll's length for wallpaper
  float price = 0.0f;  // of one pack when packSize is not 0, else of one unit
  std::int32_t packSize = 0;  // units per pack; 0: not counted in packs
  float offset = 0.0f;   // extra length per wallpaper strip, m
  float reserve = 0.1f;  // extra length per wallpaper strip, m
  float consumption = 0.0f;  // per m², decoration materials
  float koef = 1.0f;         // multiplier of the consumption rule
  float footage = 0.0f;      // one unit's area in m²; 0: sizeX × sizeY
  std::string currency = "руб.";
  std::string units = "шт.";
  std::string packUnits = "уп.";
  RoomRepairType roomRepairType = RoomRepairType::None;

  // Results of the latest rule (not saved).
  float amount = 0.0f;
  std::int32_t packsAmount = 0;
  float finalPrice = 0.0f;

  void Fields(engine::JsonFields& f) override;

  float Amount() const { return amount; }
  int PacksAmount() const { return packsAmount; }
  float FinalPrice() const { return finalPrice; }
  float AmountOrPacks() const { return packsAmount != 0 ? static_cast<float>(packsAmount) : amount; }
  // One unit's area: footage when set, else sizeX × sizeY.
  float Size() const { return footage != 0.0f ? footage : sizeX * sizeY; }
  std::string TypeName() const { return GetTypeName(roomRepairType); }
  // "4 уп." with packs, else "42,8 шт.".
  std::string AmountText() const;
  // "1200 руб.".
  std::string FinalPriceText() const;
  // "350 руб./уп.".
  std::string PricePerUnitText() const;

  // The display name of a type ("Обои", ...); empty for a type without one.
  static std::string GetTypeName(RoomRepairType type);

  // The final price of a surface by the rule of roomRepairType; types without a rule give 0 and
  // leave the results as they were.
  float Estimate(float perimeter, float height, float objectsSqw, float square);
  float EstimateFloor(float square) { return Estimate(0, 0, 0, square); }
  float EstimateCeil(float square) { return Estimate(0, 0, 0, square); }
  // A wall side: its length, its wall's height, the area of the wall's windows and doors, its area.
  float EstimateWall(float length, float height, float objectsSquare, float square) {
    return Estimate(length, height, objectsSquare, square);
  }

  // The single rules; each stores its results and returns the final price.
  float EstimateWallaper(float perimeter, float height, bool addOne = false);
  float EstimateWallTiles(float perimeter, float height, float objectsSqa);
  float EstimateFloorTiles(float sqa);
  float EstimateLaminate(float sqa, bool diagonal = false);
  float EstimateLinolium(float length, float width);
  float EstimatePutty(float sqa);

  // Adds whole units and recounts packs and price.
  void AddAmount(int value) { AddExactAmount(static_cast<float>(value)); }
  // Adds an exact amount (another surface of the same material) and recounts packs and price.
  void AddExactAmount(float value);
  // Whether the two specifications are one material to buy: same name, type, price, currency,
  // units and unit size. Results and koef are not compared.
  bool SameMaterial(const RoomRepair& other) const;

 private:
  // From amount: packs (when packed) and final price.
  float Count();
  float NoQuantity(const char* why);
};

}  // namespace DuduverudIzeriv
